#include "PlayerAvatarPanelManager.h"
#include "GameData.h"
#include "Logging.h"

PlayerAvatarPanelManager::PlayerAvatarPanelManager(QQuickItem *parent) : ScreenComponent(parent) {}

void PlayerAvatarPanelManager::created()
{
    if (Instance && Instance->isLive() && Instance != this) {
        removeOwnObject();
        return;
    }
    Instance = this;
    // The picker is created hidden; it becomes interactive only when the
    // fade-in of its first opening completes.
    thisGroup->hideAtOnce();
    BuildAvatarCells();
}

void PlayerAvatarPanelManager::BuildAvatarCells()
{
    const auto avatars = GameData::AvatarList();
    if (!avatars) {
        qCWarning(lcGame) << "no avatar table: the avatar picker has no cells";
        return;
    }
    QList<AvatarCell> cells;
    for (int i = 0; i < avatars->size(); ++i) {
        const auto &avatar = avatars->at(i);
        auto *cell = new SelectAvatarEntry(i, QUrl(avatar ? avatar->avatarSprite.source : QString()),
                                           avatar ? avatar->avatarBgColor.toQColor() : QColor(), this);
        connect(cell, &SelectAvatarEntry::isSelectedChanged, this, [this, i] { m_cells.update(i, [](AvatarCell &) {}); });
        cells.append({cell});
    }
    m_cells.setRows(cells);
}

void PlayerAvatarPanelManager::ShowPanel(::PlayerEntry *selectedPlayer)
{
    thisGroup->fadeIn(0.2);
    PlayerEntry = selectedPlayer;
    selectedIndex = (selectedPlayer && selectedPlayer->thisPlayer) ? selectedPlayer->thisPlayer->iavatar : 0;
    emit selectedIndexChanged();
    CheckSelectedAvatar(selectedIndex);
}

void PlayerAvatarPanelManager::CheckSelectedAvatar(int index)
{
    for (const auto &cell : m_cells.rows())
        cell.entry->Check(index);
}

void PlayerAvatarPanelManager::SelectThisAvatar(int index)
{
    selectedIndex = index;
    emit selectedIndexChanged();
    CheckSelectedAvatar(index);
}

void PlayerAvatarPanelManager::Submit()
{
    if (PlayerEntry && PlayerEntry->thisPlayer) {
        PlayerEntry->thisPlayer->iavatar = selectedIndex;
        emit submitted(PlayerEntry);
    }
    ClosePanel();
}

void PlayerAvatarPanelManager::ClosePanel()
{
    thisGroup->fadeOut(0.2);
}

QString PlayerAvatarPanelManager::playerName() const
{
    return (PlayerEntry && PlayerEntry->thisPlayer) ? PlayerEntry->thisPlayer->strname : QString();
}
