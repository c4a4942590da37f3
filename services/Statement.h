#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>

namespace VelmoServices {

// The statements the question server runs, already taken apart by
// StatementRecogniser. Every value here is plain data that is later bound to
// a prepared statement; none of it is ever put into SQL text.

// INSERT of one own question into ZIBFromUser.
struct InsertQuestion
{
    QString language;
    QString user;
    int onn = 1;
    QString content;
    QString type;
};

// UPDATE of one column (type or onn) of a row, limited to the writer's rows.
struct UpdateQuestion
{
    enum class Column { Type, Onn };
    Column column = Column::Type;
    QString value; // the new type, or "0"/"1" for onn
    qint64 id = 0;
    QString user;
};

// DELETE of a row, limited to the writer's rows.
struct DeleteQuestion
{
    qint64 id = 0;
    QString user;
};

// SELECT of a writer's rows in one language; with onlySwitchedOnRandom the
// rows with onn = 1 in random order.
struct SelectQuestions
{
    QString language;
    QString user;
    bool onlySwitchedOnRandom = false;
};

// SELECT of the soft-mode value of an app version.
struct SelectSoft
{
    QString app;
    QString version;
    qint64 platform = 0;
};

using Statement = std::variant<InsertQuestion, UpdateQuestion, DeleteQuestion, SelectQuestions, SelectSoft>;

} // namespace VelmoServices
