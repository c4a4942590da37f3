#pragma once
// One category tile, a row of its block's tiles model: the category shown,
// whether it is selected, its dimming cover and where it is drawn (its row's
// kind, tile count and position, and its place in the row). The roles are
// named after these fields and the category's own (`name`, `description`,
// `color`, `sprite`, `old_id`); the tile reads its name and state to a
// screen reader as `accessibleLabel`, and writes its texts in `inkColor`
// over `shadeColor` (see CategoryInk.h).
#include "Category.h"
#include "CategoryInk.h"
#include "LevelObjType.h"
#include "PanelState.h"
#include "RowModel.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QVector3D>

struct LevelElement {
    CategoryPtr Cat;
    bool isSelect = false;
    // The dimming cover: opacity 0 while selected, 1 while not, tweened over
    // 0.1 s. The tiles model owns it.
    QPointer<PanelState> notSelectedGroup;
    // The row the tile is drawn in, and its place there (0 left, 1 right).
    ZibClass::LevelObjType objType = ZibClass::LevelObjType::Top;
    int storedCount = 1;
    bool singleStorage = false;
    QVector3D localPosition;
    int slot = 0;
    categoryink::Choice ink;

    QString accessibleLabel() const;
    QUrl picture() const;

    static auto roles()
    {
        using RowModel::role;
        return std::tuple{
            role("old_id", [](const LevelElement &t) { return t.Cat ? t.Cat->old_id : 0; }),
            role("name", [](const LevelElement &t) { return t.Cat ? t.Cat->name : QString(); }),
            role("description", [](const LevelElement &t) { return t.Cat ? t.Cat->description : QString(); }),
            role("color", [](const LevelElement &t) { return t.Cat ? t.Cat->color.toQColor() : QColor(Qt::transparent); }),
            role("sprite", &LevelElement::picture),
            role("isSelect", &LevelElement::isSelect),
            role("accessibleLabel", &LevelElement::accessibleLabel),
            role("notSelectedGroup", [](const LevelElement &t) { return t.notSelectedGroup.data(); }),
            role("objType", [](const LevelElement &t) { return int(t.objType); }),
            role("storedCount", &LevelElement::storedCount),
            role("singleStorage", &LevelElement::singleStorage),
            role("localPosition", &LevelElement::localPosition),
            role("slot", &LevelElement::slot),
            role("inkColor", [](const LevelElement &t) { return t.ink.ink; }),
            role("shadeColor", [](const LevelElement &t) { return t.ink.shade; })};
    }
};
