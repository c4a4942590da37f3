#pragma once
// One category of challenges as the content document delivers it. `sprite`
// and `color` are filled by the loader; `color_code` is six or eight hex digits.
#include "Chalenge.h"
#include "Colour.h"
#include "JsonMapper.h"
#include "Picture.h"

#include <QList>
#include <QString>
#include <memory>

namespace ZibClass {
struct Category {
    // The categories the game treats apart, by their stable `old_id`: the
    // couples category (its warning, partners as second players) and the
    // outdoor one (its warning).
    static constexpr int CoupleOldId = 3;
    static constexpr int OutdoorOldId = 6;

    int id = 0;
    int old_id = 0;
    QString image;
    QString name;
    QString description;
    QString color_code;
    QString group;
    QList<ChalengePtr> challenges;
    Picture sprite;
    Picture sprExtraBanner;
    Colour color;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("id", &Category::id),
                          field("old_id", &Category::old_id),
                          field("image", &Category::image),
                          field("name", &Category::name),
                          field("description", &Category::description),
                          field("color_code", &Category::color_code),
                          field("group", &Category::group),
                          field("challenges", &Category::challenges),
                          field("sprite", &Category::sprite),
                          field("sprExtraBanner", &Category::sprExtraBanner),
                          field("color", &Category::color)};
    }
};
using CategoryPtr = std::shared_ptr<Category>;
} // namespace ZibClass
using ZibClass::CategoryPtr;
