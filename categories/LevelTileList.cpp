#include "LevelTileList.h"

void LevelTileList::Init(const QList<LevelStorageManager> &storages, const std::function<bool(const CategoryPtr &)> &selected)
{
    QList<LevelElement> tiles;
    for (const auto &row : storages) {
        for (qsizetype k = 0; k < row.catInStorage.size(); ++k) {
            LevelElement tile;
            tile.Cat = row.catInStorage[k];
            tile.isSelect = selected(tile.Cat);
            tile.notSelectedGroup = new PanelState(PanelState::Start::Shown, this);
            tile.objType = row.entry._levelObjType;
            tile.storedCount = row.entry.storedCount;
            tile.singleStorage = row.singleStorage;
            tile.localPosition = row.localPosition;
            tile.slot = int(k);
            tiles.push_back(tile);
        }
    }
    for (const auto &old : rows())
        if (old.notSelectedGroup)
            old.notSelectedGroup->deleteLater();
    setRows(tiles);
    for (const auto &tile : tiles)
        tweenCover(tile);
}

void LevelTileList::ForceSelect(int i, bool select)
{
    if (i < 0 || i >= size())
        return;
    update(i, [select](LevelElement &tile) { tile.isSelect = select; });
    tweenCover(at(i));
}

void LevelTileList::chooseInk(const QColor &base, const QColor &light, const QColor &dark)
{
    for (int i = 0; i < size(); ++i)
        update(i, [&](LevelElement &tile) {
            tile.ink = categoryink::choose(tile.Cat ? tile.Cat->color.toQColor() : base, base, light, dark);
        });
}

void LevelTileList::tweenCover(const LevelElement &tile)
{
    if (!tile.notSelectedGroup)
        return;
    if (tile.isSelect)
        tile.notSelectedGroup->fadeOut(CoverSeconds);
    else
        tile.notSelectedGroup->fadeIn(CoverSeconds);
}
