#pragma once
// The cells of the avatar picker as a model, one per avatar of the table in
// table order. The roles are the avatar record's fields and whether the cell
// is the marked one; `entry` is the cell itself, for its tap.
#include "RowModel.h"
#include "SelectAvatarEntry.h"

#include <QtQml/qqmlregistration.h>

struct AvatarCell {
    SelectAvatarEntry *entry = nullptr;

    static auto roles()
    {
        return std::tuple{RowModel::role("entry", [](const AvatarCell &c) { return c.entry; }),
                          RowModel::role("avatarIndex", [](const AvatarCell &c) { return c.entry->index; }),
                          RowModel::role("avatarSprite", [](const AvatarCell &c) { return c.entry->picture; }),
                          RowModel::role("avatarBgColor", [](const AvatarCell &c) { return c.entry->discColor; }),
                          RowModel::role("isSelected", [](const AvatarCell &c) { return c.entry->isSelected; })};
    }
};

class AvatarCells : public RowList<AvatarCell> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using RowList::RowList;
};
