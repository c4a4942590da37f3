#pragma once
// One row of the player list: name field, gender button, avatar button and
// delete button. The row edits its Player record in place and asks the
// screen to save the whole list after each change.
#include "PanelGroup.h"
#include "Player.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlayerEntry : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *nameInputField MEMBER nameInputField NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *nameText MEMBER nameText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *nameInputImg MEMBER nameInputImg NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *selectAvatarBtn MEMBER selectAvatarBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *selectGenderBtn MEMBER selectGenderBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *deleteBtn MEMBER deleteBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *avatarImg MEMBER avatarImg NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *avatarBg MEMBER avatarBg NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *genderImg MEMBER genderImg NOTIFY referencesChanged)
    Q_PROPERTY(QUrl maleSprite MEMBER maleSprite NOTIFY referencesChanged)
    Q_PROPERTY(QUrl femaleSprite MEMBER femaleSprite NOTIFY referencesChanged)
    Q_PROPERTY(QUrl nullSprite MEMBER nullSprite NOTIFY referencesChanged)
    // What the row shows, for the layout's accessible names: the accepted
    // name ("" while a new row is unnamed) and "M", "W" or "" for the sign.
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerChanged)
    Q_PROPERTY(QString genderSign READ genderSign NOTIFY playerChanged)
    Q_PROPERTY(bool hasBeenDelete READ deleted NOTIFY playerChanged)
    // What the row's pictures show and whether its name can still be typed,
    // bound by the layout: the avatar's picture and disc colour, the gender
    // sign's picture (one of the three sprites).
    Q_PROPERTY(QUrl avatarSource READ avatarSource NOTIFY avatarChanged)
    Q_PROPERTY(QColor avatarColor READ avatarColor NOTIFY avatarChanged)
    Q_PROPERTY(QUrl genderSource READ genderSource NOTIFY genderSourceChanged)
    Q_PROPERTY(bool nameEditable READ nameEditable NOTIFY nameEditableChanged)
public:
    explicit PlayerEntry(QQuickItem *parent = nullptr);

    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> nameInputField;
    QPointer<QQuickItem> nameText;
    QPointer<QQuickItem> nameInputImg;
    QPointer<QQuickItem> selectAvatarBtn;
    QPointer<QQuickItem> selectGenderBtn;
    QPointer<QQuickItem> deleteBtn;
    QPointer<QQuickItem> avatarImg;
    QPointer<QQuickItem> avatarBg;
    QPointer<QQuickItem> genderImg;
    QUrl maleSprite;
    QUrl femaleSprite;
    QUrl nullSprite;

    PlayerPtr thisPlayer;
    bool hasBeenDelete = false;

    void InitNewPlayerEntry();
    void InitPlayerEntry(const PlayerPtr &player);
    // Ends the name editing of a new row: the name is trimmed; empty, the row is deleted.
    void CheckNameLength(QQuickItem *field);
    // Confirms a typed, not yet confirmed name (another control of the row was pressed).
    void CommitTypedName();
    void SetInputInteractableFalse();
    void SelectGender();
    void SetupGenderSign(const PlayerPtr &player);
    void UpdateAvatar(const PlayerPtr &player);
    void DeleteThisElement();

    QString playerName() const;
    QString genderSign() const;
    bool deleted() const { return hasBeenDelete; }
    // Whether the name can still be typed (a new row before its name was accepted).
    bool nameEditable() const { return m_nameEditable; }
    QUrl avatarSource() const { return m_avatarSource; }
    QColor avatarColor() const { return m_avatarColor; }
    QUrl genderSource() const { return m_genderSource; }

signals:
    void referencesChanged();
    void playerChanged();
    void avatarChanged();
    void genderSourceChanged();
    void nameEditableChanged();

protected:
    void created() override;

private:
    void bindRowButtons();

    bool m_nameEditable = true;
    QUrl m_avatarSource;
    QColor m_avatarColor;
    QUrl m_genderSource;
};
