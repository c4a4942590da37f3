#pragma once
// One row of the player list: the player's name (typed on a new row, fixed
// once accepted), gender, avatar and partner, and the row's fade when it is
// deleted. The row edits its Player record in place and has its screen save
// the whole list after each change. The screen owns its rows and lists them
// as a model (PlayerRows); the row layout binds the row's state and calls its
// operations.
#include "PanelState.h"
#include "Player.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlayerScreenManager;

class PlayerEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player list makes its rows")
    // The whole row, faded out when it is deleted.
    Q_PROPERTY(PanelState *thisGroup READ group CONSTANT)
    // The accepted name ("" while a new row is unnamed) and "M", "W" or ""
    // for the sign shown (any gender but "M" shows as "W").
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerChanged)
    Q_PROPERTY(QString genderSign READ genderSign NOTIFY playerChanged)
    Q_PROPERTY(bool hasBeenDelete READ deleted NOTIFY playerChanged)
    // The avatar's picture and disc colour.
    Q_PROPERTY(QUrl avatarSource READ avatarSource NOTIFY playerChanged)
    Q_PROPERTY(QColor avatarColor READ avatarColor NOTIFY playerChanged)
    // The name of the player marked as this one's partner, "" for none.
    Q_PROPERTY(QString partnerName READ partnerName NOTIFY playerChanged)
    // Whether the name can still be typed (a new row before its name was accepted).
    Q_PROPERTY(bool nameEditable READ nameEditable NOTIFY nameEditableChanged)
    // The name being typed; the field writes it as it changes.
    Q_PROPERTY(QString typedName READ typedName WRITE setTypedName NOTIFY typedNameChanged)
    // How long a name may be, how many characters are left while typing, and
    // what the row says about it: nothing while more than NameHintFrom are
    // left, the number left below that, and that the name is as long as it
    // can be once it is.
    Q_PROPERTY(int nameLimit READ nameLimit CONSTANT)
    Q_PROPERTY(int charactersLeft READ charactersLeft NOTIFY typedNameChanged)
    Q_PROPERTY(QString nameHint READ nameHint NOTIFY typedNameChanged)
public:
    static constexpr int NameLimit = 30;
    static constexpr int NameHintFrom = 5;

    explicit PlayerEntry(PlayerScreenManager *screen);

    PlayerPtr thisPlayer;
    bool hasBeenDelete = false;

    void InitNewPlayerEntry();
    void InitPlayerEntry(const PlayerPtr &player);
    // Ends the name editing of a new row with the typed name: blanks around
    // it are not part of it; a name that is empty then deletes the row.
    Q_INVOKABLE void CheckNameLength();
    // Accepts a typed name that is not yet accepted (another control of the
    // row was pressed); an empty one stays to be typed.
    void CommitTypedName();
    void SetInputInteractableFalse();
    Q_INVOKABLE void SelectGender();
    void UpdateAvatar(const PlayerPtr &player);
    Q_INVOKABLE void DeleteThisElement();
    // The row's avatar and partner buttons: the screen opens its picker for this row.
    Q_INVOKABLE void OpenAvatarPicker();
    Q_INVOKABLE void OpenPartnerPicker();

    PanelState *group() { return &m_group; }
    QString playerName() const;
    QString genderSign() const;
    bool deleted() const { return hasBeenDelete; }
    QUrl avatarSource() const { return m_avatarSource; }
    QColor avatarColor() const { return m_avatarColor; }
    QString partnerName() const;
    bool nameEditable() const { return m_nameEditable; }
    QString typedName() const { return m_typedName; }
    void setTypedName(const QString &text);
    int nameLimit() const { return NameLimit; }
    int charactersLeft() const;
    QString nameHint() const;

signals:
    // Anything the row shows changed (its record, its avatar, its partner).
    void playerChanged();
    void nameEditableChanged();
    void typedNameChanged();
    // The fade after a delete has ended: the row can leave the list.
    void faded();

private:
    QPointer<PlayerScreenManager> m_screen;
    PanelState m_group{PanelState::Start::Shown, this};
    bool m_nameEditable = true;
    QString m_typedName;
    QUrl m_avatarSource;
    QColor m_avatarColor;
};
