#pragma once
// A truth or dare written by a player and kept on the question server.
#include "JsonMapper.h"

#include <QString>
#include <memory>

namespace ZibClass {
struct cOwnQuestion {
    QString content;
    int id = 0;
    QString type;  // "Truth" or "Dare"
    QString user;  // writer id of the author
    QString language;
    int onn = 0;  // 1 while switched on

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("content", &cOwnQuestion::content), field("id", &cOwnQuestion::id),
                          field("type", &cOwnQuestion::type),       field("user", &cOwnQuestion::user),
                          field("language", &cOwnQuestion::language), field("onn", &cOwnQuestion::onn)};
    }
};
using cOwnQuestionPtr = std::shared_ptr<cOwnQuestion>;
} // namespace ZibClass
using ZibClass::cOwnQuestionPtr;
