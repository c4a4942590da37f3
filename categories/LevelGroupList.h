#pragma once
#include "LevelGroup.h"

#include <QtQml/qqmlregistration.h>

// The blocks of the category screen, top to bottom.
class LevelGroupList : public RowList<LevelGroup> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The category screen owns its blocks")
public:
    using RowList<LevelGroup>::RowList;
};
