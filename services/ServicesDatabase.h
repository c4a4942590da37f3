#pragma once

#include "Statement.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <optional>

class QSqlQuery;

namespace VelmoServices {

// One row of the own-question table as the select endpoint answers it.
struct QuestionRow
{
    qint64 id = 0;
    QString content;
    QString type;
    QString user;
    QString language;
    int onn = 0;
};

struct ReviewCounts
{
    qint64 great = 0;
    qint64 bad = 0;
    bool operator==(const ReviewCounts &) const = default;
};

// One review to store: its challenge, its verdict and its time (UTC, ISO 8601).
struct ReviewRecord
{
    qint64 challengeId = 0;
    bool great = true;
    QString time;
};

// The services' store: own questions, the soft-mode switch and the reviews,
// in the SQLite file of the data folder. Every statement is prepared once
// per connection and takes its values only through bound parameters.
//
// A ServicesDatabase is one connection and belongs to the thread that opened
// it; each worker thread has its own.
class ServicesDatabase
{
public:
    static constexpr int kRowsPerStatement = 32;

    ServicesDatabase();
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase &) = delete;
    ServicesDatabase &operator=(const ServicesDatabase &) = delete;

    // Opens (and creates when needed) DIR/velmo-services.sqlite.
    bool open(const QString &dataDir, QString *error);
    // Creates the tables and indexes that are missing; once per process, before
    // the worker threads open their connections.
    bool prepareTables(QString *error);

    std::optional<qint64> insertQuestion(const InsertQuestion &insert);
    std::optional<int> updateQuestion(const UpdateQuestion &update); // rows changed
    std::optional<int> deleteQuestion(const DeleteQuestion &del);    // rows removed
    std::optional<QList<QuestionRow>> selectQuestions(const SelectQuestions &select);

    // The soft value of an app version; 0 when no row exists; empty on a database error.
    std::optional<qint64> softValue(const SelectSoft &select);
    bool setSoft(const QString &app, const QString &version, qint64 platform, qint64 value);

    // Stores the reviews in one transaction, each counted by an increment in
    // the database itself; answers the counts of their challenges afterwards.
    // Rows go in kRowsPerStatement at a time.
    std::optional<QHash<qint64, ReviewCounts>> addReviews(const QList<ReviewRecord> &reviews);
    // The counts of every reviewed challenge (one row per challenge, however
    // many reviews are stored).
    std::optional<QHash<qint64, ReviewCounts>> reviewCounts();

    // This connection leaves copying the log into the file to checkpoint(),
    // run by another connection, so that its commits never wait for the
    // disk syncs of a checkpoint.
    bool leaveCheckpointsToOthers();
    // Copies what it can of the log into the file, without waiting for
    // readers or writers.
    bool checkpoint();

    QString lastError() const { return m_lastError; }

private:
    enum class Sql {
        InsertQuestion, UpdateType, UpdateOnn, DeleteQuestion, SelectQuestions, SelectSwitchedOn,
        SelectSoft, UpsertSoft, InsertReview, CountReview, ReadCounts,
    };
    // rows: how many rows a multi-row statement (InsertReview, CountReview) takes.
    QString sqlText(Sql sql, int rows) const;
    // The prepared statement, made on first use of this connection.
    QSqlQuery *prepared(Sql sql, int rows = 1);
    bool exec(QSqlQuery *query);

    QString m_connection;
    QString m_lastError;
    std::map<std::pair<Sql, int>, QSqlQuery> m_prepared;
};

} // namespace VelmoServices
