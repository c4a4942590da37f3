#pragma once
// One truth or dare of a category. `text` may hold "{Player1}" and "{Player2}";
// `p1`/`p2` are the genders the current and the second player must have
// ("M", "W"; anything else means any gender).
#include "JsonMapper.h"

#include <QString>
#include <memory>

namespace ZibClass {
struct Chalenge {
    int id = 0;
    int point = 0;
    int players_min = 0;
    int timer = 0;
    QString title;
    QString text;
    QString p1;
    QString p2;
    bool soft = false;
    bool truth = false;
    int like = 0;
    int dislike = 0;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("id", &Chalenge::id),       field("point", &Chalenge::point),
                          field("players_min", &Chalenge::players_min),
                          field("timer", &Chalenge::timer), field("title", &Chalenge::title),
                          field("text", &Chalenge::text),   field("p1", &Chalenge::p1),
                          field("p2", &Chalenge::p2),       field("soft", &Chalenge::soft),
                          field("truth", &Chalenge::truth), field("like", &Chalenge::like),
                          field("dislike", &Chalenge::dislike)};
    }
};
using ChalengePtr = std::shared_ptr<Chalenge>;
} // namespace ZibClass
using ZibClass::ChalengePtr;
