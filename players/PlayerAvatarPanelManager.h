#pragma once
// The avatar picker: a panel over the player list with one cell per avatar of
// the avatar table. It marks the player's current avatar, lets the user mark
// another, and on submit writes the choice into the player; the screen that
// opened it shows the new avatar and saves (`submitted`).
#include "AvatarCells.h"
#include "PanelState.h"
#include "PlayerEntry.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class PlayerAvatarPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelState *thisGroup READ groupState CONSTANT)
    // The cells, in table order: a cell's index is its avatar's position in
    // the table, so every index is a valid one.
    Q_PROPERTY(AvatarCells *selectAvatarEntries READ cells CONSTANT)
    Q_PROPERTY(int selectedIndex READ selected NOTIFY selectedIndexChanged)
    // The name of the player the panel was opened for, for the layout's title.
    Q_PROPERTY(QString playerName READ playerName NOTIFY selectedIndexChanged)
public:
    explicit PlayerAvatarPanelManager(QQuickItem *parent = nullptr);

    static inline QPointer<PlayerAvatarPanelManager> Instance;

    PanelState *const thisGroup = new PanelState(PanelState::Start::Hidden, this);
    // The row the panel was opened for.
    QPointer<::PlayerEntry> PlayerEntry;
    int selectedIndex = 0;

    void ShowPanel(::PlayerEntry *selectedPlayer);
    void CheckSelectedAvatar(int index);
    Q_INVOKABLE void SelectThisAvatar(int index);
    Q_INVOKABLE void Submit();
    Q_INVOKABLE void ClosePanel();

    PanelState *groupState() const { return thisGroup; }
    AvatarCells *cells() { return &m_cells; }
    int selected() const { return selectedIndex; }
    QString playerName() const;

signals:
    void selectedIndexChanged();
    // The row's player has the marked avatar now.
    void submitted(::PlayerEntry *entry);

protected:
    void created() override;

private:
    void BuildAvatarCells();
    AvatarCells m_cells{this};
};
