#include "ServicesDatabase.h"

#include <QAtomicInt>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace VelmoServices {

namespace {
QAtomicInt connectionCounter;
}

ServicesDatabase::ServicesDatabase()
    : m_connection(QStringLiteral("velmo-services-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

ServicesDatabase::~ServicesDatabase()
{
    m_prepared.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool ServicesDatabase::open(const QString &dataDir, QString *error)
{
    if (!QDir().mkpath(dataDir)) {
        if (error)
            *error = QStringLiteral("cannot create the data folder %1").arg(dataDir);
        return false;
    }
    m_prepared.clear();
    QSqlDatabase db = QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false)
                                                           : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QDir(dataDir).filePath(QStringLiteral("velmo-services.sqlite")));
    // The soft command and other threads may write while this one does.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // Write-ahead logging: readers never wait for a writer, and a commit is
    // one append to the log. With synchronous=NORMAL a commit survives a
    // crash of the program; only a power loss may take the last few.
    QSqlQuery pragma(db);
    for (const char *sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (!pragma.exec(QString::fromLatin1(sql))) {
            if (error)
                *error = pragma.lastError().text();
            return false;
        }
    }
    return true;
}

bool ServicesDatabase::prepareTables(QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    const char *schema[] = {
        "CREATE TABLE IF NOT EXISTS ZIBFromUser ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " language TEXT NOT NULL, user TEXT NOT NULL, onn INTEGER NOT NULL,"
        " content TEXT NOT NULL, type TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS ZIBFromUser_by_writer ON ZIBFromUser (user, language)",
        "CREATE TABLE IF NOT EXISTS Soft_manager ("
        " app TEXT NOT NULL, version TEXT NOT NULL, platform INTEGER NOT NULL, soft INTEGER NOT NULL,"
        " PRIMARY KEY (app, version, platform))",
        // No AUTOINCREMENT: reviews are never deleted, and without it a
        // commit writes one page less. (Older data folders keep theirs.)
        "CREATE TABLE IF NOT EXISTS reviews ("
        " id INTEGER PRIMARY KEY, challenge_id INTEGER NOT NULL,"
        " verdict TEXT NOT NULL CHECK (verdict IN ('great', 'bad')), created_at TEXT NOT NULL)",
        // One row per reviewed challenge, raised by every review: a content
        // load reads these instead of counting the stored reviews.
        "CREATE TABLE IF NOT EXISTS review_counts ("
        " challenge_id INTEGER PRIMARY KEY, great INTEGER NOT NULL, bad INTEGER NOT NULL)",
        // A data folder from before the counts were kept: count once what is stored.
        "INSERT INTO review_counts (challenge_id, great, bad)"
        " SELECT challenge_id, SUM(verdict = 'great'), SUM(verdict = 'bad') FROM reviews"
        " WHERE NOT EXISTS (SELECT 1 FROM review_counts) GROUP BY challenge_id",
    };
    QSqlQuery q(db);
    for (const char *sql : schema) {
        if (!q.exec(QString::fromLatin1(sql))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

namespace {

// "(?, ?, ?), (?, ?, ?), …" for rows rows of three values.
QString threeValueRows(int rows)
{
    QStringList list;
    for (int i = 0; i < rows; ++i)
        list.append(QStringLiteral("(?, ?, ?)"));
    return list.join(QStringLiteral(", "));
}

} // namespace

QString ServicesDatabase::sqlText(Sql sql, int rows) const
{
    switch (sql) {
    case Sql::InsertQuestion:
        return QStringLiteral("INSERT INTO ZIBFromUser (language, user, onn, content, type) VALUES (?, ?, ?, ?, ?)");
    case Sql::UpdateType:
        return QStringLiteral("UPDATE ZIBFromUser SET type = ? WHERE id = ? AND user = ?");
    case Sql::UpdateOnn:
        return QStringLiteral("UPDATE ZIBFromUser SET onn = ? WHERE id = ? AND user = ?");
    case Sql::DeleteQuestion:
        return QStringLiteral("DELETE FROM ZIBFromUser WHERE id = ? AND user = ?");
    case Sql::SelectQuestions:
        return QStringLiteral("SELECT id, content, type, user, language, onn FROM ZIBFromUser"
                              " WHERE language = ? AND user = ? ORDER BY id");
    case Sql::SelectSwitchedOn:
        return QStringLiteral("SELECT id, content, type, user, language, onn FROM ZIBFromUser"
                              " WHERE language = ? AND user = ? AND onn = 1 ORDER BY RANDOM()");
    case Sql::SelectSoft:
        return QStringLiteral("SELECT soft FROM Soft_manager WHERE app = ? AND version = ? AND platform = ?");
    case Sql::UpsertSoft:
        return QStringLiteral("INSERT INTO Soft_manager (app, version, platform, soft) VALUES (?, ?, ?, ?)"
                              " ON CONFLICT (app, version, platform) DO UPDATE SET soft = excluded.soft");
    case Sql::InsertReview:
        return QStringLiteral("INSERT INTO reviews (challenge_id, verdict, created_at) VALUES ") + threeValueRows(rows);
    case Sql::CountReview:
        return QStringLiteral("INSERT INTO review_counts (challenge_id, great, bad) VALUES ") + threeValueRows(rows)
               + QStringLiteral(" ON CONFLICT (challenge_id) DO UPDATE"
                                " SET great = great + excluded.great, bad = bad + excluded.bad"
                                " RETURNING challenge_id, great, bad");
    case Sql::ReadCounts:
        return QStringLiteral("SELECT challenge_id, great, bad FROM review_counts");
    }
    return {};
}

QSqlQuery *ServicesDatabase::prepared(Sql sql, int rows)
{
    auto it = m_prepared.find({sql, rows});
    if (it != m_prepared.end())
        return &it->second;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(sqlText(sql, rows))) {
        m_lastError = query.lastError().text();
        return nullptr;
    }
    return &m_prepared.emplace(std::make_pair(sql, rows), std::move(query)).first->second;
}

bool ServicesDatabase::exec(QSqlQuery *query)
{
    if (!query)
        return false;
    if (query->exec())
        return true;
    m_lastError = query->lastError().text();
    query->finish();
    return false;
}

std::optional<qint64> ServicesDatabase::insertQuestion(const InsertQuestion &insert)
{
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
}

std::optional<int> ServicesDatabase::updateQuestion(const UpdateQuestion &update)
{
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
}

std::optional<int> ServicesDatabase::deleteQuestion(const DeleteQuestion &del)
{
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
}

std::optional<QList<QuestionRow>> ServicesDatabase::selectQuestions(const SelectQuestions &select)
{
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
}

std::optional<qint64> ServicesDatabase::softValue(const SelectSoft &select)
{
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
}

bool ServicesDatabase::setSoft(const QString &app, const QString &version, qint64 platform, qint64 value)
{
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
}

std::optional<QHash<qint64, ReviewCounts>> ServicesDatabase::addReviews(const QList<ReviewRecord> &reviews)
{
    QHash<qint64, ReviewCounts> added;
    for (const ReviewRecord &review : reviews) {
        ReviewCounts &c = added[review.challengeId];
        (review.great ? c.great : c.bad) += 1;
    }
    const QList<qint64> ids = added.keys();

    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return std::nullopt;
    }
    auto failed = [&] {
        db.rollback();
        return std::nullopt;
    };
    for (qsizetype from = 0; from < reviews.size(); from += kRowsPerStatement) {
        const int rows = int(qMin<qsizetype>(kRowsPerStatement, reviews.size() - from));
        QSqlQuery *insert = prepared(Sql::InsertReview, rows);
        if (!insert)
            return failed();
        for (int i = 0; i < rows; ++i) {
            const ReviewRecord &review = reviews[from + i];
            insert->bindValue(3 * i, review.challengeId);
            insert->bindValue(3 * i + 1, review.great ? QStringLiteral("great") : QStringLiteral("bad"));
            insert->bindValue(3 * i + 2, review.time);
        }
        if (!exec(insert))
            return failed();
        insert->finish();
    }
    // Each count is raised by the database itself, which answers the new counts.
    QHash<qint64, ReviewCounts> after;
    for (qsizetype from = 0; from < ids.size(); from += kRowsPerStatement) {
        const int rows = int(qMin<qsizetype>(kRowsPerStatement, ids.size() - from));
        QSqlQuery *count = prepared(Sql::CountReview, rows);
        if (!count)
            return failed();
        for (int i = 0; i < rows; ++i) {
            const qint64 id = ids[from + i];
            count->bindValue(3 * i, id);
            count->bindValue(3 * i + 1, added[id].great);
            count->bindValue(3 * i + 2, added[id].bad);
        }
        if (!exec(count))
            return failed();
        while (count->next())
            after.insert(count->value(0).toLongLong(), {count->value(1).toLongLong(), count->value(2).toLongLong()});
        count->finish();
    }
    if (!db.commit()) {
        m_lastError = db.lastError().text();
        return failed();
    }
    return after;
}

bool ServicesDatabase::leaveCheckpointsToOthers()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")))
        return true;
    m_lastError = q.lastError().text();
    return false;
}

bool ServicesDatabase::checkpoint()
{
    // The first pass copies and syncs while reviews go on being written; the
    // second only copies what came meanwhile, holding writers back for that
    // moment, and lets the log start from its beginning again.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    for (const char *sql : {"PRAGMA wal_checkpoint(PASSIVE)", "PRAGMA wal_checkpoint(RESTART)"}) {
        if (!q.exec(QString::fromLatin1(sql))) {
            m_lastError = q.lastError().text();
            return false;
        }
        q.finish();
    }
    return true;
}

std::optional<QHash<qint64, ReviewCounts>> ServicesDatabase::reviewCounts()
{
    QSqlQuery *q = prepared(Sql::ReadCounts);
    if (!exec(q))
        return std::nullopt;
    QHash<qint64, ReviewCounts> counts;
    while (q->next())
        counts.insert(q->value(0).toLongLong(), {q->value(1).toLongLong(), q->value(2).toLongLong()});
    q->finish();
    return counts;
}

} // namespace VelmoServices
