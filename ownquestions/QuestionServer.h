#pragma once
// The requests to the question server, which runs SQL statements sent to it
// as text: the INSERT and UPDATE builders, the DELETE and the two SELECTs of
// the own-question table, the fire-and-forget sender, the insert that hands
// back the new row's id, and the readers of the answers.
//
// The server reads string literals by MySQL's rules, where a backslash is an
// escape character as well, so every value goes through EscapeValue: a
// backslash becomes two and a single quote two, and a value always stays one
// literal. UPDATE and DELETE carry the writer's condition (AND user='...'),
// so an installation can only change its own rows.
#include "Routine.h"
#include "cOwnQuestion.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QObject;

namespace Special {

// Column and value pairs, kept in the order they were added; the builders
// write them in that order.
using StatementPairs = QList<QPair<QString, QString>>;

inline const QString OwnQuestionTable = QStringLiteral("ZIBFromUser");

// `value` as the inside of a string literal: every backslash and every single
// quote doubled.
QString EscapeValue(const QString &value);

// INSERT INTO `T` (`k1`,`k2`) VALUES ('v1','v2');
QString CreateInsertString(const QString &strTable, const StatementPairs &dic);
// UPDATE `T` SET `k1`='v1',`k2`='v2' WHERE id = N AND user='W'
QString CreateUpdateString(const QString &strTable, const StatementPairs &dic, int id, const QString &writerId);
// DELETE FROM ZIBFromUser where id = N AND user='W'
QString CreateDeleteString(int id, const QString &writerId);
// The writer's questions in one language; with `onlySwitchedOnRandom` only
// the switched-on ones, in random order.
QString CreateSelectString(const QString &language, const QString &writerId, bool onlySwitchedOnRandom);

// The endpoints, under the question server's base address from the settings.
QUrl QueryEndpoint();        // UPDATE and DELETE; the answer is not read
QUrl InsertEndpoint();       // INSERT; answers the new row's id
QUrl PlainInsertEndpoint();  // INSERT, used by InsertAndGetIdDiv
QUrl SelectEndpoint();       // the two SELECTs; answers a bare JSON array

// A statement to the query endpoint gives up once nothing has arrived for
// this long, as the other requests do; so does a wait for such statements.
inline constexpr double StatementTimeout = 10.0;

// Posts `str` as the field "query" to the query endpoint and returns at once:
// neither the answer nor a failure is looked at. The statements go one after
// another, each once the one before has its answer (or failed or was given
// up), so the server runs those about one question in the order they were
// made: two requests in flight at once may be run in either order.
void SendEventDiv(const QString &str);
// Calls `call` once every statement made by SendEventDiv before it has had its
// answer (or failed or was given up), at the latest StatementTimeout seconds
// later; at once when none is out. A read sent while a switch is still out
// could miss it.
void AfterSentEvents(std::function<void()> call);

// The routine that posts `query` to the plain insert endpoint and hands the
// new id to `action` (0 when the answer is no whole number). After a failed
// connection or an HTTP error it only writes the error to the debug log.
// The routine stops, unanswered, when `owner` is removed; without an owner it
// lives as long as the web client.
routine::Task InsertAndGetIdDiv(QString query, std::function<void(int)> action, QObject *owner = nullptr);

// An insert answer as an id: decimal digits, optionally signed and surrounded
// by white space, within 32 bits. nullopt for anything else.
std::optional<int> ReadInsertedId(const QString &answer);

// A select answer: a bare JSON array whose every element is an object, read
// into records. nullopt (with the reason in the debug log) for anything else,
// so an odd answer is never taken for a list of questions.
std::optional<QList<cOwnQuestionPtr>> ReadOwnQuestions(const QString &answer);

}  // namespace Special
