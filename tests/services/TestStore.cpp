#include "TestStore.h"

#include "ServicesProcess.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUrl>

namespace {

// Numbers both connection names and database names. The first MariaDB store takes 0 for
// test-store-0 and then 1 for its database name.
QAtomicInt storeCounter;

QString mariaDbBase()
{
    return qEnvironmentVariable("VELMO_TEST_MARIADB_URL");
}

QString mariaDbPassword()
{
    return qEnvironmentVariable("VELMO_TEST_MARIADB_PASSWORD");
}

// A connection to the test server without a database, to make and drop them.
QSqlDatabase serverConnection(const QString &name, const QString &database)
{
    const QUrl url(mariaDbBase());
    // Adding a connection under a name in use would replace the old one, so it is looked up first;
    // false keeps the lookup from opening it.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(url.host());
    db.setPort(url.port(3306));
    db.setUserName(url.userName());
    db.setPassword(mariaDbPassword());
    // An empty name connects without choosing a database, as needed before one exists. On an open
    // connection these settings take effect only when it is opened again.
    db.setDatabaseName(database);
    return db;
}

} // namespace

void TestStore::addRows()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("MariaDB") << QStringLiteral("MariaDB");
}

QString TestStore::skipReason(const QString &kind)
{
    if (kind != QLatin1String("MariaDB"))
        return {};
    const QString problem = qEnvironmentVariable("VELMO_TEST_MARIADB_PROBLEM");
    if (!problem.isEmpty())
        return QStringLiteral("MariaDB could not be started for the tests: ") + problem;
    if (mariaDbBase().isEmpty())
        return QStringLiteral("no MariaDB server for the tests: VELMO_TEST_MARIADB_URL is not set "
                              "(scripts/test.sh starts one)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        return QStringLiteral("Qt SQL's MySQL driver is missing (Debian package libqt6sql6-mysql)");
    return {};
}

TestStore::TestStore(const QString &kind)
    : m_kind(kind), m_connection(QStringLiteral("test-store-%1").arg(storeCounter.fetchAndAddRelaxed(1)))
{
    if (!isMariaDb())
        return;
    // The process id keeps test programs running side by side apart, the counter the stores within
    // one program, as in velmo_test_4242_1.
    m_database = QStringLiteral("velmo_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(storeCounter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase server = serverConnection(m_connection + QStringLiteral("-server"), QString());
        QSqlQuery q(server);
        if (!server.open() || !q.exec(QStringLiteral("CREATE DATABASE `%1`").arg(m_database)))
            m_error = QStringLiteral("cannot make the database %1: %2 %3")
                          .arg(m_database, server.lastError().text(), q.lastError().text());
        server.close();
    }
    // Done after the block above, because no handle or query may still use the connection when it
    // is removed.
    QSqlDatabase::removeDatabase(m_connection + QStringLiteral("-server"));
}

TestStore::~TestStore()
{
    // Handles a test got from connection() must be gone by now, or Qt warns that the connection is
    // still in use.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    // With an error set no database was made, so there is nothing to drop.
    if (!isMariaDb() || !m_error.isEmpty())
        return;
    {
        QSqlDatabase server = serverConnection(m_connection + QStringLiteral("-server"), QString());
        if (server.open())
            QSqlQuery(server).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_database));
        server.close();
    }
    QSqlDatabase::removeDatabase(m_connection + QStringLiteral("-server"));
}

QString TestStore::address() const
{
    return isMariaDb() ? mariaDbBase() + m_database : QString();
}

QString TestStore::password()
{
    return mariaDbPassword();
}

void TestStore::use(ServicesProcess &services) const
{
    if (isMariaDb())
        services.setDatabase(address(), password());
}

QSqlDatabase TestStore::connection(const ServicesProcess &services)
{
    if (isMariaDb())
        return serverConnection(m_connection, m_database);
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QDir(services.dataDir()).filePath(QStringLiteral("velmo-services.sqlite")));
    // Read-only, opening a missing file fails instead of creating an empty one.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db;
}

QStringList TestStore::dump(const ServicesProcess &services)
{
    QSqlDatabase db = connection(services);
    // The connection stays open for later calls. A failure comes back as a row, so a comparison
    // shows it.
    if (!db.isOpen() && !db.open())
        return {QStringLiteral("cannot open the store: ") + db.lastError().text()};
    QStringList rows;
    QSqlQuery tables(db);
    // SQLite's own tables, such as sqlite_sequence, are left out.
    tables.exec(isMariaDb() ? QStringLiteral("SELECT table_name FROM information_schema.tables"
                                             " WHERE table_schema = DATABASE() ORDER BY table_name")
                            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                             " AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    QStringList names;
    while (tables.next())
        names.append(tables.value(0).toString());
    for (const QString &table : std::as_const(names)) {
        rows.append(QStringLiteral("table ") + table);
        QSqlQuery q(db);
        // Both databases accept backticks around a name. A row of 101 and great becomes 101|great;
        // NULL gives an empty cell.
        q.exec(QStringLiteral("SELECT * FROM `%1` ORDER BY 1").arg(table));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells.append(q.value(i).toString());
            rows.append(cells.join(u'|'));
        }
    }
    return rows;
}
