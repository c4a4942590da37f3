// What velmo-services keeps in its store, on each store (SQLite and MariaDB):
// reviews counted and kept, the soft-mode switch, and two services processes
// sharing one store.

#include "FixtureContent.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "TestStore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <csignal>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace ServicesHttp;
using namespace FixtureContent;

namespace {

const Headers kGameHeaders{{"Accept", "application/json"}, {"X-HTTP-Method-Override", "POST"}};

json load(const ServicesProcess &services, const QString &language)
{
    const Response r = post(QUrl(services.baseUrl() + "/api/zib/load"), loadForm(language));
    return r.status == 200 ? unwrap(r.body) : json();
}

// Sends the reviews at once, spread over the processes in turn, and waits for
// every answer; the statuses of the answers that were not 200. Each client
// (an access manager: six connections to each process) takes its share.
QList<int> sendAtOnce(const QList<const ServicesProcess *> &processes, const QStringList &paths, int count,
                      int clients = 1)
{
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    for (int i = 0; i < clients; ++i)
        managers.push_back(std::make_unique<QNetworkAccessManager>());
    QList<QNetworkReply *> replies;
    for (int i = 0; i < count; ++i) {
        const ServicesProcess *services = processes[i % processes.size()];
        QNetworkRequest request(QUrl(services->baseUrl() + paths[i % paths.size()]));
        for (const auto &[name, value] : kGameHeaders)
            request.setRawHeader(name, value);
        replies.append(managers[size_t(i / processes.size()) % managers.size()]->get(request));
    }
    QList<int> failures;
    // Answers still missing after the wait count as failures with status 0.
    const bool answered = QTest::qWaitFor(
        [&] { return std::all_of(replies.cbegin(), replies.cend(), [](auto *r) { return r->isFinished(); }); }, 60000);
    Q_UNUSED(answered);
    for (QNetworkReply *reply : std::as_const(replies)) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200 || !reply->readAll().startsWith(R"({"result":"ok",)"))
            failures.append(status);
        reply->deleteLater();
    }
    return failures;
}

} // namespace

class TestStores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase_data() { TestStore::addRows(); }
    void init();

    void reviewsAreCountedAndKept();
    void concurrentReviewsAreAllCounted();
    void softMode();
    void twoProcessesShareOneStore();
    void twoBusyProcessesStoreEveryReview();
    void stopDuringABurstAnswersWhatItStored();

private:
    // A fresh store for each test, and services processes on it.
    std::unique_ptr<ServicesProcess> services(const QStringList &extraArgs = {});

    std::unique_ptr<TestStore> m_store;
    std::unique_ptr<ServicesProcess> m_first; // holds the SQLite file for the others
};

void TestStores::init()
{
    QFETCH_GLOBAL(QString, store);
    const QString skip = TestStore::skipReason(store);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    m_first.reset();
    m_store = std::make_unique<TestStore>(store);
    QVERIFY2(m_store->isValid(), qPrintable(m_store->errorString()));
}

std::unique_ptr<ServicesProcess> TestStores::services(const QStringList &extraArgs)
{
    auto process = std::make_unique<ServicesProcess>(fixtureArgs() + extraArgs);
    m_store->use(*process);
    if (m_first && !m_store->isMariaDb())
        process->setExtraArgs(fixtureArgs() + extraArgs
                              + QStringList{"--database", "sqlite:" + m_first->makeDataDir() + "/velmo-services.sqlite"});
    return process;
}

void TestStores::reviewsAreCountedAndKept()
{
    auto services = this->services();
    QVERIFY2(services->start(), qPrintable(services->errorString()));
    const QString base = services->baseUrl();
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/great"), kGameHeaders).status, 200);
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/great")).status, 200); // without the game's headers
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/bad"), kGameHeaders).status, 200);
    QCOMPARE(post(QUrl(base + "/api/zib/review/201/Velmo/bad"), QByteArray()).status, 200);
    // Refused reviews change nothing.
    QCOMPARE(get(QUrl(base + "/api/zib/review/999/Velmo/great")).status, 404);
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/meh")).status, 400);

    // Seeds: 101 has 5 likes and 3 dislikes, 102 150 and 20, 201 (French) 7 and 1.
    QCOMPARE(counts(load(*services, "English"), 101), qMakePair(7, 4));
    QCOMPARE(counts(load(*services, "English"), 102), qMakePair(150, 20));
    QCOMPARE(counts(load(*services, "French"), 201), qMakePair(7, 2));

    QVERIFY2(services->restart(), qPrintable(services->errorString()));
    QCOMPARE(counts(load(*services, "English"), 101), qMakePair(7, 4));
    QCOMPARE(counts(load(*services, "French"), 201), qMakePair(7, 2));
}

void TestStores::concurrentReviewsAreAllCounted()
{
    // Reviews sent at once over several connections, answered by several
    // threads and stored in shared transactions: every one is counted, and
    // every one is stored when it is answered.
    auto services = this->services({"--threads", "4"});
    QVERIFY2(services->start(), qPrintable(services->errorString()));
    const QStringList paths{"/api/zib/review/101/Velmo/great", "/api/zib/review/101/Velmo/bad",
                            "/api/zib/review/102/Velmo/great", "/api/zib/review/201/Velmo/great"};
    QCOMPARE(sendAtOnce({services.get()}, paths, 400), QList<int>());
    QCOMPARE(counts(load(*services, "English"), 101), qMakePair(105, 103));
    QCOMPARE(counts(load(*services, "English"), 102), qMakePair(250, 20));
    QCOMPARE(counts(load(*services, "French"), 201), qMakePair(107, 1));
    QVERIFY2(services->restart(), qPrintable(services->errorString()));
    QCOMPARE(counts(load(*services, "English"), 101), qMakePair(105, 103));
    QCOMPARE(counts(load(*services, "French"), 201), qMakePair(107, 1));
}

void TestStores::softMode()
{
    auto services = this->services();
    QVERIFY2(services->start(), qPrintable(services->errorString()));
    auto ask = [&](const QString &version) {
        const QString query = "Select soft from Soft_manager where app = 'Velmo' AND version = '" + version
                              + "' AND platform = 1";
        const Response r = post(QUrl(services->baseUrl() + "/Zib/getcategorycontentpost.php"),
                                form({{"query", query}, {"rownbr", "1"}}));
        return r.status == 200 ? r.body : "HTTP " + QByteArray::number(r.status) + ": " + r.body;
    };
    QCOMPARE(ask("2.5.1"), QByteArray("0")); // off by default

    QVERIFY2(services->setSoftMode(true), qPrintable(services->errorString()));
    QCOMPARE(ask("2.5.1"), QByteArray("11"));
    QCOMPARE(ask("2.5.0"), QByteArray("0")); // another version has no row

    QVERIFY(services->setSoftMode(true, "Velmo", "2.5.0", 2)); // other platform than the game asks for
    QCOMPARE(ask("2.5.0"), QByteArray("0"));

    QVERIFY2(services->restart(), qPrintable(services->errorString()));
    QCOMPARE(ask("2.5.1"), QByteArray("11"));
    QVERIFY(services->setSoftMode(false));
    QCOMPARE(ask("2.5.1"), QByteArray("0"));
}

void TestStores::twoProcessesShareOneStore()
{
    m_first = services({"--threads", "2"});
    QVERIFY2(m_first->start(), qPrintable(m_first->errorString()));
    auto second = services({"--threads", "2"});
    QVERIFY2(second->start(), qPrintable(second->errorString()));
    QVERIFY(second->port() != m_first->port());

    // A question written through one is read, changed and refused through
    // the other at once.
    const QString writer = QStringLiteral("1234567801234567801");
    const Response inserted = post(QUrl(m_first->baseUrl() + "/Orvane/insertpostgetid.php"),
                                   form({{"query", "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) "
                                                   "VALUES ('English','" + writer + "','1','shared ''one''','Truth');"}}));
    QCOMPARE(inserted.status, 200);
    const QString id = QString::fromLatin1(inserted.body);
    const QString select = "SELECT * FROM ZIBFromUser WHERE language='English' AND user='" + writer + "'";
    const Response read = post(QUrl(second->baseUrl() + "/Zib/jsonselect.php"), form({{"query", select}}));
    QCOMPARE(read.status, 200);
    const json rows = json::parse(read.body.toStdString());
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(t(rows[0]["content"]), QString("shared 'one'"));
    QCOMPARE(t(rows[0]["id"]), id);
    const QString otherWriter = "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = " + id + " AND user='8888888888888888888'";
    const Response refused = post(QUrl(second->baseUrl() + "/Orvane/querypost.php"), form({{"query", otherWriter}}));
    QCOMPARE(refused.header("X-Rows-Affected"), QByteArray("0"));
    const QString own = "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = " + id + " AND user='" + writer + "'";
    const Response changed = post(QUrl(second->baseUrl() + "/Orvane/querypost.php"), form({{"query", own}}));
    QCOMPARE(changed.header("X-Rows-Affected"), QByteArray("1"));
    const Response after = post(QUrl(m_first->baseUrl() + "/Zib/jsonselect.php"), form({{"query", select}}));
    QCOMPARE(t(json::parse(after.body.toStdString())[0]["type"]), QString("Dare"));

    // 1,000 reviews sent at once through both, each counted once. Each
    // process sees its own at once and the other's within its refresh time.
    const QStringList paths{"/api/zib/review/101/Velmo/great", "/api/zib/review/101/Velmo/bad",
                            "/api/zib/review/101/Velmo/great", "/api/zib/review/102/Velmo/bad"};
    QCOMPARE(sendAtOnce({m_first.get(), second.get()}, paths, 1000), QList<int>());
    // Seeds: 101 has 5 and 3, 102 150 and 20.
    const QList<QPair<int, int>> expected{{505, 253}, {150, 270}};
    for (const ServicesProcess *services : {m_first.get(), second.get()}) {
        auto both = [&] {
            const json document = load(*services, "English");
            return QList<QPair<int, int>>{counts(document, 101), counts(document, 102)};
        };
        QTRY_COMPARE_WITH_TIMEOUT(both(), expected, 10000);
    }
    // And a process started later reads them all.
    auto third = services();
    QVERIFY2(third->start(), qPrintable(third->errorString()));
    QCOMPARE(counts(load(*third, "English"), 101), qMakePair(505, 253));
}

void TestStores::twoBusyProcessesStoreEveryReview()
{
    // Two processes with many clients each, every batch touching many of
    // the same challenges in both: no review is refused, each is counted once.
    // (The shipped content: many challenges to overlap on.)
    m_first = std::make_unique<ServicesProcess>(QStringList{"--threads", "4"});
    m_store->use(*m_first);
    QVERIFY2(m_first->start(), qPrintable(m_first->errorString()));
    auto second = std::make_unique<ServicesProcess>(QStringList{"--threads", "4"});
    m_store->use(*second);
    if (!m_store->isMariaDb())
        second->setExtraArgs({"--threads", "4", "--database", "sqlite:" + m_first->dataDir() + "/velmo-services.sqlite"});
    QVERIFY2(second->start(), qPrintable(second->errorString()));

    const json before = load(*m_first, "English");
    QVERIFY(before.is_array());
    QList<int> ids;
    for (const auto &challenge : before[0]["challenges"])
        ids.append(challenge["id"].get<int>());
    QVERIFY(ids.size() >= 20);
    ids = ids.mid(0, 20);
    QStringList paths;
    std::map<int, QPair<int, int>> expected;
    for (int id : std::as_const(ids))
        expected[id] = counts(before, id);
    constexpr int kReviews = 4000;
    for (int i = 0; i < kReviews; ++i) {
        const int id = ids[i % ids.size()];
        const bool great = (i / ids.size()) % 3 != 0;
        paths.append(QStringLiteral("/api/zib/review/%1/Velmo/%2").arg(id).arg(great ? "great" : "bad"));
        (great ? expected[id].first : expected[id].second) += 1;
    }
    // Content loads meanwhile make both read the counts again while their
    // own reviews are being committed; none may be counted twice.
    QNetworkAccessManager loads;
    QList<QNetworkReply *> loading;
    for (int i = 0; i < 300; ++i) {
        QNetworkRequest request(QUrl((i % 2 ? second : m_first)->baseUrl() + "/api/zib/load"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        loading.append(loads.post(request, loadForm("English")));
    }
    QCOMPARE(sendAtOnce({m_first.get(), second.get()}, paths, kReviews, 4), QList<int>());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(loading.cbegin(), loading.cend(), [](auto *r) { return r->isFinished(); }),
                             30000);
    qDeleteAll(loading);
    for (const ServicesProcess *services : {m_first.get(), second.get()}) {
        auto all = [&] {
            const json document = load(*services, "English");
            return std::all_of(ids.cbegin(), ids.cend(), [&](int id) { return counts(document, id) == expected[id]; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(all(), 10000);
    }
    auto third = std::make_unique<ServicesProcess>();
    m_store->use(*third);
    if (!m_store->isMariaDb())
        third->setExtraArgs({"--database", "sqlite:" + m_first->dataDir() + "/velmo-services.sqlite"});
    QVERIFY2(third->start(), qPrintable(third->errorString()));
    const json after = load(*third, "English");
    for (int id : std::as_const(ids))
        QCOMPARE(counts(after, id), expected[id]);
}

void TestStores::stopDuringABurstAnswersWhatItStored()
{
    // SIGTERM while reviews arrive: the process stops taking connections,
    // answers the reviews in hand once committed, commits its queue and
    // exits cleanly. So what is stored is exactly what was answered 200.
    auto services = this->services({"--threads", "4"});
    QVERIFY2(services->start(), qPrintable(services->errorString()));
    std::vector<std::unique_ptr<QNetworkAccessManager>> clients;
    QList<QNetworkReply *> replies;
    for (int i = 0; i < 4; ++i)
        clients.push_back(std::make_unique<QNetworkAccessManager>());
    for (int i = 0; i < 3000; ++i) {
        QNetworkRequest request(QUrl(services->baseUrl() + (i % 2 ? "/api/zib/review/101/Velmo/great"
                                                                   : "/api/zib/review/102/Velmo/bad")));
        replies.append(clients[size_t(i) % clients.size()]->get(request));
    }
    auto answered = [&] {
        return std::count_if(replies.cbegin(), replies.cend(), [](QNetworkReply *r) {
            return r->isFinished() && r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered() >= 300, 30000);
    ::kill(pid_t(services->processId()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!services->isRunning(), 20000);
    QVERIFY(services->exitedCleanly());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(replies.cbegin(), replies.cend(), [](auto *r) { return r->isFinished(); }),
                             20000);
    QVERIFY2(services->log().contains("stopped: every request answered, the review queue committed"),
             services->log().right(2000).constData());
    int great = 0, bad = 0;
    for (int i = 0; i < replies.size(); ++i) {
        if (replies[i]->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
            ++(i % 2 ? great : bad);
    }
    QVERIFY(great + bad < 3000); // stopped during the burst
    QVERIFY2(services->restart(), qPrintable(services->errorString()));
    const json document = load(*services, "English");
    // Seeds: 101 has 5 likes and 3 dislikes, 102 150 and 20.
    QCOMPARE(counts(document, 101), qMakePair(5 + great, 3));
    QCOMPARE(counts(document, 102), qMakePair(150, 20 + bad));
    qDeleteAll(replies);
}

QTEST_GUILESS_MAIN(TestStores)
#include "tst_store.moc"
