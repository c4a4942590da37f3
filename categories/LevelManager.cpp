#include "LevelManager.h"
#include "CategoriesKeys.h"
#include "GameData.h"
#include "JsonHelper.h"
#include "Logging.h"
#include "Platform.h"
#include "UsageCounters.h"

#include <QStringList>

LevelManager::LevelManager(QQuickItem *parent) : ScreenComponent(parent) {}

void LevelManager::created()
{
    if (Instance && Instance->isLive() && Instance != this) {
        removeOwnObject();
        return;
    }
    Instance = this;
}

void LevelManager::firstRun()
{
    Special::IncreaseAmountForPushTrigger(CategoriesKeys::SceneOpened);
    m_warningGroup.hideAtOnce();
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
    LevelGroup block;
    auto &random = Platform::current().random();
    block.InitLevelInsideGroup(group, catList, canSelectAll, [&random] { return random.range(1, 3); });
    block.tiles = new LevelTileList(this);
    block.tiles->Init(block.LevelStorageManagers, [this](const CategoryPtr &cat) { return IsInSelectedList(cat); });
    block.tiles->chooseInk(m_baseColor, m_lightInk, m_darkInk);
    _levelGroups.append(block);
}

LevelTileList *LevelManager::tilesOf(int group) const
{
    return group >= 0 && group < _levelGroups.size() ? _levelGroups.at(group).tiles.data() : nullptr;
}

QList<LevelElement> LevelManager::allTiles() const
{
    QList<LevelElement> out;
    for (const auto &group : _levelGroups.rows())
        if (group.tiles)
            out += group.tiles->rows();
    return out;
}

bool LevelManager::IsInSelectedList(const CategoryPtr &cat) const
{
    return cat && listPreselected.contains(cat->old_id);
}

void LevelManager::SaveLevelSelected()
{
    listPreselected = {};
    for (const auto &tile : allTiles())
        if (tile.isSelect && tile.Cat)
            listPreselected.push_back(tile.Cat->old_id);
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

void LevelManager::ClickOnCat(int group, int tile)
{
    auto *tiles = tilesOf(group);
    if (!tiles || tile < 0 || tile >= tiles->size() || !tiles->at(tile).Cat)
        return;
    if (WarningApplies(tiles->at(tile))) {
        ShowWarning(tiles->at(tile));
        return;
    }
    ForceSelect(group, tile, !tiles->at(tile).isSelect);
}

void LevelManager::ForceSelect(int group, int tile, bool select)
{
    auto *tiles = tilesOf(group);
    if (!tiles || tile < 0 || tile >= tiles->size())
        return;
    tiles->ForceSelect(tile, select);
    SaveLevelSelected();
}

void LevelManager::SelectAll(int group)
{
    // Each tile saves the selection, as a tap does.
    if (auto *tiles = tilesOf(group))
        for (int t = 0; t < tiles->size(); ++t)
            ForceSelect(group, t, true);
}

void LevelManager::SelectThisCat(const CategoryPtr &cat, bool select)
{
    for (int g = 0; g < _levelGroups.size(); ++g)
        if (auto *tiles = tilesOf(g))
            for (int t = 0; t < tiles->size(); ++t)
                if (tiles->at(t).Cat && tiles->at(t).Cat == cat)
                    ForceSelect(g, t, select);
}

bool LevelManager::WarningApplies(const LevelElement &tile) const
{
    if (!tile.Cat || tile.isSelect)
        return false;
    const int id = tile.Cat->old_id;
    return (id == OutdoorOldId && !outdoorWarningHasBeenShown) || (id == CoupleOldId && !coupleWarningHasBeenShown);
}

void LevelManager::ShowWarning(const LevelElement &lvlElement)
{
    m_warningGroup.showAtOnce();
    m_outdoorWarningGroup.hideAtOnce();
    m_coupleWarningGroup.hideAtOnce();
    m_warned = {};

    const CategoryPtr &category = lvlElement.Cat;
    if (!category)
        return;
    const QUrl picture = lvlElement.picture();
    if (category->old_id == OutdoorOldId) {
        outdoorWarningHasBeenShown = true;
        m_outdoorPicture = picture;
        m_outdoorWarningGroup.showAtOnce();
    } else if (category->old_id == CoupleOldId) {
        coupleWarningHasBeenShown = true;
        m_couplePicture = picture;
        m_coupleWarningGroup.showAtOnce();
    } else {
        // Any other category: the overlay stays open with neither warning.
        return;
    }
    m_warned = category;
    emit warningChanged();
}

void LevelManager::AcceptWarning()
{
    // Only a couple or outdoor warning has an OK that does anything.
    if (!m_warned)
        return;
    const CategoryPtr category = m_warned;
    SelectThisCat(category, true);
    CloseWarning();
}

void LevelManager::CloseWarning()
{
    m_warningGroup.hideAtOnce();
}

void LevelManager::GoGame()
{
    SaveLevelSelected();
    auto selected = std::make_shared<QList<CategoryPtr>>();
    for (const auto &tile : allTiles())
        if (tile.isSelect && tile.Cat)
            selected->push_back(tile.Cat);
    GameData::setSelectedCategories(selected);
    if (selected->isEmpty())
        return;
    const auto players = GameData::PlayerList();
    Platform::current().push().sendTag(CategoriesKeys::PlayerNumber, QString::number(players ? players->size() : 0));
    Platform::current().screens().open(QStringLiteral("Gameplay"));
}

void LevelManager::Back()
{
    Platform::current().screens().open(QStringLiteral("Player_New"));
}

void LevelManager::setLightInk(const QColor &colour)
{
    if (colour == m_lightInk)
        return;
    m_lightInk = colour;
    chooseInk();
}

void LevelManager::setDarkInk(const QColor &colour)
{
    if (colour == m_darkInk)
        return;
    m_darkInk = colour;
    chooseInk();
}

void LevelManager::setBaseColor(const QColor &colour)
{
    if (colour == m_baseColor)
        return;
    m_baseColor = colour;
    chooseInk();
}

void LevelManager::chooseInk()
{
    for (const auto &group : _levelGroups.rows())
        if (group.tiles)
            group.tiles->chooseInk(m_baseColor, m_lightInk, m_darkInk);
    emit inkChanged();
}
