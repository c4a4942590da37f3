#include "ServicesDatabase.h"

#include <QAtomicInt>
#include <QDateTime>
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
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QDir(dataDir).filePath(QStringLiteral("velmo-services.sqlite")));
    // The soft command may write while a server process reads the same file.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    const char *schema[] = {
        "CREATE TABLE IF NOT EXISTS ZIBFromUser ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " language TEXT NOT NULL, user TEXT NOT NULL, onn INTEGER NOT NULL,"
        " content TEXT NOT NULL, type TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS Soft_manager ("
        " app TEXT NOT NULL, version TEXT NOT NULL, platform INTEGER NOT NULL, soft INTEGER NOT NULL,"
        " PRIMARY KEY (app, version, platform))",
        "CREATE TABLE IF NOT EXISTS reviews ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, challenge_id INTEGER NOT NULL,"
        " verdict TEXT NOT NULL CHECK (verdict IN ('great', 'bad')), created_at TEXT NOT NULL)",
    };
    for (const char *sql : schema) {
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(sql))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

std::optional<qint64> ServicesDatabase::insertQuestion(const InsertQuestion &insert)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("INSERT INTO ZIBFromUser (language, user, onn, content, type) VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(insert.language);
    q.addBindValue(insert.user);
    q.addBindValue(insert.onn);
    q.addBindValue(insert.content);
    q.addBindValue(insert.type);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

std::optional<int> ServicesDatabase::updateQuestion(const UpdateQuestion &update)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    if (update.column == UpdateQuestion::Column::Type) {
        q.prepare(QStringLiteral("UPDATE ZIBFromUser SET type = ? WHERE id = ? AND user = ?"));
        q.addBindValue(update.value);
    } else {
        q.prepare(QStringLiteral("UPDATE ZIBFromUser SET onn = ? WHERE id = ? AND user = ?"));
        q.addBindValue(update.value.toInt());
    }
    q.addBindValue(update.id);
    q.addBindValue(update.user);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    return q.numRowsAffected();
}

std::optional<int> ServicesDatabase::deleteQuestion(const DeleteQuestion &del)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("DELETE FROM ZIBFromUser WHERE id = ? AND user = ?"));
    q.addBindValue(del.id);
    q.addBindValue(del.user);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    return q.numRowsAffected();
}

std::optional<QList<QuestionRow>> ServicesDatabase::selectQuestions(const SelectQuestions &select)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    q.prepare(select.onlySwitchedOnRandom
                  ? QStringLiteral("SELECT id, content, type, user, language, onn FROM ZIBFromUser"
                                   " WHERE language = ? AND user = ? AND onn = 1 ORDER BY RANDOM()")
                  : QStringLiteral("SELECT id, content, type, user, language, onn FROM ZIBFromUser"
                                   " WHERE language = ? AND user = ? ORDER BY id"));
    q.addBindValue(select.language);
    q.addBindValue(select.user);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    QList<QuestionRow> rows;
    while (q.next()) {
        QuestionRow row;
        row.id = q.value(0).toLongLong();
        row.content = q.value(1).toString();
        row.type = q.value(2).toString();
        row.user = q.value(3).toString();
        row.language = q.value(4).toString();
        row.onn = q.value(5).toInt();
        rows.append(row);
    }
    return rows;
}

std::optional<qint64> ServicesDatabase::softValue(const SelectSoft &select)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("SELECT soft FROM Soft_manager WHERE app = ? AND version = ? AND platform = ?"));
    q.addBindValue(select.app);
    q.addBindValue(select.version);
    q.addBindValue(select.platform);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    return q.next() ? q.value(0).toLongLong() : 0;
}

bool ServicesDatabase::setSoft(const QString &app, const QString &version, qint64 platform, qint64 value)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("INSERT INTO Soft_manager (app, version, platform, soft) VALUES (?, ?, ?, ?)"
                             " ON CONFLICT (app, version, platform) DO UPDATE SET soft = excluded.soft"));
    q.addBindValue(app);
    q.addBindValue(version);
    q.addBindValue(platform);
    q.addBindValue(value);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    return true;
}

bool ServicesDatabase::addReview(qint64 challengeId, const QString &verdict)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("INSERT INTO reviews (challenge_id, verdict, created_at) VALUES (?, ?, ?)"));
    q.addBindValue(challengeId);
    q.addBindValue(verdict);
    q.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        return false;
    }
    return true;
}

std::optional<QHash<qint64, ReviewCounts>> ServicesDatabase::reviewCounts()
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT challenge_id, verdict, COUNT(*) FROM reviews GROUP BY challenge_id, verdict"))) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    QHash<qint64, ReviewCounts> counts;
    while (q.next()) {
        ReviewCounts &c = counts[q.value(0).toLongLong()];
        if (q.value(1).toString() == u"great")
            c.great = q.value(2).toInt();
        else
            c.bad = q.value(2).toInt();
    }
    return counts;
}

} // namespace VelmoServices
