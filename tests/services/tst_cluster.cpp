// The services on a three-node Galera cluster behind HAProxy, as
// scripts/cluster.sh runs them: reviews and loads go on while a database
// node and a services process are killed and come back; questions written
// through one node are read through another; a turn of the game through
// HAProxy is counted.

#include "FixtureContent.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>
#include <vector>

using namespace ServicesHttp;
using namespace FixtureContent;

namespace {

const QString kScript = QStringLiteral(VELMO_SOURCE_DIR "/scripts/cluster.sh");
const Headers kGameHeaders{{"Accept", "application/json"}, {"X-HTTP-Method-Override", "POST"}};
constexpr int kNodes = 3;

} // namespace

class TestCluster : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gameTurnThroughHaproxyIsCounted();
    void reviewsSurviveANodeKilledAndAProcessStopped();
    void questionsAreSharedAcrossNodes_data();
    void questionsAreSharedAcrossNodes();

private:
    // Runs cluster.sh; its standard output, or empty with m_error set.
    bool run(const QStringList &args, int timeoutMs, QByteArray *output = nullptr);
    // ROLE -> {pid, port} from "cluster.sh status".
    std::map<QString, std::pair<qint64, quint16>> status();
    QString haproxy() { return QStringLiteral("http://127.0.0.1:%1").arg(status()["haproxy"].second); }
    QString nodeAddress(int first); // the --database address listing the nodes from node first on
    // great + bad of every challenge in review_counts, read on the node at
    // that port; {-1: -1} when it cannot be read.
    std::map<qint64, qint64> storedCounts(quint16 port);

    QTemporaryDir m_dir;
    QString m_error;
    QString m_password;
    bool m_up = false;
};

bool TestCluster::run(const QStringList &args, int timeoutMs, QByteArray *output)
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMO_CLUSTER_DIR"), m_dir.path());
    environment.insert(QStringLiteral("VELMO_SERVICES_BIN"), ServicesProcess::binaryPath());
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("bash"), QStringList{kScript} + args);
    if (!script.waitForFinished(timeoutMs)) {
        script.kill();
        script.waitForFinished();
        m_error = QStringLiteral("cluster.sh %1 did not finish").arg(args.join(u' '));
        return false;
    }
    if (output)
        *output = script.readAllStandardOutput();
    m_error = QString::fromUtf8(script.readAllStandardError());
    return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

std::map<QString, std::pair<qint64, quint16>> TestCluster::status()
{
    QByteArray output;
    std::map<QString, std::pair<qint64, quint16>> members;
    run({QStringLiteral("status")}, 10000, &output);
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            members[QString::fromLatin1(fields[0])] = {fields[1].toLongLong(), quint16(fields[2].toUInt())};
    }
    return members;
}

QString TestCluster::nodeAddress(int first)
{
    auto members = status();
    QStringList nodes;
    for (int k = 0; k < kNodes; ++k)
        nodes.append(QStringLiteral("127.0.0.1:%1").arg(members[QStringLiteral("db%1").arg((first - 1 + k) % kNodes + 1)].second));
    return QStringLiteral("mysql://velmo@") + nodes.join(u',') + QStringLiteral("/velmo");
}

std::map<qint64, qint64> TestCluster::storedCounts(quint16 port)
{
    std::map<qint64, qint64> counts;
    const QString name = QStringLiteral("node-%1").arg(port);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=2;MYSQL_OPT_READ_TIMEOUT=5"));
        db.setUserName(QStringLiteral("velmo"));
        db.setPassword(m_password);
        db.setDatabaseName(QStringLiteral("velmo"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT challenge_id, great + bad FROM review_counts"))) {
            while (q.next())
                counts[q.value(0).toLongLong()] = q.value(1).toLongLong();
        } else {
            counts[-1] = -1; // unreadable
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return counts;
}

void TestCluster::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *needed : {"/usr/lib/galera/libgalera_smm.so", "/usr/sbin/mariadbd", "/usr/sbin/haproxy"}) {
        if (!QFile::exists(QString::fromLatin1(needed)))
            QSKIP(qPrintable(QStringLiteral("Galera cannot start here: %1 is missing (scripts/bootstrap.sh installs "
                                            "galera-4, mariadb-server and haproxy)")
                                 .arg(QLatin1String(needed))));
    }
    if (!run({QStringLiteral("up")}, 300000)) {
        // The nodes that would not start or join are the machine's; the
        // services and HAProxy are ours and must come up.
        if (m_error.contains(QLatin1String("cluster.sh: db")))
            QSKIP(qPrintable(QStringLiteral("Galera cannot start here: ") + m_error.trimmed()));
        QFAIL(qPrintable(m_error));
    }
    m_up = true;
    QFile password(m_dir.filePath(QStringLiteral("password")));
    QVERIFY(password.open(QIODevice::ReadOnly));
    m_password = QString::fromLatin1(password.readAll().trimmed());
}

void TestCluster::cleanupTestCase()
{
    if (m_up)
        run({QStringLiteral("down")}, 120000);
}

void TestCluster::gameTurnThroughHaproxyIsCounted()
{
    // The game's own requests, as its loader and challenge panel send them.
    const QString base = haproxy();
    const Response first = post(QUrl(base + "/api/zib/load"), loadForm("English"));
    QCOMPARE(first.status, 200);
    const json document = unwrap(first.body);
    QVERIFY(document.is_array() && !document.empty());
    const int id = document[0]["challenges"][0]["id"].get<int>();
    const auto before = counts(document, id);
    QCOMPARE(get(QUrl(base + QStringLiteral("/api/zib/review/%1/Velmo/great").arg(id)), kGameHeaders).status, 200);
    // Each process behind HAProxy sees another's like within its refresh
    // time: three loads in a row (one from each) show it.
    auto everyProcessCounts = [&] {
        for (int i = 0; i < 3; ++i) {
            if (counts(unwrap(post(QUrl(base + "/api/zib/load"), loadForm("English")).body), id)
                != qMakePair(before.first + 1, before.second))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(everyProcessCounts(), 10000);
}

void TestCluster::reviewsSurviveANodeKilledAndAProcessStopped()
{
    const QString base = haproxy();
    const json document = unwrap(post(QUrl(base + "/api/zib/load"), loadForm("English")).body);
    QVERIFY(document.is_array());
    QList<qint64> ids;
    for (const auto &challenge : document[1]["challenges"])
        ids.append(challenge["id"].get<qint64>());
    ids = ids.mid(0, 20);
    QCOMPARE(ids.size(), 20);
    auto members = status();
    QList<quint16> nodes;
    for (int n = 1; n <= kNodes; ++n)
        nodes.append(members[QStringLiteral("db%1").arg(n)].second);
    const auto storedBefore = storedCounts(nodes[1]);
    QVERIFY(!storedBefore.count(-1));

    // 3,000 reviews and 300 loads over 24 connections through HAProxy.
    constexpr int kReviews = 3000;
    std::vector<std::unique_ptr<QNetworkAccessManager>> clients;
    for (int i = 0; i < 4; ++i)
        clients.push_back(std::make_unique<QNetworkAccessManager>());
    QList<QNetworkReply *> reviews, loads;
    for (int i = 0; i < kReviews; ++i) {
        QNetworkRequest request(QUrl(base + QStringLiteral("/api/zib/review/%1/Velmo/%2")
                                                .arg(ids[i % ids.size()])
                                                .arg(i % 3 ? "great" : "bad")));
        for (const auto &[name, value] : kGameHeaders)
            request.setRawHeader(name, value);
        reviews.append(clients[size_t(i) % clients.size()]->get(request));
        if (i % 10 == 0) {
            QNetworkRequest load(QUrl(base + "/api/zib/load"));
            load.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            loads.append(clients[size_t(i / 10) % clients.size()]->post(load, loadForm("English")));
        }
    }
    auto finished = [&](const QList<QNetworkReply *> &replies) {
        return std::count_if(replies.cbegin(), replies.cend(), [](QNetworkReply *r) { return r->isFinished(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished(reviews) >= 400, 60000);
    // The node every process uses is killed outright ...
    QVERIFY(::kill(pid_t(members["db1"].first), SIGKILL) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(finished(reviews) >= 1000, 60000);
    // ... then one services process is stopped ...
    QVERIFY(::kill(pid_t(members["services1"].first), SIGTERM) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(finished(reviews) >= 1400, 60000);
    // ... and both come back while the reviews go on (the node rejoins with a
    // state transfer).
    QProcess restart;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMO_CLUSTER_DIR"), m_dir.path());
    environment.insert(QStringLiteral("VELMO_SERVICES_BIN"), ServicesProcess::binaryPath());
    restart.setProcessEnvironment(environment);
    restart.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"), QStringLiteral("bash '%1' start services1 && bash '%1' start db1").arg(kScript)});
    QTRY_VERIFY_WITH_TIMEOUT(finished(reviews) == kReviews && finished(loads) == loads.size(), 180000);
    QTRY_VERIFY_WITH_TIMEOUT(restart.state() == QProcess::NotRunning, 180000);
    QVERIFY2(restart.exitCode() == 0, restart.readAllStandardError().constData());

    std::map<qint64, qint64> answered, unclear;
    QStringList others;
    for (int i = 0; i < kReviews; ++i) {
        const int code = reviews[i]->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (code == 200)
            ++answered[ids[i % ids.size()]];
        else if (code >= 500 && code < 600)
            ++unclear[ids[i % ids.size()]];
        else
            others.append(QStringLiteral("%1 %2").arg(code).arg(reviews[i]->errorString()));
    }
    QVERIFY2(others.isEmpty(), qPrintable(others.mid(0, 5).join(QStringLiteral("; "))));
    // The processes moved to another node at once: only the reviews in hand
    // when the node went, or when the process stopped, fail.
    qint64 failed = 0;
    for (const auto &[id, n] : unclear)
        failed += n;
    QVERIFY2(failed * 100 <= kReviews * 3, qPrintable(QStringLiteral("%1 of %2 reviews failed").arg(failed).arg(kReviews)));
    QByteArray logs;
    for (int n = 1; n <= 3; ++n) {
        QFile log(m_dir.filePath(QStringLiteral("services%1/services.log").arg(n)));
        if (log.open(QIODevice::ReadOnly))
            logs += log.readAll();
    }
    QVERIFY2(logs.contains(QByteArray("velmo-services: database node 127.0.0.1:") + QByteArray::number(nodes[0]) + " failed ("),
             "no process said it left the first node");
    const auto loaded = std::count_if(loads.cbegin(), loads.cend(), [](QNetworkReply *r) {
        return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    });
    QVERIFY2(loaded * 100 >= loads.size() * 99, qPrintable(QStringLiteral("%1 of %2 loads").arg(loaded).arg(loads.size())));

    // Once settled, every node holds the same counts: each review answered
    // 200 counted once, each 5xx at most once, none twice.
    auto settled = [&] {
        const auto first = storedCounts(nodes[0]);
        return !first.count(-1) && storedCounts(nodes[1]) == first && storedCounts(nodes[2]) == first;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
    const auto storedAfter = storedCounts(nodes[0]);
    for (qint64 id : std::as_const(ids)) {
        const qint64 stored = storedAfter.count(id) ? storedAfter.at(id) - (storedBefore.count(id) ? storedBefore.at(id) : 0) : 0;
        QVERIFY2(stored >= answered[id] && stored <= answered[id] + unclear[id],
                 qPrintable(QStringLiteral("challenge %1: %2 stored, %3 answered 200, %4 answered 5xx")
                                .arg(id).arg(stored).arg(answered[id]).arg(unclear[id])));
    }
    qDeleteAll(reviews);
    qDeleteAll(loads);
}

void TestCluster::questionsAreSharedAcrossNodes_data()
{
    QTest::addColumn<QString>("first"); // sent through the second node
    QTest::addColumn<QString>("last");  // then through the first
    QTest::addColumn<int>("onn");       // what is listed after: -1 for nothing
    const QString off = QStringLiteral("UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = %1 AND user='%2'");
    const QString on = QStringLiteral("UPDATE `ZIBFromUser` SET `onn`='1' WHERE id = %1 AND user='%2'");
    const QString remove = QStringLiteral("DELETE FROM ZIBFromUser where id = %1 AND user='%2'");
    QTest::newRow("switched off on one node, deleted on another") << off << remove << -1;
    QTest::newRow("switched off on one node, on again on another") << off << on << 1;
}

void TestCluster::questionsAreSharedAcrossNodes()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, onn);
    // Two processes of their own, each on another node first.
    ServicesProcess onFirst, onSecond;
    onFirst.setDatabase(nodeAddress(1), m_password);
    onSecond.setDatabase(nodeAddress(2), m_password);
    QVERIFY2(onFirst.start(), qPrintable(onFirst.errorString()));
    QVERIFY2(onSecond.start(), qPrintable(onSecond.errorString()));
    const QString writer = QStringLiteral("4444444444444444444");
    const Response inserted = post(QUrl(onFirst.baseUrl() + "/Orvane/insertpostgetid.php"),
                                   form({{"query", "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) "
                                                   "VALUES ('English','" + writer + "','1','across nodes','Dare');"}}));
    QCOMPARE(inserted.status, 200);
    const QString id = QString::fromLatin1(inserted.body);
    auto listed = [&](const ServicesProcess &services) {
        const Response r = post(QUrl(services.baseUrl() + "/Zib/jsonselect.php"),
                                form({{"query", "SELECT * FROM ZIBFromUser WHERE language='English' AND user='" + writer + "'"}}));
        json rows = json::array();
        if (r.status == 200) {
            for (const auto &row : json::parse(r.body.toStdString())) {
                if (t(row["id"]) == id)
                    rows.push_back(row);
            }
        }
        return rows;
    };
    const json rows = listed(onSecond);
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(t(rows[0]["content"]), QString("across nodes"));

    const Response firstAnswer = post(QUrl(onSecond.baseUrl() + "/Orvane/querypost.php"), form({{"query", first.arg(id, writer)}}));
    QCOMPARE(firstAnswer.header("X-Rows-Affected"), QByteArray("1"));
    const Response lastAnswer = post(QUrl(onFirst.baseUrl() + "/Orvane/querypost.php"), form({{"query", last.arg(id, writer)}}));
    QCOMPARE(lastAnswer.header("X-Rows-Affected"), QByteArray("1"));
    for (const ServicesProcess *services : {&onFirst, &onSecond}) {
        const json after = listed(*services);
        if (onn < 0) {
            QCOMPARE(after.size(), size_t(0));
        } else {
            QCOMPARE(after.size(), size_t(1));
            QCOMPARE(after[0]["onn"].get<int>(), onn);
        }
    }
}

QTEST_GUILESS_MAIN(TestCluster)
#include "tst_cluster.moc"
