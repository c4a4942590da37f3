/*
 * Builds the screen's blocks from the loaded content, wires its buttons and carries the selection
 * between preferences, tiles and game. While the screen is open the tiles hold the live selection.
 * listPreselected is a snapshot, filled from the preferences before the blocks are built and
 * refilled from the tiles on saving. Saving, switching a category and starting the game all read
 * the tiles through allTiles(), so they share one order.
 */
#include "LevelManager.h"
#include "CategoriesKeys.h"
#include "GameData.h"
#include "JsonHelper.h"
#include "LevelElement.h"
#include "LevelGroup.h"
#include "LevelStorageManager.h"
#include "Logging.h"
#include "PanelGroup.h"
#include "Platform.h"
#include "Ui.h"
#include "UsageCounters.h"

#include <QStringList>

LevelManager::LevelManager(QQuickItem *parent) : ScreenComponent(parent) {}

void LevelManager::created()
{
    // A second screen object removes itself while another live one is registered, and returns
    // before wiring any button. An Instance that is null or no longer live is simply replaced.
    if (Instance && Instance->isLive() && Instance != this) {
        removeOwnObject();
        return;
    }
    Instance = this;
    // The handlers hold a guarded pointer, which turns null once the screen is destroyed, so a
    // late click does nothing.
    QPointer<LevelManager> self(this);
    ui::onClick(playButton, [self] {
        if (self && self->isLive())
            self->GoGame();
    });
    ui::onClick(backButton, [self] {
        if (self && self->isLive())
            self->Back();
    });
    ui::onClick(customChallengeBtn, [self] {
        if (self && self->isLive())
            self->OpenCustomChallenge();
    });
}

void LevelManager::firstRun()
{
    Special::IncreaseAmountForPushTrigger(CategoriesKeys::SceneOpened);
    if (warningGroup)
        warningGroup->hideAtOnce();
    // The selection is loaded first, so listPreselected is complete before the first tile is
    // created.
    LoadLevelSelected();
    InitLevelScreen();
}

void LevelManager::LoadLevelSelected()
{
    listPreselected = {};
    auto &prefs = Platform::current().preferences();
    if (prefs.hasKey(CategoriesKeys::Selection)) {
        // A saved text that does not read selects nothing (the reason is logged).
        if (const auto ids = JsonHelper::getJsonArray<int, QList<int>>(JsonHelper::stripArrayWrapper(prefs.getString(CategoriesKeys::Selection))))
            listPreselected = *ids;
        return;
    }
    // First visit, or every tile was switched off last time: start with all on.
    if (const auto levels = GameData::levels())
        for (const auto &cat : *levels)
            if (cat)
                listPreselected.push_back(cat->old_id);
}

void LevelManager::InitLevelScreen()
{
    const auto levels = GameData::levels();
    if (!levels)
        return;
    // Group names are kept in order of first appearance. Categories with groups A, B, A give two
    // blocks: A with two categories, then B with one.
    QStringList groups;
    for (const auto &cat : *levels)
        if (cat && !groups.contains(cat->group))
            groups.push_back(cat->group);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        QList<CategoryPtr> inGroup;
        for (const auto &cat : *levels)
            if (cat && cat->group == groups[g])
                inGroup.push_back(cat);
        // Only the first block is told to offer select-all.
        InitGroup(groups[g], inGroup, g == 0);
    }
}

void LevelManager::InitGroup(const QString &group, const QList<CategoryPtr> &catList, bool canSelectAll)
{
    auto *levelGroup = ui::instantiateAs<LevelGroup>(levelGroupTemplate, groupParent);
    if (!levelGroup) {
        qCWarning(lcScreens) << "category group template is missing or is no LevelGroup";
        return;
    }
    levelGroup->InitLevelInsideGroup(group, catList, canSelectAll);
    // Held as a QPointer, so a destroyed block turns null here and allTiles() skips it.
    _levelGroups.push_back(levelGroup);
}

QList<LevelElement *> LevelManager::allTiles() const
{
    QList<LevelElement *> out;
    for (const auto &group : _levelGroups) {
        if (!group)
            continue;
        for (const auto &row : group->LevelStorageManagers)
            if (row)
                out += row->tiles();
    }
    return out;
}

// Rebuilds the list from the tiles and stores it. Tiles with old_id 3 and 6 switched on are stored
// as {"array":[3,6]}. With none on, the key is deleted, which LoadLevelSelected() takes as a first
// visit and answers with all categories.
void LevelManager::SaveLevelSelected()
{
    listPreselected = {};
    for (auto *tile : allTiles())
        if (tile->isSelect() && tile->Cat)
            listPreselected.push_back(tile->Cat->old_id);
    CheckSelectedCat();
    auto &prefs = Platform::current().preferences();
    if (listPreselected.isEmpty())
        prefs.deleteKey(CategoriesKeys::Selection);
    else
        prefs.setString(CategoriesKeys::Selection, JsonHelper::ToJson(listPreselected));
}

void LevelManager::CheckSelectedCat()
{
    // The object of playButtonGroup is shown through canPlay.
    const bool can = !listPreselected.isEmpty();
    // Notifies only when the list turns from empty to filled or back.
    if (can == m_canPlay)
        return;
    m_canPlay = can;
    emit canPlayChanged();
}

void LevelManager::SelectThisCat(const CategoryPtr &cat, bool select)
{
    // Compares the shared pointers, not the ids, so a tile matches only if it holds this very
    // Category object.
    for (auto *tile : allTiles())
        if (tile->Cat && tile->Cat == cat)
            tile->ForceSelect(select);
}

bool LevelManager::WarningApplies(const LevelElement *tile) const
{
    // Switching a tile off never warns; only a tile that is currently off can.
    if (!tile || !tile->Cat || tile->isSelect())
        return false;
    const int id = tile->Cat->old_id;
    return (id == OutdoorOldId && !outdoorWarningHasBeenShown) || (id == CoupleOldId && !coupleWarningHasBeenShown);
}

void LevelManager::ShowWarning(LevelElement *lvlElement)
{
    // Handlers from an earlier opening must go first, or one click on an OK button would also run
    // the one wired for that opening.
    for (auto *button : {closeWarning, okCouple, okOutdoor, closeCoupleWarning, closeOutdoorWarning})
        ui::removeAllClicks(button);

    if (warningGroup)
        warningGroup->showAtOnce();
    if (outdoorWarningGroup)
        outdoorWarningGroup->hideAtOnce();
    if (coupleWarningGroup)
        coupleWarningGroup->hideAtOnce();

    QPointer<LevelManager> self(this);
    // Wired before the category is looked at, so the overlay can be closed even when neither
    // warning fits.
    ui::onClick(closeWarning, [self] {
        if (self && self->isLive())
            self->CloseWarning();
    });

    const CategoryPtr category = lvlElement ? lvlElement->Cat : nullptr;
    if (!category)
        return;
    QUrl *picture = nullptr;
    PanelGroup *panel = nullptr;
    QQuickItem *ok = nullptr;
    QQuickItem *close = nullptr;
    if (category->old_id == OutdoorOldId) {
        // Marked as shown on opening, not on acceptance: closing the warning without OK uses it up
        // too, and the next tap on the tile meets no warning.
        outdoorWarningHasBeenShown = true;
        picture = &m_outdoorPicture;
        panel = outdoorWarningGroup;
        ok = okOutdoor;
        close = closeOutdoorWarning;
    } else if (category->old_id == CoupleOldId) {
        coupleWarningHasBeenShown = true;
        picture = &m_couplePicture;
        panel = coupleWarningGroup;
        ok = okCouple;
        close = closeCoupleWarning;
    } else {
        // Any other category: the overlay stays open with neither warning.
        return;
    }
    // outdoorImage / coupleImage show it through their bindings.
    *picture = category->sprite.isNull() ? QUrl() : QUrl(category->sprite.source);
    emit warningChanged();
    if (panel)
        panel->showAtOnce();
    // The handler captures the category's shared pointer, so the category outlives the tile if
    // need be. OK switches on every tile holding it, then closes the overlay.
    ui::onClick(ok, [self, category] {
        if (!self || !self->isLive())
            return;
        self->SelectThisCat(category, true);
        self->CloseWarning();
    });
    ui::onClick(close, [self] {
        if (self && self->isLive())
            self->CloseWarning();
    });
}

void LevelManager::CloseWarning()
{
    if (warningGroup)
        warningGroup->hideAtOnce();
}

void LevelManager::GoGame()
{
    SaveLevelSelected();
    auto selected = std::make_shared<QList<CategoryPtr>>();
    for (auto *tile : allTiles())
        if (tile->isSelect() && tile->Cat)
            selected->push_back(tile->Cat);
    // The game receives the list before the empty check, so an empty selection replaces the
    // previous one even though the game does not open.
    GameData::setSelectedCategories(selected);
    if (selected->isEmpty())
        return;
    const auto players = GameData::PlayerList();
    // A missing player list is reported as 0 players.
    Platform::current().push().sendTag(CategoriesKeys::PlayerNumber, QString::number(players ? players->size() : 0));
    Platform::current().screens().open(QStringLiteral("Gameplay"));
}

void LevelManager::Back()
{
    Platform::current().screens().open(QStringLiteral("Player_New"));
}

void LevelManager::OpenCustomChallenge()
{
    if (!canvasOwnQuestion) {
        qCInfo(lcGame) << "the layout gives no own-question editor template; nothing opens";
        return;
    }
    // The editor is created beside this screen, under the same parent, or inside the screen when
    // it has no parent.
    ui::instantiate(canvasOwnQuestion, parentItem() ? parentItem() : this);
}
