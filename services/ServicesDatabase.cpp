#include "ServicesDatabase.h"

#include "ServicesLog.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>

#include <sqlite3.h>

namespace VelmoServices {

namespace {

QAtomicInt connectionCounter;

// Qt's MySQL driver counts its instances in a plain int and ends the client
// library when the count drops to zero, so drivers are made and removed one
// at a time.
QMutex driverMutex;

// One line when the database is lost and one when it is back, for the whole
// process, however many connections find out.
std::atomic<bool> outageReported{false};
std::atomic<bool> everConnected{false};

// The node of the cluster the process uses now (an index into the
// location's nodes), and how often it moved and connected.
std::atomic<int> preferredNode{0};
std::atomic<quint64> moves{0};
std::atomic<quint64> reconnections{0};

void reportOutage(const StoreLocation &location, const QString &why)
{
    // Before the first connection, the caller says why the start failed.
    if (everConnected && !outageReported.exchange(true))
        qCWarning(lcDatabase).noquote() << "database " + location.describe() + " is unavailable (" + why
                                               + "); requests that need it are answered 503 until it is back";
}

void reportBack(const StoreLocation &location)
{
    if (outageReported.exchange(false))
        qCInfo(lcDatabase).noquote() << "database " + location.describe() + " is back";
}

// "(?, ?, ?), (?, ?, ?), …" for rows rows of three values.
QString threeValueRows(int rows)
{
    QStringList list;
    for (int i = 0; i < rows; ++i)
        list.append(QStringLiteral("(?, ?, ?)"));
    return list.join(QStringLiteral(", "));
}

// The MySQL client's error numbers for a connection that is gone or cannot
// be made; the statement that met them did not run or its outcome is unknown.
bool isConnectionErrorCode(const QString &code)
{
    static const QStringList codes{
        QStringLiteral("2002"), // CR_CONNECTION_ERROR
        QStringLiteral("2003"), // CR_CONN_HOST_ERROR
        QStringLiteral("2006"), // CR_SERVER_GONE_ERROR
        QStringLiteral("2013"), // CR_SERVER_LOST
        QStringLiteral("2055"), // CR_SERVER_LOST_EXTENDED
        QStringLiteral("1053"), // ER_SERVER_SHUTDOWN
        QStringLiteral("1927"), // ER_CONNECTION_KILLED
        QStringLiteral("4031"), // ER_CLIENT_INTERACTION_TIMEOUT
        QStringLiteral("1047"), // ER_UNKNOWN_COM_ERROR: a Galera node that is not synced
    };
    return codes.contains(code);
}

// Tries of the writer's busy handler, 50 µs apart: the same 5 s as the
// other connections' busy time-out.
constexpr int kBusyTries = 100000;

// A transaction the server refused for its locks: a deadlock (rolled back
// whole) or a lock wait that timed out (only the statement rolled back).
bool isLockRefusal(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("1213") // ER_LOCK_DEADLOCK
           || code == QLatin1String("1205"); // ER_LOCK_WAIT_TIMEOUT
}

} // namespace

quint64 ServicesDatabase::nodeMoves()
{
    return moves.load(std::memory_order_relaxed);
}

quint64 ServicesDatabase::connectionsMade()
{
    return reconnections.load(std::memory_order_relaxed);
}

ServicesDatabase::ServicesDatabase()
    : m_connection(QStringLiteral("velmo-services-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

ServicesDatabase::~ServicesDatabase()
{
    dropConnection();
    QMutexLocker lock(&driverMutex);
    QSqlDatabase::removeDatabase(m_connection);
}

bool ServicesDatabase::open(const StoreLocation &location, QString *error, Purpose purpose)
{
    m_location = location;
    m_purpose = purpose;
    m_lastAttempt.invalidate();
    if (ensureOpen())
        return true;
    if (error)
        *error = m_lastError;
    return false;
}

bool ServicesDatabase::connect(QString *error)
{
    m_prepared.clear();
    finalizeSqliteStatements();
    m_open = false;
    QSqlDatabase db;
    if (QSqlDatabase::contains(m_connection)) {
        db = QSqlDatabase::database(m_connection, false);
        db.close();
    } else {
        QMutexLocker lock(&driverMutex);
        db = QSqlDatabase::addDatabase(isMariaDb() ? QStringLiteral("QMYSQL") : QStringLiteral("QSQLITE"), m_connection);
    }
    if (!db.isValid()) {
        *error = isMariaDb() ? QStringLiteral("Qt SQL's MySQL driver is missing (Debian package libqt6sql6-mysql)")
                             : QStringLiteral("Qt SQL's SQLite driver is missing (Debian package libqt6sql6-sqlite)");
        return false;
    }
    if (!isMariaDb()) {
        const QString folder = QFileInfo(m_location.path).absolutePath();
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot create the data folder %1").arg(folder);
            return false;
        }
        db.setDatabaseName(m_location.path);
        // The soft command and other threads may write while this one does.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        // Write-ahead logging: readers never wait for a writer, and a commit
        // is one append to the log. With synchronous=NORMAL a commit survives
        // a crash of the program; only a power loss may take the last few.
        if (!openWith(db, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL")},
                      error))
            return false;
        m_open = true;
        ++m_connections;
        everConnected = true;
        return true;
    }

    db.setUserName(m_location.user);
    db.setPassword(m_location.password);
    db.setDatabaseName(m_location.name);
    // Time limits, so that a server that stops answering cannot hold a
    // thread for long; UPDATE counts the rows it matched, as SQLite does.
    // (Qt's driver always allows several statements in one query; only the
    // review writer sends such queries, of its own text.)
    db.setConnectOptions(
        QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=30;MYSQL_OPT_WRITE_TIMEOUT=30;CLIENT_FOUND_ROWS"));
    QStringList setup{QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'")};
    if (m_purpose == Purpose::ReviewWriter)
        setup << QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
    // Every connection of the process starts at the node the process uses
    // now and goes on to the next ones when it cannot be used.
    const int count = int(m_location.nodes.size());
    const int first = preferredNode.load() % count;
    QStringList reasons;
    for (int k = 0; k < count; ++k) {
        const int index = (first + k) % count;
        const StoreLocation::Node &node = m_location.nodes[index];
        db.setHostName(node.host);
        db.setPort(node.port);
        QString why;
        if (openWith(db, setup, &why) && nodeIsReady(db, &why)) {
            m_node = index;
            if (index != first)
                moveOn(first, index, reasons.last());
            m_open = true;
            ++m_connections;
            reconnections.fetch_add(1, std::memory_order_relaxed);
            everConnected = true;
            return true;
        }
        db.close();
        reasons.append(count > 1 ? node.describe() + QStringLiteral(": ") + why : why);
    }
    *error = count > 1 ? reasons.join(QStringLiteral("; ")) : m_location.describe() + QStringLiteral(": ") + reasons.first();
    return false;
}

bool ServicesDatabase::openWith(QSqlDatabase &db, const QStringList &setup, QString *error)
{
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    for (const QString &sql : setup) {
        if (!q.exec(sql)) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool ServicesDatabase::nodeIsReady(QSqlDatabase &db, QString *error)
{
    // A Galera node serves only once it is synced with the cluster; a
    // server without Galera always is.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT @@wsrep_on")) || !q.next()) {
        *error = q.lastError().text();
        return false;
    }
    if (q.value(0).toInt() == 0)
        return true;
    if (!q.exec(QStringLiteral("SHOW STATUS LIKE 'wsrep_local_state_comment'")) || !q.next()) {
        *error = q.lastError().text();
        return false;
    }
    const QString state = q.value(1).toString();
    if (state != QLatin1String("Synced")) {
        *error = QStringLiteral("the node is not synced with its cluster (%1)").arg(state);
        return false;
    }
    // Reads wait until this node has applied what the cluster committed
    // before them, so a question written through another node is seen.
    if (!q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"))) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

void ServicesDatabase::moveOn(int from, int to, const QString &why)
{
    // One line per move of the whole process, however many connections
    // find out.
    if (!preferredNode.compare_exchange_strong(from, to))
        return;
    moves.fetch_add(1, std::memory_order_relaxed);
    qCWarning(lcDatabase).noquote() << "database node " + m_location.nodes[from].describe() + " failed (" + why
                                           + "); using " + m_location.nodes[to].describe();
}

void ServicesDatabase::leaveNode(const QString &why)
{
    const int count = int(m_location.nodes.size());
    if (count > 1)
        moveOn(m_node, (m_node + 1) % count, why);
}

bool ServicesDatabase::ensureOpen()
{
    m_unavailable = false;
    if (m_open)
        return true;
    // Each connection tries again at most every few hundred milliseconds;
    // calls in between fail at once with the last reason.
    if (m_lastAttempt.isValid() && m_lastAttempt.elapsed() < kReconnectIntervalMs) {
        m_unavailable = true;
        return false;
    }
    m_lastAttempt.start();
    QString error;
    if (!connect(&error)) {
        m_lastError = error;
        m_unavailable = true;
        return false;
    }
    reportBack(m_location);
    return true;
}

bool ServicesDatabase::isConnectionLost(const QSqlError &error) const
{
    if (!isMariaDb())
        return false;
    return error.type() == QSqlError::ConnectionError || isConnectionErrorCode(error.nativeErrorCode());
}

void ServicesDatabase::dropConnection()
{
    // Closed first: the statements of a closed connection are let go quietly.
    // Statements go before the connection: SQLite does not close a
    // connection that still has some.
    m_prepared.clear();
    finalizeSqliteStatements();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isValid())
        db.close();
    if (m_open)
        m_lostDuringCall = true;
    m_open = false;
}

template<typename Op>
auto ServicesDatabase::retried(bool repeatable, Op op) -> decltype(op())
{
    m_lostDuringCall = false;
    auto result = op();
    if (!result && repeatable && m_lostDuringCall) {
        // The connection this call began on was lost: once more on a new one,
        // at once, for calls that do nothing twice when run twice.
        m_lastAttempt.invalidate();
        m_lostDuringCall = false;
        result = op();
    }
    if (!result && m_unavailable)
        reportOutage(m_location, m_lastError);
    return result;
}

bool ServicesDatabase::fail(const QSqlError &error)
{
    m_lastError = error.text();
    m_refusedForLocks = isLockRefusal(error);
    m_unavailable = isConnectionLost(error);
    if (m_unavailable) {
        // The next connection goes to the next node of a cluster first.
        leaveNode(m_lastError);
        dropConnection();
    }
    return false;
}

bool ServicesDatabase::execText(const QString &sql)
{
    if (!ensureOpen())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql))
        return true;
    const QSqlError error = q.lastError();
    q.finish();
    return fail(error);
}

bool ServicesDatabase::prepareTables(QString *error)
{
    const QStringList sqlite{
        QStringLiteral("CREATE TABLE IF NOT EXISTS ZIBFromUser ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " language TEXT NOT NULL, user TEXT NOT NULL, onn INTEGER NOT NULL,"
                       " content TEXT NOT NULL, type TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ZIBFromUser_by_writer ON ZIBFromUser (user, language)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS Soft_manager ("
                       " app TEXT NOT NULL, version TEXT NOT NULL, platform INTEGER NOT NULL, soft INTEGER NOT NULL,"
                       " PRIMARY KEY (app, version, platform))"),
        // No AUTOINCREMENT: reviews are never deleted, and without it a
        // commit writes one page less. (Older data folders keep theirs.)
        QStringLiteral("CREATE TABLE IF NOT EXISTS reviews ("
                       " id INTEGER PRIMARY KEY, challenge_id INTEGER NOT NULL,"
                       " verdict TEXT NOT NULL CHECK (verdict IN ('great', 'bad')), created_at TEXT NOT NULL)"),
        // One row per reviewed challenge, raised by every review: a content
        // load reads these instead of counting the stored reviews.
        QStringLiteral("CREATE TABLE IF NOT EXISTS review_counts ("
                       " challenge_id INTEGER PRIMARY KEY, great INTEGER NOT NULL, bad INTEGER NOT NULL)"),
        // A data folder from before the counts were kept: count once what is stored.
        QStringLiteral("INSERT INTO review_counts (challenge_id, great, bad)"
                       " SELECT challenge_id, SUM(verdict = 'great'), SUM(verdict = 'bad') FROM reviews"
                       " WHERE NOT EXISTS (SELECT 1 FROM review_counts) GROUP BY challenge_id"),
    };
    // Binary comparison without trailing-blank padding, as SQLite compares
    // text: a writer's id and a language match only when they are the same.
    const QString table = QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_nopad_bin");
    const QStringList mariaDb{
        QStringLiteral("CREATE TABLE IF NOT EXISTS ZIBFromUser ("
                       " id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY,"
                       " `language` TEXT NOT NULL, `user` TEXT NOT NULL, onn INT NOT NULL,"
                       " content MEDIUMTEXT NOT NULL, `type` TEXT NOT NULL,"
                       " KEY ZIBFromUser_by_writer (`user`(40), `language`(40)))")
            + table,
        QStringLiteral("CREATE TABLE IF NOT EXISTS Soft_manager ("
                       " app VARCHAR(255) NOT NULL, version VARCHAR(255) NOT NULL, platform BIGINT NOT NULL,"
                       " soft BIGINT NOT NULL, PRIMARY KEY (app, version, platform))")
            + table,
        QStringLiteral("CREATE TABLE IF NOT EXISTS reviews ("
                       " id BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY, challenge_id BIGINT NOT NULL,"
                       " verdict VARCHAR(5) NOT NULL CHECK (verdict IN ('great', 'bad')), created_at VARCHAR(32) NOT NULL)")
            + table,
        QStringLiteral("CREATE TABLE IF NOT EXISTS review_counts ("
                       " challenge_id BIGINT NOT NULL PRIMARY KEY, great BIGINT NOT NULL, bad BIGINT NOT NULL)")
            + table,
    };
    for (const QString &sql : isMariaDb() ? mariaDb : sqlite) {
        if (!execText(sql)) {
            if (error)
                *error = m_lastError;
            return false;
        }
    }
    return true;
}

QString ServicesDatabase::sqlText(Sql sql, int rows) const
{
    // Backquoted names are read alike by SQLite and MariaDB.
    switch (sql) {
    case Sql::InsertQuestion:
        return QStringLiteral(
            "INSERT INTO ZIBFromUser (`language`, `user`, onn, content, `type`) VALUES (?, ?, ?, ?, ?)");
    case Sql::UpdateType:
        return QStringLiteral("UPDATE ZIBFromUser SET `type` = ? WHERE id = ? AND `user` = ?");
    case Sql::UpdateOnn:
        return QStringLiteral("UPDATE ZIBFromUser SET onn = ? WHERE id = ? AND `user` = ?");
    case Sql::DeleteQuestion:
        return QStringLiteral("DELETE FROM ZIBFromUser WHERE id = ? AND `user` = ?");
    case Sql::SelectQuestions:
        return QStringLiteral("SELECT id, content, `type`, `user`, `language`, onn FROM ZIBFromUser"
                              " WHERE `language` = ? AND `user` = ? ORDER BY id");
    case Sql::SelectSwitchedOn:
        return QStringLiteral("SELECT id, content, `type`, `user`, `language`, onn FROM ZIBFromUser"
                              " WHERE `language` = ? AND `user` = ? AND onn = 1 ORDER BY ")
               + (isMariaDb() ? QStringLiteral("RAND()") : QStringLiteral("RANDOM()"));
    case Sql::SelectSoft:
        return QStringLiteral("SELECT soft FROM Soft_manager WHERE app = ? AND version = ? AND platform = ?");
    case Sql::UpsertSoft:
        return QStringLiteral("INSERT INTO Soft_manager (app, version, platform, soft) VALUES (?, ?, ?, ?)")
               + (isMariaDb() ? QStringLiteral(" ON DUPLICATE KEY UPDATE soft = VALUES(soft)")
                              : QStringLiteral(" ON CONFLICT (app, version, platform) DO UPDATE SET soft = excluded.soft"));
    case Sql::InsertReview:
        return QStringLiteral("INSERT INTO reviews (challenge_id, verdict, created_at) VALUES ") + threeValueRows(rows);
    case Sql::CountReview:
        // SQLite only: MariaDB's review transaction is one query of its own.
        return QStringLiteral("INSERT INTO review_counts (challenge_id, great, bad) VALUES ") + threeValueRows(rows)
               + QStringLiteral(" ON CONFLICT (challenge_id) DO UPDATE"
                                " SET great = great + excluded.great, bad = bad + excluded.bad");
    case Sql::ReadCounts:
        return QStringLiteral("SELECT challenge_id, great, bad FROM review_counts");
    case Sql::Begin:
        // The write lock from the start: a transaction that only later
        // wants to write could meet another writer and fail at once.
        return QStringLiteral("BEGIN IMMEDIATE");
    case Sql::Commit:
        return QStringLiteral("COMMIT");
    case Sql::Rollback:
        return QStringLiteral("ROLLBACK");
    }
    return {};
}

QSqlQuery *ServicesDatabase::prepared(Sql sql, int rows)
{
    if (!ensureOpen())
        return nullptr;
    auto it = m_prepared.find({sql, rows});
    if (it != m_prepared.end())
        return &it->second;
    // A connection that was lost meanwhile fails here, before anything ran:
    // connect again once and prepare anew.
    for (int attempt = 0;; ++attempt) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        if (query.prepare(sqlText(sql, rows)))
            return &m_prepared.emplace(std::make_pair(sql, rows), std::move(query)).first->second;
        const QSqlError error = query.lastError();
        if (attempt == 0 && isConnectionLost(error)) {
            dropConnection();
            m_lastAttempt.invalidate();
            if (ensureOpen())
                continue;
            return nullptr;
        }
        fail(error);
        return nullptr;
    }
}

bool ServicesDatabase::exec(QSqlQuery *query)
{
    if (!query)
        return false;
    if (query->exec())
        return true;
    const QSqlError error = query->lastError();
    query->finish();
    return fail(error);
}

std::optional<qint64> ServicesDatabase::insertQuestion(const InsertQuestion &insert)
{
    return retried(false, [&]() -> std::optional<qint64> {
        QSqlQuery *q = prepared(Sql::InsertQuestion);
        if (!q)
            return std::nullopt;
        q->bindValue(0, insert.language);
        q->bindValue(1, insert.user);
        q->bindValue(2, insert.onn);
        q->bindValue(3, insert.content);
        q->bindValue(4, insert.type);
        if (!exec(q))
            return std::nullopt;
        const qint64 id = q->lastInsertId().toLongLong();
        q->finish();
        return id;
    });
}

std::optional<int> ServicesDatabase::updateQuestion(const UpdateQuestion &update)
{
    return retried(true, [&]() -> std::optional<int> {
        const bool type = update.column == UpdateQuestion::Column::Type;
        QSqlQuery *q = prepared(type ? Sql::UpdateType : Sql::UpdateOnn);
        if (!q)
            return std::nullopt;
        q->bindValue(0, type ? QVariant(update.value) : QVariant(update.value.toInt()));
        q->bindValue(1, update.id);
        q->bindValue(2, update.user);
        if (!exec(q))
            return std::nullopt;
        const int rows = q->numRowsAffected();
        q->finish();
        return rows;
    });
}

std::optional<int> ServicesDatabase::deleteQuestion(const DeleteQuestion &del)
{
    return retried(false, [&]() -> std::optional<int> {
        QSqlQuery *q = prepared(Sql::DeleteQuestion);
        if (!q)
            return std::nullopt;
        q->bindValue(0, del.id);
        q->bindValue(1, del.user);
        if (!exec(q))
            return std::nullopt;
        const int rows = q->numRowsAffected();
        q->finish();
        return rows;
    });
}

std::optional<QList<QuestionRow>> ServicesDatabase::selectQuestions(const SelectQuestions &select)
{
    return retried(true, [&]() -> std::optional<QList<QuestionRow>> {
        QSqlQuery *q = prepared(select.onlySwitchedOnRandom ? Sql::SelectSwitchedOn : Sql::SelectQuestions);
        if (!q)
            return std::nullopt;
        q->bindValue(0, select.language);
        q->bindValue(1, select.user);
        if (!exec(q))
            return std::nullopt;
        QList<QuestionRow> rows;
        while (q->next()) {
            QuestionRow row;
            row.id = q->value(0).toLongLong();
            row.content = q->value(1).toString();
            row.type = q->value(2).toString();
            row.user = q->value(3).toString();
            row.language = q->value(4).toString();
            row.onn = q->value(5).toInt();
            rows.append(row);
        }
        q->finish();
        return rows;
    });
}

std::optional<qint64> ServicesDatabase::softValue(const SelectSoft &select)
{
    return retried(true, [&]() -> std::optional<qint64> {
        QSqlQuery *q = prepared(Sql::SelectSoft);
        if (!q)
            return std::nullopt;
        q->bindValue(0, select.app);
        q->bindValue(1, select.version);
        q->bindValue(2, select.platform);
        if (!exec(q))
            return std::nullopt;
        const qint64 value = q->next() ? q->value(0).toLongLong() : 0;
        q->finish();
        return value;
    });
}

bool ServicesDatabase::setSoft(const QString &app, const QString &version, qint64 platform, qint64 value)
{
    return retried(true, [&]() -> bool {
        QSqlQuery *q = prepared(Sql::UpsertSoft);
        if (!q)
            return false;
        q->bindValue(0, app);
        q->bindValue(1, version);
        q->bindValue(2, platform);
        q->bindValue(3, value);
        if (!exec(q))
            return false;
        q->finish();
        return true;
    });
}

CountIncrements countIncrements(const QList<ReviewRecord> &reviews)
{
    std::map<qint64, ReviewCounts> byId;
    for (const ReviewRecord &review : reviews)
        (review.great ? byId[review.challengeId].great : byId[review.challengeId].bad) += 1;
    return CountIncrements(byId.cbegin(), byId.cend());
}

bool ServicesDatabase::addReviews(const QList<ReviewRecord> &reviews, const CountIncrements &increments)
{
    // A transaction whose connection was lost before its commit stored
    // nothing and may run again; one lost at the commit may have been stored.
    bool movedForRefusals = false;
    for (int attempt = 0;; ++attempt) {
        m_commitFailed = false;
        m_refusedForLocks = false;
        const bool stored = retried(true, [&] {
            if (m_commitFailed)
                return false;
            return isMariaDb() ? storeReviewsInOneQuery(reviews, increments) : storeReviews(reviews, increments);
        });
        // The database rolled the whole transaction back (a deadlock, or on
        // a cluster a conflict with another node's commit) or gave up
        // waiting for a lock (rolled back here): nothing of it is stored,
        // and it runs again, after a short pause that grows with each try.
        if (stored || !m_refusedForLocks)
            return stored;
        if (attempt + 1 < kLockRetries) {
            QThread::usleep(kLockRetryPauseUs << attempt);
            continue;
        }
        // Refused on every try: once more on the next node of a cluster,
        // then the database counts as unavailable.
        if (m_location.nodes.size() < 2 || movedForRefusals)
            break;
        movedForRefusals = true;
        leaveNode(QStringLiteral("it refused a review transaction %1 times: %2").arg(kLockRetries).arg(m_lastError));
        dropConnection();
        m_lastAttempt.invalidate();
        attempt = kLockRetries - 2;
    }
    if (movedForRefusals)
        m_unavailable = true;
    return false;
}

bool ServicesDatabase::storeReviewsInOneQuery(const QList<ReviewRecord> &reviews, const CountIncrements &increments)
{
    if (!ensureOpen())
        return false;
    // Begin, both statements and the commit go in one query, so a batch costs
    // one round trip. The values are this program's own (whole numbers, one
    // of two verdicts, the writer's clock as ISO 8601), never a client's text.
    QString sql;
    sql.reserve(96 + reviews.size() * 48 + increments.size() * 32);
    sql += QLatin1String("START TRANSACTION;INSERT INTO reviews (challenge_id, verdict, created_at) VALUES ");
    for (qsizetype i = 0; i < reviews.size(); ++i) {
        const ReviewRecord &review = reviews[i];
        sql += (i ? QLatin1String(",(") : QLatin1String("(")) + QString::number(review.challengeId)
               + (review.great ? QLatin1String(",'great','") : QLatin1String(",'bad','")) + review.time
               + QLatin1String("')");
    }
    sql += QLatin1String(";INSERT INTO review_counts (challenge_id, great, bad) VALUES ");
    for (qsizetype i = 0; i < increments.size(); ++i) {
        const auto &[id, added] = increments[i];
        sql += (i ? QLatin1String(",(") : QLatin1String("(")) + QString::number(id) + u',' + QString::number(added.great)
               + u',' + QString::number(added.bad) + u')';
    }
    sql += QLatin1String(" ON DUPLICATE KEY UPDATE great = great + VALUES(great), bad = bad + VALUES(bad);COMMIT");

    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // The server runs the statements in order and stops at the first that
    // fails; each one's outcome is a result of its own.
    constexpr int kStatements = 4;
    int done = query.exec(sql) ? 1 : 0;
    while (done > 0 && done < kStatements && query.nextResult())
        ++done;
    if (done == kStatements)
        return true;
    QSqlError error = query.lastError();
    if (!error.isValid())
        error = QSqlError(QStringLiteral("the review transaction ended after %1 of its statements").arg(done),
                          QString(), QSqlError::StatementError);
    query.finish();
    // The server has all four statements at once and may have run them all
    // before the connection was lost under any of their results: the
    // outcome is unknown then, and the transaction does not run again.
    if (isConnectionLost(error))
        m_commitFailed = true;
    fail(error);
    // A failed statement leaves its transaction open (a deadlock has
    // already rolled it back; a lock wait only the statement).
    if (m_open && done > 0) {
        QSqlQuery rollback(db);
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    return false;
}

sqlite3_stmt *ServicesDatabase::sqliteStatement(sqlite3 *handle, Sql sql, int rows)
{
    auto it = m_sqliteStatements.find({sql, rows});
    if (it != m_sqliteStatements.end())
        return it->second;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sqlText(sql, rows).toUtf8();
    if (sqlite3_prepare_v3(handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    m_sqliteStatements.emplace(std::make_pair(sql, rows), statement);
    return statement;
}

void ServicesDatabase::finalizeSqliteStatements()
{
    for (const auto &[key, statement] : m_sqliteStatements)
        sqlite3_finalize(statement);
    m_sqliteStatements.clear();
}

bool ServicesDatabase::storeReviews(const QList<ReviewRecord> &reviews, const CountIncrements &increments)
{
    // SQLite through its own interface: Qt SQL's binding of a value costs
    // more than SQLite's whole insert of its row.
    if (!ensureOpen())
        return false;
    const QVariant handleValue = QSqlDatabase::database(m_connection, false).driver()->handle();
    sqlite3 *handle = qstrcmp(handleValue.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3 *const *>(handleValue.constData())
                          : nullptr;
    auto failed = [&](bool rollback) {
        m_lastError = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("no SQLite connection");
        m_unavailable = false;
        if (sqlite3_stmt *undo = rollback ? sqliteStatement(handle, Sql::Rollback, 1) : nullptr) {
            sqlite3_step(undo);
            sqlite3_reset(undo);
        }
        return false;
    };
    if (!handle)
        return failed(false);
    auto run = [](sqlite3_stmt *statement) {
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result == SQLITE_DONE;
    };
    sqlite3_stmt *begin = sqliteStatement(handle, Sql::Begin, 1);
    if (!begin || !run(begin))
        return failed(false);
    for (qsizetype from = 0; from < reviews.size(); from += kRowsPerStatement) {
        const int rows = int(qMin<qsizetype>(kRowsPerStatement, reviews.size() - from));
        sqlite3_stmt *insert = sqliteStatement(handle, Sql::InsertReview, rows);
        if (!insert)
            return failed(true);
        for (int i = 0; i < rows; ++i) {
            const ReviewRecord &review = reviews[from + i];
            const QByteArray time = review.time.toLatin1();
            sqlite3_bind_int64(insert, 3 * i + 1, review.challengeId);
            sqlite3_bind_text(insert, 3 * i + 2, review.great ? "great" : "bad", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3 * i + 3, time.constData(), int(time.size()), SQLITE_TRANSIENT);
        }
        if (!run(insert))
            return failed(true);
    }
    // Each count is raised by the database itself, row by row in ascending
    // id order.
    for (qsizetype from = 0; from < increments.size(); from += kRowsPerStatement) {
        const int rows = int(qMin<qsizetype>(kRowsPerStatement, increments.size() - from));
        sqlite3_stmt *count = sqliteStatement(handle, Sql::CountReview, rows);
        if (!count)
            return failed(true);
        for (int i = 0; i < rows; ++i) {
            const auto &[id, added] = increments[from + i];
            sqlite3_bind_int64(count, 3 * i + 1, id);
            sqlite3_bind_int64(count, 3 * i + 2, added.great);
            sqlite3_bind_int64(count, 3 * i + 3, added.bad);
        }
        if (!run(count))
            return failed(true);
    }
    sqlite3_stmt *commit = sqliteStatement(handle, Sql::Commit, 1);
    if (!commit || !run(commit))
        return failed(true);
    return true;
}

bool ServicesDatabase::leaveCheckpointsToOthers()
{
    if (isMariaDb())
        return true;
    if (!execText(QStringLiteral("PRAGMA wal_autocheckpoint=0")))
        return false;
    // A checkpoint holds writers back for a moment at its end. SQLite's own
    // busy handler sleeps 1, 2, 5, 10 ms … between tries, so a moment of
    // 2 ms would hold reviews for 8; this one looks again every 50 µs.
    const QVariant handle = QSqlDatabase::database(m_connection, false).driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return true;
    sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    if (sqlite)
        sqlite3_busy_handler(sqlite, [](void *, int tries) { return tries < kBusyTries ? (QThread::usleep(50), 1) : 0; },
                             nullptr);
    return true;
}

bool ServicesDatabase::checkpoint(bool restart)
{
    return isMariaDb()
           || (execText(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"))
               && (!restart || execText(QStringLiteral("PRAGMA wal_checkpoint(RESTART)"))));
}

std::optional<QHash<qint64, ReviewCounts>> ServicesDatabase::reviewCounts()
{
    return retried(true, [&]() -> std::optional<QHash<qint64, ReviewCounts>> {
        QSqlQuery *q = prepared(Sql::ReadCounts);
        if (!exec(q))
            return std::nullopt;
        QHash<qint64, ReviewCounts> counts;
        while (q->next())
            counts.insert(q->value(0).toLongLong(), {q->value(1).toLongLong(), q->value(2).toLongLong()});
        q->finish();
        return counts;
    });
}

} // namespace VelmoServices
