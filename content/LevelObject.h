#pragma once
// One row of category tiles as laid out in the category screen. The row's panel
// group and its tiles are UI objects, held as guarded references so this
// folder does not depend on the category screen.
#include "Category.h"
#include "JsonMapper.h"
#include "LevelObjType.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

namespace ZibClass {
struct LevelObject {
    LevelObjType objType = LevelObjType::Top;
    QList<CategoryPtr> categories;
    int levelCount = 0;
    QPointer<QObject> thisGroup;
    QList<QPointer<QObject>> levelElements;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("objType", &LevelObject::objType), field("categories", &LevelObject::categories),
                          field("levelCount", &LevelObject::levelCount), field("thisGroup", &LevelObject::thisGroup),
                          field("levelElements", &LevelObject::levelElements)};
    }
};
using LevelObjectPtr = std::shared_ptr<LevelObject>;
} // namespace ZibClass
using ZibClass::LevelObjectPtr;
