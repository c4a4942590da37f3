#pragma once
#include "LevelElement.h"
#include "LevelStorageManager.h"

#include <QtQml/qqmlregistration.h>
#include <functional>

// The tiles of one block in screen order: rows in plan order, each left to
// right. It owns the tiles' covers and moves them with the selection.
class LevelTileList : public RowList<LevelElement> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The category screen owns the tiles of its blocks")
public:
    using RowList<LevelElement>::RowList;

    // The cover of a tile tweens to its selection over this many seconds.
    static constexpr double CoverSeconds = 0.1;

    // The tiles of the rows of a block, each `Init` with whether `selected`
    // holds its category; every cover starts shown and tweens to its tile's state.
    void Init(const QList<LevelStorageManager> &storages, const std::function<bool(const CategoryPtr &)> &selected);
    // Tile `i` is (or is not) selected from now on; its cover follows.
    void ForceSelect(int i, bool select);
    // Every tile takes the ink that reads best on its colour.
    void chooseInk(const QColor &base, const QColor &light, const QColor &dark);

private:
    static void tweenCover(const LevelElement &tile);
};
