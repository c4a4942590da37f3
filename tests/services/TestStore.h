#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ServicesProcess;

// The stores the services' store tests run on, as one table:
//
//     void initTestCase_data() { TestStore::addRows(); }
//     void init() { QFETCH_GLOBAL(QString, store); … TestStore::skipReason(store) … }
//
// "SQLite" is the file in the program's data folder. "MariaDB" is a fresh
// database on the private server that scripts/test.sh starts (its address
// and password come in VELMO_TEST_MARIADB_URL and
// VELMO_TEST_MARIADB_PASSWORD); without that server the MariaDB rows are
// skipped, with the reason.
class TestStore
{
public:
    static void addRows();
    // Empty when the store can be used; otherwise why not.
    static QString skipReason(const QString &kind);

    // For MariaDB, makes a database of its own, removed again at the end.
    explicit TestStore(const QString &kind);
    ~TestStore();
    TestStore(const TestStore &) = delete;
    TestStore &operator=(const TestStore &) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    bool isMariaDb() const { return m_kind == QLatin1String("MariaDB"); }

    // The --database address of this store and its server's password.
    QString address() const;
    static QString password();
    // Points a services process at this store.
    void use(ServicesProcess &services) const;
    // A connection of the test itself to the store, to look at the tables
    // (services: the process whose data folder holds the SQLite file).
    QSqlDatabase connection(const ServicesProcess &services);
    // Every row of every table, in a fixed order, as text.
    QStringList dump(const ServicesProcess &services);

private:
    QString m_kind;
    QString m_database; // MariaDB
    QString m_connection;
    QString m_error;
};
