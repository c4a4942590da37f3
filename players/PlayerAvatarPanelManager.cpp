/*
 * Builds the avatar cells once, on creation, and reuses them for each opening. ShowPanel remembers
 * the player's row and marks its avatar; picking a cell moves only selectedIndex and the marks.
 * Submit alone writes the index into the player and passes the row to the player screen, so
 * closing the panel drops the choice.
 */
#include "PlayerAvatarPanelManager.h"
#include "GameData.h"
#include "Logging.h"
#include "PlayerEntry.h"
#include "PlayerScreenManager.h"
#include "SelectAvatarEntry.h"
#include "Ui.h"

PlayerAvatarPanelManager::PlayerAvatarPanelManager(QQuickItem *parent) : ScreenComponent(parent) {}

PlayerAvatarPanelManager::~PlayerAvatarPanelManager() = default;

void PlayerAvatarPanelManager::created()
{
    // The first live picker stays; a later one removes itself before it builds any cells.
    if (Instance && Instance->isLive() && Instance != this) {
        removeOwnObject();
        return;
    }
    Instance = this;
    // The picker is created hidden; it becomes interactive only when the
    // fade-in of its first opening completes.
    if (thisGroup)
        thisGroup->hideAtOnce();
    BuildAvatarCells();
}

void PlayerAvatarPanelManager::BuildAvatarCells()
{
    // One cell per avatar, in table order: a cell's index is its avatar's
    // position in the table, so every index is a valid one.
    const auto avatars = GameData::AvatarList();
    if (!avatars || !selectAvatarEntry || !avatarHolder) {
        if (!avatars)
            qCWarning(lcGame) << "no avatar table: the avatar picker has no cells";
        return;
    }
    for (int i = 0; i < avatars->size(); ++i) {
        const auto &avatar = avatars->at(i);
        auto *cell = qobject_cast<SelectAvatarEntry *>(
            ui::instantiate(selectAvatarEntry, avatarHolder, {{QStringLiteral("index"), i}}));
        if (!cell) {
            qCWarning(lcGame) << "the avatar cell template does not make a SelectAvatarEntry";
            return;
        }
        cell->picture = avatar ? avatar->avatarSprite.source : QString();
        cell->discColor = avatar ? avatar->avatarBgColor.toQColor() : QColor();
        // The fields above are assigned directly, so the change is announced by hand for the
        // cell's bindings.
        emit cell->referencesChanged();
        selectAvatarEntries.append(cell);
    }
}

void PlayerAvatarPanelManager::ShowPanel(::PlayerEntry *selectedPlayer)
{
    // The panel opens many times. Without clearing, a second opening would leave two handlers on
    // each button and submit twice per press.
    ui::removeAllClicks(closeButton);
    ui::removeAllClicks(submitButton);
    ui::onClick(closeButton, [this] { ClosePanel(); });
    ui::onClick(submitButton, [this] { Submit(); });
    if (thisGroup)
        thisGroup->fadeIn(0.2);
    // Must be set before the signal below: playerName reads this row and is announced by
    // selectedIndexChanged. That signal is sent even for an unchanged index, because two players
    // with avatar 0 still have different names.
    PlayerEntry = selectedPlayer;
    selectedIndex = (selectedPlayer && selectedPlayer->thisPlayer) ? selectedPlayer->thisPlayer->iavatar : 0;
    emit selectedIndexChanged();
    CheckSelectedAvatar(selectedIndex);
}

void PlayerAvatarPanelManager::CheckSelectedAvatar(int index)
{
    for (const auto &cell : std::as_const(selectAvatarEntries))
        if (cell)
            cell->Check(index);
}

void PlayerAvatarPanelManager::SelectThisAvatar(int index)
{
    selectedIndex = index;
    emit selectedIndexChanged();
    CheckSelectedAvatar(index);
}

void PlayerAvatarPanelManager::Submit()
{
    // The row may have been deleted while the panel was open; the pointer is then null and the
    // panel just closes.
    if (PlayerEntry && PlayerEntry->thisPlayer) {
        PlayerEntry->thisPlayer->iavatar = selectedIndex;
        if (auto *screen = PlayerScreenManager::instance.data())
            screen->UpdateAvatar(PlayerEntry);
    }
    ClosePanel();
}

void PlayerAvatarPanelManager::ClosePanel()
{
    if (thisGroup)
        thisGroup->fadeOut(0.2);
}

QString PlayerAvatarPanelManager::playerName() const
{
    return (PlayerEntry && PlayerEntry->thisPlayer) ? PlayerEntry->thisPlayer->strname : QString();
}
