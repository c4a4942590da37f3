#pragma once
// One row of a category block as it is placed: its plan entry, whether it is
// the one row of a block with a single category (drawn from its own
// template), its position inside the block and the categories it shows, left
// to right.
#include "Category.h"
#include "LevelStorege.h"

#include <QList>
#include <QVector3D>

struct LevelStorageManager {
    LevelStorege entry;
    bool singleStorage = false;
    // Position inside the block in reference units; y grows downward as it
    // gets more negative (the first row of a block sits at y = -450).
    QVector3D localPosition;
    QList<CategoryPtr> catInStorage;

    // The row takes `catList` when it has a tile for each; otherwise it stays
    // empty (a row of the wrong size shows nothing rather than a wrong tile).
    void SetupCatInStorage(const QList<CategoryPtr> &catList)
    {
        if (catList.size() == entry.storedCount)
            catInStorage = catList;
    }
};
