#pragma once
// The tiles of the in-game category strip, in the order they were made: the
// strip shows it with a Repeater of StripTile delegates.
#include "LevelElementInGame.h"
#include "RowModel.h"

#include <QtQml/qqmlregistration.h>

class LevelElementList : public RowList<LevelElementInGame> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The choice panel owns the strip's tiles")
public:
    using RowList<LevelElementInGame>::RowList;

    // The last tile of `cat` in list order; -1 when none.
    int lastIndexOf(const CategoryPtr &cat) const;
    // The tile marked as current; -1 when none.
    int currentIndex() const;
};
