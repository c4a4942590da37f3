#include "LevelGroup.h"
#include "GameData.h"
#include "SpecialText.h"

using ZibClass::LevelObjType;

void LevelGroup::InitLevelInsideGroup(const QString &group, const QList<CategoryPtr> &list, bool canSelectAll,
                                      const std::function<int()> &randomCount)
{
    categoriesInGroup = list;
    decorated = !GameData::IsTablet();
    // Without a group text the title stays empty.
    if (!group.isEmpty())
        groupTitle = Special::GetLocText(QStringLiteral("LevelSelection/") + group);
    this->canSelectAll = canSelectAll;
    _levelStoreges.clear();
    LevelStorageManagers.clear();

    if (categoriesInGroup.size() == 1) {
        _levelStoreges = {LevelStorege{LevelObjType::Top, 1}};
        InitLevelForGroupContainJustOneCat();
        return;
    }
    if (categoriesInGroup.isEmpty())
        return;
    _levelStoreges = PlanRows(int(categoriesInGroup.size()), randomCount);
    placeRows();
}

void LevelGroup::InitLevelForGroupContainJustOneCat()
{
    blockHeight = SingleBlockHeight;
    copyRow(_levelStoreges.value(0), {categoriesInGroup.value(0)}, SingleRowY, true);
}

// Splits n categories into rows whose counts add up to n. randomCount should give 1 or 2, since
// templateFor() treats every count but 2 as a single tile. For n = 7 with random counts 1 and 2:
// Top 1, Middle 2, Bottom 1, Top 2, Middle 1.
QList<LevelStorege> LevelGroup::PlanRows(int n, const std::function<int()> &randomCount)
{
    QList<LevelStorege> plan;
    int remaining = n;
    auto add = [&](LevelObjType kind, int count) {
        plan.push_back(LevelStorege{kind, count});
        remaining -= count;
    };
    if (n < 2)
        return plan;
    if (n == 2) {
        add(LevelObjType::Top, 2);
        return plan;
    }
    // Only a group of three varies its first row: 1 leaves a Middle row of two, 2 leaves a Middle
    // row of one. Larger groups start with a single tile.
    add(LevelObjType::Top, n == 3 ? randomCount() : 1);
    LevelObjType next = LevelObjType::Middle;
    while (remaining >= 1) {
        switch (next) {
        case LevelObjType::Middle:
            // A Top row of two that leaves a single category hands it to a
            // Middle row of one tile (drawn wide). The row keeps the Middle
            // kind, so the block height (one plan entry per row) and the
            // Top-to-Middle step stay as for any other Middle row; it is always
            // the block's last row.
            add(LevelObjType::Middle, remaining >= 2 ? 2 : 1);
            next = LevelObjType::Bottom;
            break;
        case LevelObjType::Bottom:
            // One or two left over fill this row and end the plan. With three or more, a random
            // count of at most 2 leaves something for the row after it.
            if (remaining < 3) {
                add(LevelObjType::Bottom, remaining);
                return plan;
            }
            add(LevelObjType::Bottom, randomCount());
            next = LevelObjType::Top;
            break;
        case LevelObjType::Top:
            if (remaining < 3) {
                add(LevelObjType::Top, remaining);
                return plan;
            }
            add(LevelObjType::Top, randomCount());
            next = LevelObjType::Middle;
            break;
        }
    }
    return plan;
}

// The step depends on the kind of the row and of the one after it; the larger value belongs to the
// normal order of the cycle, as in Top to Middle.
int LevelGroup::RowStep(LevelObjType kind, LevelObjType next)
{
    switch (kind) {
    case LevelObjType::Top:
        return next == LevelObjType::Middle ? 430 : 330;
    case LevelObjType::Middle:
        return next == LevelObjType::Bottom ? 430 : 330;
    case LevelObjType::Bottom:
        return next == LevelObjType::Top ? 540 : 450;
    }
    return 0;
}

// Positions run downwards in value: Top, Middle, Bottom, Top gives FirstRowY, then 430, 860 and
// 1400 less than it. The result has one entry per row of the plan.
QList<int> LevelGroup::RowPositions(const QList<LevelStorege> &plan)
{
    QList<int> ys;
    int y = FirstRowY;
    for (qsizetype k = 0; k < plan.size(); ++k) {
        ys.push_back(y);
        if (k + 1 < plan.size())
            y -= RowStep(plan[k]._levelObjType, plan[k + 1]._levelObjType);
    }
    return ys;
}

void LevelGroup::placeRows()
{
    blockHeight = BlockHeight(int(_levelStoreges.size()));
    const auto ys = RowPositions(_levelStoreges);
    qsizetype i = 0;
    for (qsizetype k = 0; k < _levelStoreges.size(); ++k) {
        const auto &entry = _levelStoreges[k];
        copyRow(entry, categoriesInGroup.mid(i, entry.storedCount), ys[k]);
        i += entry.storedCount;
    }
}

void LevelGroup::copyRow(const LevelStorege &entry, const QList<CategoryPtr> &cats, int y, bool single)
{
    LevelStorageManager row;
    row.entry = entry;
    row.singleStorage = single;
    row.localPosition = QVector3D(0.f, float(y), 0.f);
    row.SetupCatInStorage(cats);
    LevelStorageManagers.push_back(row);
}
