#pragma once

#include "Statement.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace VelmoServices {

// Strict recogniser of the few SQL statements the game sends to the question
// server. It never executes or forwards text: it either takes a statement
// apart into a Statement (whose values are bound later) or names the first
// thing that does not fit. String literals follow MySQL's rules.
class StatementRecogniser
{
public:
    struct Result
    {
        std::optional<Statement> statement;
        QString error; // short reason, set when statement is empty
    };

    static Result recognise(QStringView sql);

    // Reads the MySQL string literal that starts with the quote at sql[pos];
    // on success returns its value and sets pos just past the closing quote.
    // Exposed for tests of the literal rules.
    static std::optional<QString> readStringLiteral(QStringView sql, qsizetype &pos, QString *error);
};

} // namespace VelmoServices
