#pragma once
// One block of the category screen, a row of the screen's groups model: a
// localised title, whether it offers select-all, and the block's categories
// as rows of one or two tiles. The rows cycle Top, Middle, Bottom; how many
// tiles a Top or Bottom row takes is drawn at random each time the block is
// built. The tiles themselves are the block's own model (`tiles`), owned by
// the screen.
#include "Category.h"
#include "LevelObjType.h"
#include "LevelStorageManager.h"
#include "LevelStorege.h"
#include "LevelTileList.h"
#include "RowModel.h"

#include <QList>
#include <QPointer>
#include <functional>

struct LevelGroup {
    // The title in the current language ("" without a group text or
    // without a term for it).
    QString groupTitle;
    bool canSelectAll = false;
    // The decoration (book mock-up, gradient) is drawn on phones only.
    bool decorated = true;
    // The height of the block's row area, in reference units.
    int blockHeight = 0;
    QList<CategoryPtr> categoriesInGroup;
    QList<LevelStorege> _levelStoreges;
    QList<LevelStorageManager> LevelStorageManagers;
    QPointer<LevelTileList> tiles;

    static auto roles()
    {
        return std::tuple{RowModel::role("groupTitle", &LevelGroup::groupTitle),
                          RowModel::role("canSelectAll", &LevelGroup::canSelectAll),
                          RowModel::role("decorated", &LevelGroup::decorated),
                          RowModel::role("blockHeight", &LevelGroup::blockHeight),
                          RowModel::role("tiles", [](const LevelGroup &g) { return g.tiles.data(); })};
    }

    // Plans and places the block's rows. `randomCount` gives 1 or 2 each time
    // a row's tile count is left to chance.
    void InitLevelInsideGroup(const QString &group, const QList<CategoryPtr> &list, bool canSelectAll,
                              const std::function<int()> &randomCount);
    void InitLevelForGroupContainJustOneCat();

    // Layout numbers, in reference units (Theme.px() turns them into window
    // pixels).
    static constexpr int RowHeight = 507;
    static constexpr int HeightMargin = 120;
    static constexpr int FirstRowY = -450;
    static constexpr int SingleBlockHeight = 680;
    static constexpr int SingleRowY = -400;

    // The row plan of a block of `n` categories (n >= 2).
    static QList<LevelStorege> PlanRows(int n, const std::function<int()> &randomCount);
    // How far below a row of `kind` the next row of `next` sits.
    static int RowStep(ZibClass::LevelObjType kind, ZibClass::LevelObjType next);
    // The y of each plan entry, from FirstRowY downward.
    static QList<int> RowPositions(const QList<LevelStorege> &plan);
    static int BlockHeight(int planEntries) { return planEntries * RowHeight + HeightMargin; }

private:
    void placeRows();
    void copyRow(const LevelStorege &entry, const QList<CategoryPtr> &cats, int y, bool single = false);
};
