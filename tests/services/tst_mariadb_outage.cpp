// velmo-services on a MariaDB server that is stopped and started again while
// the services run: clear 503 answers and one log line meanwhile, no crash,
// and everything works again once the server is back, without a restart of
// the services. Runs a private server of its own (it is stopped here).

#include "FixtureContent.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace ServicesHttp;
using namespace FixtureContent;

namespace {

// The directory is compiled in and joined to the file name as one literal, so the script has to be
// present there when the test runs.
const QString kScript = QStringLiteral(VELMO_SERVICES_SOURCE "/mariadb-for-tests.sh");

// Runs the script; the shell assignments it prints, by name.
QHash<QString, QString> runScript(const QString &command, const QString &dir)
{
    QProcess script;
    script.start(QStringLiteral("bash"), {kScript, command, dir});
    QHash<QString, QString> values;
    // False after 60 seconds, and also when bash could not be started. Both become a problem
    // entry, so callers have one name to look for.
    if (!script.waitForFinished(60000)) {
        values.insert(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM"), QStringLiteral("the script did not finish"));
        return values;
    }
    for (const QByteArray &line : script.readAllStandardOutput().split('\n')) {
        // Split at the first equals sign, so a value may contain more of them: "A=b=c" gives A the
        // value "b=c". Lines without a name before the sign are dropped.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromLatin1(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    // A failing script that named its problem keeps its own text; otherwise its error output takes
    // that place.
    if (script.exitCode() != 0 && !values.contains(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM")))
        values.insert(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM"), QString::fromUtf8(script.readAllStandardError()));
    // An empty result means exit code 0 and no assignments printed.
    return values;
}

} // namespace

class TestMariaDbOutage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void servicesOutliveTheDatabase();

private:
    // The same directory goes to every start and stop of the script. It is removed with the test
    // object, which is after cleanupTestCase() has run.
    QTemporaryDir m_dir;
    QString m_address; // mysql://velmo@127.0.0.1:PORT/
    QString m_password;
};

void TestMariaDbOutage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const auto values = runScript(QStringLiteral("start"), m_dir.path());
    // Skipping here skips the whole test. m_address is still empty then, so cleanupTestCase() does
    // not try to stop anything.
    if (values.contains(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM")))
        QSKIP(qPrintable(QStringLiteral("MariaDB could not be started for the tests: ")
                         + values.value(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM"))));
    m_address = values.value(QStringLiteral("VELMO_TEST_MARIADB_URL"));
    m_password = values.value(QStringLiteral("VELMO_TEST_MARIADB_PASSWORD"));
    // The message lists the names the script printed, not their values, which keeps the password
    // out of the test output.
    QVERIFY2(!m_address.isEmpty(), qPrintable(values.keys().join(u' ')));
    const QUrl url(m_address);
    {
        // The connection object and the query live in a block of their own: Qt wants both gone
        // before removeDatabase(), and warns that the connection is still in use otherwise.
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("server"));
        server.setHostName(url.host());
        server.setPort(url.port());
        server.setUserName(url.userName());
        server.setPassword(m_password);
        QVERIFY2(server.open(), qPrintable(server.lastError().text()));
        QSqlQuery q(server);
        QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE velmo_test_outage")), qPrintable(q.lastError().text()));
        server.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("server"));
}

void TestMariaDbOutage::cleanupTestCase()
{
    if (!m_address.isEmpty())
        runScript(QStringLiteral("stop"), m_dir.path());
}

void TestMariaDbOutage::servicesOutliveTheDatabase()
{
    // The count of one log line further down is for the whole process, although it runs with two
    // threads.
    ServicesProcess services(fixtureArgs() + QStringList{"--threads", "2"});
    services.setDatabase(m_address + QStringLiteral("velmo_test_outage"), m_password);
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    const QString base = services.baseUrl();
    const QString writer = QStringLiteral("1234567801234567801");
    // The same insert is sent before, during and after the outage, so the number of stored rows
    // tells which of them took effect.
    const QByteArray insert = form({{"query", "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) "
                                              "VALUES ('English','" + writer + "','1','kept','Truth');"}});
    const QByteArray select = form({{"query", "SELECT * FROM ZIBFromUser WHERE language='English' AND user='" + writer + "'"}});
    // The state the later numbers rest on: one stored row and one "great" review for question 101.
    QCOMPARE(post(QUrl(base + "/Orvane/insertpostgetid.php"), insert).status, 200);
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/great")).status, 200);
    QCOMPARE(post(QUrl(base + "/Zib/jsonselect.php"), select).status, 200);

    // Empty means that stopping succeeded, since any problem would have left an entry.
    QVERIFY(runScript(QStringLiteral("stop"), m_dir.path()).isEmpty());
    // Whatever needs the database says so; the content still loads, with the
    // counts last known.
    for (int round = 0; round < 3; ++round) {
        const Response questions = post(QUrl(base + "/Zib/jsonselect.php"), select);
        QCOMPARE(questions.status, 503);
        QVERIFY2(questions.body.startsWith("database unavailable: "), questions.body.constData());
        QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/great")).status, 503);
        QCOMPARE(post(QUrl(base + "/Orvane/insertpostgetid.php"), insert).status, 503);
    }
    const Response content = post(QUrl(base + "/api/zib/load"), loadForm("English"));
    QCOMPARE(content.status, 200);
    // The three reviews refused with 503 must not be counted later or in memory either; otherwise
    // the first number would be 9 and not 6.
    QCOMPARE(counts(unwrap(content.body), 101), qMakePair(6, 3)); // seeds 5 and 3, one review
    QVERIFY(services.isRunning());
    // The log comes from another process and may arrive late, so its first line is waited for
    // before the lines are counted.
    QTRY_VERIFY_WITH_TIMEOUT(services.log().contains("velmo_test_outage is unavailable ("), 5000);
    QCOMPARE(services.log().count("is unavailable ("), 1);

    // setDatabase() is not called again, so the server has to come back at the address the
    // services already know.
    const auto started = runScript(QStringLiteral("start"), m_dir.path());
    QVERIFY2(!started.contains(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM")),
             qPrintable(started.value(QStringLiteral("VELMO_TEST_MARIADB_PROBLEM"))));
    // Back without a restart of the services: the rows written before, and new ones.
    QTRY_COMPARE_WITH_TIMEOUT(post(QUrl(base + "/Zib/jsonselect.php"), select).status, 200, 10000);
    const Response rows = post(QUrl(base + "/Zib/jsonselect.php"), select);
    // One row: the insert from before the outage was kept, and the three refused ones left nothing
    // behind.
    QCOMPARE(json::parse(rows.body.toStdString()).size(), size_t(1));
    // (Tried until it is stored; a 503 stores nothing.)
    int status = 0;
    // qWaitFor() stops at the first 200. QTRY_COMPARE would evaluate the request once more for its
    // final comparison, and so count a second "bad" review.
    QVERIFY(QTest::qWaitFor([&] { return (status = get(QUrl(base + "/api/zib/review/101/Velmo/bad")).status) == 200; },
                            10000));
    QCOMPARE(post(QUrl(base + "/Orvane/insertpostgetid.php"), insert).status, 200);
    // The first number is still 6, and one "bad" review has raised the second from 3 to 4.
    QCOMPARE(counts(unwrap(post(QUrl(base + "/api/zib/load"), loadForm("English")).body), 101), qMakePair(6, 4));
    QTRY_VERIFY_WITH_TIMEOUT(services.log().contains("velmo_test_outage is back"), 5000);
    QVERIFY(services.isRunning());
}

QTEST_GUILESS_MAIN(TestMariaDbOutage)
#include "tst_mariadb_outage.moc"
