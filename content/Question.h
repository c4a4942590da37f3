#pragma once
// A question with the genders it asks of both players. Nothing uses it yet.
#include "JsonMapper.h"

#include <QString>
#include <memory>

namespace ZibClass {
struct Question {
    int id = 0;
    QString question;
    QString type;
    QString genderp1;
    QString genderp2;

    Question() = default;  // for the JSON mapper
    Question(int id, QString question, QString type, QString genderp1, QString genderp2)
        : id(id), question(std::move(question)), type(std::move(type)), genderp1(std::move(genderp1)),
          genderp2(std::move(genderp2))
    {
    }

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("id", &Question::id), field("question", &Question::question),
                          field("type", &Question::type), field("genderp1", &Question::genderp1),
                          field("genderp2", &Question::genderp2)};
    }
};
using QuestionPtr = std::shared_ptr<Question>;
} // namespace ZibClass
using ZibClass::QuestionPtr;
