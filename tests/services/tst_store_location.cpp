// The --database address of velmo-services: the forms it takes, and the
// password that never travels in it.

#include "StoreLocation.h"

#include <QTest>

using namespace VelmoServices;

class TestStoreLocation : public QObject
{
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void refuses_data();
    void refuses();
    void passwordComesFromTheEnvironmentOnly();
};

void TestStoreLocation::accepts_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("described");
    QTest::newRow("SQLite file") << "sqlite:/var/lib/velmo/store.sqlite" << "sqlite:/var/lib/velmo/store.sqlite";
    QTest::newRow("MariaDB with port") << "mysql://velmo@127.0.0.1:3307/velmo" << "mysql://velmo@127.0.0.1:3307/velmo";
    QTest::newRow("MariaDB, default port") << "mysql://velmo@db.example.org/velmo_2" << "mysql://velmo@db.example.org:3306/velmo_2";
    QTest::newRow("nodes of a cluster") << "mysql://velmo@127.0.0.1:3307,127.0.0.1:3308,db3.example.org/velmo"
                                        << "mysql://velmo@127.0.0.1:3307,127.0.0.1:3308,db3.example.org:3306/velmo";
    QTest::newRow("IPv6 node") << "mysql://velmo@[::1]:3307,127.0.0.1/velmo" << "mysql://velmo@[::1]:3307,127.0.0.1:3306/velmo";
}

void TestStoreLocation::accepts()
{
    QFETCH(QString, address);
    QFETCH(QString, described);
    QString error;
    const auto location = StoreLocation::parse(address, &error);
    QVERIFY2(location.has_value(), qPrintable(error));
    QCOMPARE(location->describe(), described);
}

void TestStoreLocation::refuses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason"); // part of the message
    QTest::newRow("password in the address") << "mysql://velmo:secret@127.0.0.1:3306/velmo" << "VELMO_DATABASE_PASSWORD";
    QTest::newRow("empty password in the address") << "mysql://velmo:@127.0.0.1/velmo" << "VELMO_DATABASE_PASSWORD";
    QTest::newRow("no user") << "mysql://127.0.0.1:3306/velmo" << "user";
    QTest::newRow("no database name") << "mysql://velmo@127.0.0.1:3306/" << "database name";
    QTest::newRow("name that is no plain name") << "mysql://velmo@127.0.0.1/velmo;drop" << "database name";
    QTest::newRow("options") << "mysql://velmo@127.0.0.1/velmo?ssl=0" << "options";
    QTest::newRow("empty node") << "mysql://velmo@127.0.0.1:3307,,127.0.0.1:3308/velmo" << "host";
    QTest::newRow("node with a bad port") << "mysql://velmo@127.0.0.1:3307,127.0.0.1:x/velmo" << "not a valid address";
    QTest::newRow("other kind") << "postgres://velmo@127.0.0.1/velmo" << "sqlite:PATH or mysql://";
    QTest::newRow("SQLite without a path") << "sqlite:" << "path";
}

void TestStoreLocation::refuses()
{
    QFETCH(QString, address);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!StoreLocation::parse(address, &error).has_value());
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!error.contains(QLatin1String("secret")));
}

void TestStoreLocation::passwordComesFromTheEnvironmentOnly()
{
    qputenv(StoreLocation::kPasswordVariable, "s3cr3t-value");
    const auto location = StoreLocation::parse(QStringLiteral("mysql://velmo@127.0.0.1:3306/velmo"), nullptr);
    QVERIFY(location.has_value());
    QCOMPARE(location->password, QStringLiteral("s3cr3t-value"));
    QVERIFY(!location->describe().contains(QLatin1String("s3cr3t")));
    qunsetenv(StoreLocation::kPasswordVariable);
}

QTEST_GUILESS_MAIN(TestStoreLocation)
#include "tst_store_location.moc"
