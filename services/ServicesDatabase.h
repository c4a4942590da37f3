#pragma once

#include "Statement.h"
#include "StoreLocation.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <optional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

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

// What a batch of reviews adds to each challenge's counts, in ascending id
// order (the order in which every process locks the count rows).
using CountIncrements = QList<std::pair<qint64, ReviewCounts>>;
CountIncrements countIncrements(const QList<ReviewRecord> &reviews);

// The services' store: own questions, the soft-mode switch and the reviews,
// in an SQLite file or in a database on a MariaDB server. Every statement is
// prepared once per connection and takes its values only through bound
// parameters; on MariaDB they are prepared by the server itself.
//
// A ServicesDatabase is one connection and belongs to the thread that opened
// it; each worker thread has its own. When a MariaDB server goes away, the
// call that finds out fails as unavailable (and a line goes to stderr, once
// for the whole process); the next call connects again, at most every
// kReconnectIntervalMs.
class ServicesDatabase
{
public:
    static constexpr int kRowsPerStatement = 32;
    static constexpr int kReconnectIntervalMs = 250;
    // Tries of a review transaction refused for its locks, and the pause
    // before the second (doubled before each further one).
    static constexpr int kLockRetries = 5;
    static constexpr unsigned long kLockRetryPauseUs = 500;

    // What a connection is for. The review writer's connection on MariaDB
    // sends a whole review transaction in one round trip (several statements
    // in one query) and reads committed rows only, so that its upserts lock
    // no gaps between count rows.
    enum class Purpose { Requests, ReviewWriter };

    ServicesDatabase();
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase &) = delete;
    ServicesDatabase &operator=(const ServicesDatabase &) = delete;

    // Connects (for SQLite: opens, creating the file and its folder when needed).
    bool open(const StoreLocation &location, QString *error, Purpose purpose = Purpose::Requests);
    // Creates the tables and indexes that are missing; once per process, before
    // the worker threads open their connections.
    bool prepareTables(QString *error);

    std::optional<qint64> insertQuestion(const InsertQuestion &insert);
    std::optional<int> updateQuestion(const UpdateQuestion &update); // rows matched
    std::optional<int> deleteQuestion(const DeleteQuestion &del);    // rows removed
    std::optional<QList<QuestionRow>> selectQuestions(const SelectQuestions &select);

    // The soft value of an app version; 0 when no row exists; empty on a database error.
    std::optional<qint64> softValue(const SelectSoft &select);
    bool setSoft(const QString &app, const QString &version, qint64 platform, qint64 value);

    // Stores the reviews in one transaction, each counted by an increment in
    // the database itself (increments: countIncrements(reviews)); true once
    // committed. On MariaDB it needs a connection opened for the review writer. A transaction refused as a deadlock or a lock wait runs
    // again, up to kLockRetries times in all.
    bool addReviews(const QList<ReviewRecord> &reviews, const CountIncrements &increments);
    // The counts of every reviewed challenge (one row per challenge, however
    // many reviews are stored).
    std::optional<QHash<qint64, ReviewCounts>> reviewCounts();

    // SQLite: this connection leaves copying the log into the file to
    // checkpoint(), run by another connection, so that its commits never
    // wait for the disk syncs of a checkpoint. Nothing to do on MariaDB.
    bool leaveCheckpointsToOthers();
    // SQLite: copies the log into the file while writers go on; with
    // restart, then holds writers back for a moment, copies what came
    // meanwhile and lets the log start from its beginning again.
    bool checkpoint(bool restart);

    QString lastError() const { return m_lastError; }
    // For the whole process: how often the services moved to another node
    // of a cluster, and how many database connections they made.
    static quint64 nodeMoves();
    static quint64 connectionsMade();
    // Whether the last failure was that the database could not be reached.
    bool lastErrorIsUnavailable() const { return m_unavailable; }

private:
    enum class Sql {
        InsertQuestion, UpdateType, UpdateOnn, DeleteQuestion, SelectQuestions, SelectSwitchedOn,
        SelectSoft, UpsertSoft, InsertReview, CountReview, ReadCounts, Begin, Commit, Rollback,
    };
    bool isMariaDb() const { return m_location.kind == StoreLocation::Kind::MariaDb; }
    // rows: how many rows a multi-row statement takes.
    QString sqlText(Sql sql, int rows) const;
    bool connect(QString *error);
    static bool openWith(QSqlDatabase &db, const QStringList &setup, QString *error);
    static bool nodeIsReady(QSqlDatabase &db, QString *error);
    // The process moves from node from to node to (one line when it does).
    void moveOn(int from, int to, const QString &why);
    // This connection's node failed: the process goes on to the next one.
    void leaveNode(const QString &why);
    // Connected, or connected again after a lost connection.
    bool ensureOpen();
    // The prepared statement, made on first use of this connection.
    QSqlQuery *prepared(Sql sql, int rows = 1);
    bool exec(QSqlQuery *query);
    bool execText(const QString &sql);
    bool fail(const QSqlError &error);
    bool isConnectionLost(const QSqlError &error) const;
    void dropConnection();
    template<typename Op>
    auto retried(bool repeatable, Op op) -> decltype(op());
    bool storeReviews(const QList<ReviewRecord> &reviews, const CountIncrements &increments);
    // SQLite's own statement of the review transaction, prepared once.
    sqlite3_stmt *sqliteStatement(sqlite3 *handle, Sql sql, int rows);
    void finalizeSqliteStatements();
    bool storeReviewsInOneQuery(const QList<ReviewRecord> &reviews, const CountIncrements &increments);

    StoreLocation m_location;
    Purpose m_purpose = Purpose::Requests;
    int m_node = 0; // the node this connection is on
    QString m_connection;
    QString m_lastError;
    bool m_unavailable = false;
    bool m_open = false;
    quint64 m_connections = 0; // connections made so far
    bool m_lostDuringCall = false;
    bool m_commitFailed = false;
    bool m_refusedForLocks = false;
    QElapsedTimer m_lastAttempt;
    std::map<std::pair<Sql, int>, QSqlQuery> m_prepared;
    std::map<std::pair<Sql, int>, sqlite3_stmt *> m_sqliteStatements;
};

} // namespace VelmoServices
