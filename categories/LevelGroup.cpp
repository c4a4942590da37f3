/*
 * Lays out one group of categories as a block of tile rows. InitLevelInsideGroup() publishes the
 * title and switches, then plans how many tiles each row gets; placeRows() turns the plan into
 * positions and template copies. Rows cycle through Top, Middle and Bottom kinds, which decide
 * both the template and the distance to the next row. The created rows are kept in a list that
 * SelectAll() walks.
 */
#include "LevelGroup.h"
#include "GameData.h"
#include "LevelElement.h"
#include "LevelStorageManager.h"
#include "Logging.h"
#include "PanelGroup.h"
#include "Platform.h"
#include "SpecialText.h"
#include "Ui.h"

using ZibClass::LevelObjType;

LevelGroup::LevelGroup(QQuickItem *parent) : ScreenComponent(parent) {}

void LevelGroup::InitLevelInsideGroup(const QString &group, const QList<CategoryPtr> &list, bool canSelectAll)
{
    categoriesInGroup = list;

    // The decoration (bookMockupGroup's opacity, gradientObj's switch) is
    // drawn for phones only; tablets show the bare tiles.
    m_decorated = !GameData::IsTablet();
    // Without a group name the template's title (empty) stays.
    if (!group.isEmpty())
        m_title = Special::GetLocText(QStringLiteral("LevelSelection/") + group);
    // The object of selectAllButton is shown through this.
    m_canSelectAll = canSelectAll;
    // Sent once the title, decoration and select-all switch are all set, so bindings read them
    // together.
    emit groupChanged();

    if (selectAllButton) {
        QPointer<LevelGroup> self(this);
        ui::onClick(selectAllButton, [self] {
            if (self && self->isLive())
                self->SelectAll();
        });
    }

    // A single category has its own template and height, and PlanRows() returns an empty plan
    // below two. An empty group keeps its title but gets no rows.
    if (categoriesInGroup.size() == 1) {
        _levelStoreges = {LevelStorege{LevelObjType::Top, 1}};
        InitLevelForGroupContainJustOneCat();
        return;
    }
    if (categoriesInGroup.isEmpty())
        return;
    auto &random = Platform::current().random();
    _levelStoreges = PlanRows(int(categoriesInGroup.size()), [&random] { return random.range(1, 3); });
    placeRows();
}

void LevelGroup::InitLevelForGroupContainJustOneCat()
{
    setBlockHeight(SingleBlockHeight);
    copyRow(singleStorage, {categoriesInGroup.value(0)}, SingleRowY);
}

void LevelGroup::SelectAll()
{
    for (const auto &row : LevelStorageManagers)
        if (row)
            for (auto *tile : row->tiles())
                tile->ForceSelect(true);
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
            // Middle row of one tile (its own template). The row keeps the
            // Middle kind, so the block height (one plan entry per row) and the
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

QQmlComponent *LevelGroup::templateFor(const LevelStorege &entry) const
{
    const bool pair = entry.storedCount == 2;
    switch (entry._levelObjType) {
    case LevelObjType::Top:
        return pair ? topPair : topSingle;
    case LevelObjType::Middle:
        return pair ? middlePair : middleSingle;
    case LevelObjType::Bottom:
        return pair ? bottomPair : bottomSingle;
    }
    return nullptr;
}

void LevelGroup::placeRows()
{
    setBlockHeight(BlockHeight(int(_levelStoreges.size())));
    const auto ys = RowPositions(_levelStoreges);
    qsizetype i = 0;
    for (qsizetype k = 0; k < _levelStoreges.size(); ++k) {
        const auto &entry = _levelStoreges[k];
        // i marks the first category not yet placed, so the rows take consecutive slices in list
        // order.
        const auto cats = categoriesInGroup.mid(i, entry.storedCount);
        i += entry.storedCount;
        copyRow(templateFor(entry), cats, ys[k]);
    }
}

void LevelGroup::setBlockHeight(int units)
{
    // groupRect's height follows this (and the window's unit) through its binding.
    if (units == m_blockHeight)
        return;
    m_blockHeight = units;
    emit groupChanged();
}

LevelStorageManager *LevelGroup::copyRow(QQmlComponent *tmpl, const QList<CategoryPtr> &cats, int y)
{
    auto *row = ui::instantiateAs<LevelStorageManager>(tmpl, groupRect);
    // The caller goes on after a failed row: its categories are not shown, while the planned
    // height and the other rows' positions stay the same.
    if (!row) {
        qCWarning(lcScreens) << "category row template is missing or is no LevelStorageManager";
        return nullptr;
    }
    // Only rows entered here are reached by SelectAll().
    LevelStorageManagers.push_back(row);
    row->SetupCatInStorage(cats);
    row->setLocalPosition(QVector3D(0.f, float(y), 0.f));
    return row;
}
