// The game screen's requests over real HTTP: reviews against the reference
// services (a like or dislike shows in the next load), the own-question load
// and its push tag, and what happens when a server is down or answers oddly.
#include "ContentPanelManager.h"
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "ZibPanelManager.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace fixture;

namespace {
// Tests the game screen against a services process that all tests share, and against a small
// in-process server for odd answers. A test sets up game data, opens the Gameplay scene in a
// harness, presses buttons or waits, then checks the result from outside: counts in a fresh load,
// the services' log, or the recorded push calls. Opening the scene starts the own-question load by
// itself. Rows and counts written by one test stay for the next, so tests compare with a count
// read beforehand or use another writer id.
const QString kWriter = QStringLiteral("1234567801234567801");

// Like and dislike of one challenge in a fresh load answer; -1 when absent.
QPair<int, int> loadedCounts(const QString &base, int challengeId)
{
    const auto r = ServicesHttp::post(QUrl(base + "/api/zib/load"),
                                      ServicesHttp::form({{"app", "Velmo"}, {"version", QStringLiteral(VELMO_VERSION)},
                                                          {"language", "English"}, {"platform", "1"},
                                                          {"user", kWriter}}));
    QByteArray body = r.body;
    const QByteArray prefix = "{\"result\":\"ok\",\"data\":";
    if (!body.startsWith(prefix))
        return {-1, -1};
    body = body.mid(prefix.size());
    body.chop(1);
    for (const auto c : QJsonDocument::fromJson(body).array())
        for (const auto ch : c.toObject().value("challenges").toArray()) {
            const auto o = ch.toObject();
            if (o.value("id").toInt() == challengeId)
                return {o.value("like").toInt(), o.value("dislike").toInt()};
        }
    return {-1, -1};
}

// The values of the push tag `key` sent so far, in order.
QStringList tagValues(Platform &p, const QString &key)
{
    // Other push calls and other keys are skipped. Values stay text, so a count of three is
    // compared as "3".
    QStringList out;
    for (const auto call : p.push().calls()) {
        const auto o = call.toObject();
        if (o.value("call").toString() == "tag" && o.value("key").toString() == key)
            out << o.value("value").toString();
    }
    return out;
}

// The text goes into the SQL literal as it stands, so a caller must double each single quote:
// `It''s` is stored as `It's`.
void insertOwnQuestion(const QString &base, const QString &language, const QString &content, const QString &onn)
{
    const QString sql = QStringLiteral("INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES "
                                       "('%1','%2','1','%3','Truth');")
                            .arg(language, kWriter, content);
    const auto r = ServicesHttp::post(QUrl(base + "/Orvane/insertpostgetid.php"), ServicesHttp::form({{"query", sql}}));
    QCOMPARE(r.status, 200);
    if (onn == "0") {
        // Every row is inserted switched on. The insert answers with the new row's id, which is
        // trimmed and used here to switch off just that row.
        const QString off = QStringLiteral("UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = %1 AND user='%2'")
                                .arg(QString::fromUtf8(r.body).trimmed(), kWriter);
        QCOMPARE(ServicesHttp::post(QUrl(base + "/Orvane/querypost.php"), ServicesHttp::form({{"query", off}})).status,
                 200);
    }
}
}  // namespace

class TestGameplayServices : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    // Made anew by each test that opens the game and dropped in cleanup(), while the services
    // process lives until cleanupTestCase().
    std::unique_ptr<GameHarness> h;

    void startGame(const QString &base, QList<ChalengePtr> challenges)
    {
        GameHarness::Options o;
        o.servicesBase = base;
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        // Writer, categories and players must be set before open(), because opening the scene
        // already sends the own-question request for the current writer.
        GameData::setWriterId(kWriter);
        installAvatars();
        auto cat = category(101, 1, "Warm-up", "4FC3F7", std::move(challenges));
        setCategories({cat}, {cat});
        setPlayers({player("Ann", "W"), player("Bob", "M")});
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        // Gives the choice panel time to fade in, so that the first button press is accepted.
        h->step(0.3);
        QVERIFY(GameplayManager::Instance);
    }
    bool ownQuestionTagSent()
    {
        // Waits for a first tag of any value, up to 15 seconds; the callers check the exact list
        // afterwards.
        return h->runUntil([this] { return !tagValues(h->platform(), GameplayKeys::OwnQuestionAmount).isEmpty(); }, 15.0);
    }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
    }
    void cleanup()
    {
        // Runs after every test and every data row. The game goes first, so that no open scene is
        // left when its data is reset.
        h.reset();
        GameData::resetForTests();
    }
    void cleanupTestCase() { services.reset(); }

    // A like raises the challenge's likes in the next load, a dislike its
    // dislikes; the game does not wait for the answer.
    void reviewReachesTheServer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("likeStep");
        QTest::addColumn<int>("dislikeStep");
        QTest::newRow("like") << "Like" << 1 << 0;
        QTest::newRow("dislike") << "Dislike" << 0 << 1;
    }
    void reviewReachesTheServer()
    {
        QFETCH(QString, button);
        QFETCH(int, likeStep);
        QFETCH(int, dislikeStep);
        const int id = 10101;  // a truth of the shipped English content
        const auto before = loadedCounts(services->baseUrl(), id);
        QVERIFY(before.first >= 0);
        startGame(services->baseUrl(), {challenge(id, true, "Shipped truth", false, {}, {}, before.first, before.second)});

        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QVERIFY(h->press(button));
        // The next turn comes once the review has shown, on the clock, whether
        // or not an answer came.
        h->step(ContentPanelManager::AcknowledgeSeconds);
        QVERIFY(fixture::gameComponent<ZibPanelManager>()->panel()->interactive());
        QVERIFY(h->runUntil([&] { return h->platform().web().inFlight() == 0; }, 10.0));
        const auto after = loadedCounts(services->baseUrl(), id);
        QCOMPARE(after.first, before.first + likeStep);
        QCOMPARE(after.second, before.second + dislikeStep);
        // The services' log records the method and the headers the game sent.
        const QByteArray line = "GET /api/zib/review/10101/Velmo/" + QByteArray(likeStep ? "great" : "bad")
                                + " 200 [Accept: application/json] [X-HTTP-Method-Override: POST]\n";
        QTRY_VERIFY2_WITH_TIMEOUT(services->log().contains(line), services->log().right(400).constData(), 5000);
    }

    // Done sends no review, and neither does another challenge put in the
    // place of the shown one: the server's log holds no review path.
    void closingWithoutAReviewSendsNothing_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::newRow("done") << QStringList{"Done"};
        QTest::newRow("another, then done") << QStringList{"Another challenge", "Done"};
    }
    void closingWithoutAReviewSendsNothing()
    {
        QFETCH(QStringList, presses);
        const QList<int> ids{10102, 10103};  // truths of the shipped English content
        const auto before = std::pair{loadedCounts(services->baseUrl(), ids[0]), loadedCounts(services->baseUrl(), ids[1])};
        const qsizetype logBefore = services->log().size();
        startGame(services->baseUrl(), {challenge(ids[0], true), challenge(ids[1], true)});
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        for (const QString &press : presses) {
            QVERIFY2(h->press(press), qPrintable(press));
            h->step(0.5);
        }
        QVERIFY(fixture::gameComponent<ZibPanelManager>()->panel()->interactive());
        QCOMPARE(h->platform().web().inFlight(), 0);
        QVERIFY(!services->log().mid(logBefore).contains("/api/zib/review/"));
        QCOMPARE(loadedCounts(services->baseUrl(), ids[0]), before.first);
        QCOMPARE(loadedCounts(services->baseUrl(), ids[1]), before.second);
    }

    // The switched-on own questions of this writer in the current language
    // are loaded and counted in the push tag.
    void ownQuestionsAreCounted()
    {
        insertOwnQuestion(services->baseUrl(), "English", "Who is <b>{Player1}</b>''s crush?", "1");
        insertOwnQuestion(services->baseUrl(), "English", "Sing for <b>{Player2}</b>", "1");
        insertOwnQuestion(services->baseUrl(), "English", "It''s a secret", "1");
        // This row and the French one must be left out: five rows are inserted and three are
        // counted.
        insertOwnQuestion(services->baseUrl(), "English", "Switched off", "0");
        insertOwnQuestion(services->baseUrl(), "French", "Une question", "1");
        startGame(services->baseUrl(), plainChallenges(0, 3, 3));
        QVERIFY(ownQuestionTagSent());
        QCOMPARE(tagValues(h->platform(), GameplayKeys::OwnQuestionAmount), QStringList{"3"});
        auto *game = GameplayManager::Instance.data();
        QCOMPARE(game->listOwnChalenges.size(), 3);
        QStringList contents;
        for (const auto &q : std::as_const(game->listOwnChalenges)) {
            QCOMPARE(q->onn, 1);
            QCOMPARE(q->language, QStringLiteral("English"));
            QCOMPARE(q->user, kWriter);
            contents << q->content;
        }
        // The select orders by RAND(), so the contents are sorted before they are compared.
        contents.sort();
        QCOMPARE(contents, (QStringList{"It's a secret", "Sing for <b>{Player2}</b>", "Who is <b>{Player1}</b>'s crush?"}));

        // Loading again (as the editor asks when it closes) sends the tag again.
        game->RefreshOwnQuestion();
        // The first tag came from opening the scene, the second from this reload. Its value is
        // again 3 and not 6, so a reload does not count the earlier records twice.
        QVERIFY(h->runUntil([this] { return tagValues(h->platform(), GameplayKeys::OwnQuestionAmount).size() == 2; }, 15.0));
        QCOMPARE(tagValues(h->platform(), GameplayKeys::OwnQuestionAmount).last(), QStringLiteral("3"));
    }

    // A writer without questions ("[]") and a server that is down both give 0.
    void ownQuestionsNoneOrUnreachable_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("no questions") << true;
        QTest::newRow("server down") << false;
    }
    void ownQuestionsNoneOrUnreachable()
    {
        QFETCH(bool, reachable);
        GameHarness::Options o;
        o.servicesBase = reachable ? services->baseUrl() : QString();
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        // A different writer, since the rows inserted for kWriter are still in the shared
        // services.
        GameData::setWriterId(QStringLiteral("9999999999999999999"));
        auto cat = category(101, 1, "Warm-up", "4FC3F7", plainChallenges(0, 3, 3));
        setCategories({cat}, {cat});
        setPlayers({player("Ann", "W"), player("Bob", "M")});
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        QVERIFY(ownQuestionTagSent());
        QCOMPARE(tagValues(h->platform(), GameplayKeys::OwnQuestionAmount), QStringList{"0"});
        QVERIFY(GameplayManager::Instance->listOwnChalenges.isEmpty());
        // The game goes on, once the choice panel has faded in.
        h->step(0.15);
        QVERIFY(h->press(QStringLiteral("Truth")));
        QCOMPARE(GameData::TotalQuestion(), 1);
    }

    // An answer that is no bare array of records is given up: no tag.
    void ownQuestionsOddAnswerSendsNoTag_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("an object") << QByteArray("{\"rows\":[]}");
        QTest::newRow("an array of numbers") << QByteArray("[1,2]");
    }
    void ownQuestionsOddAnswerSendsNoTag()
    {
        QFETCH(QByteArray, answer);
        QHttpServer odd;
        odd.route("/Zib/jsonselect.php", [answer] { return answer; });
        // Port 0 lets the system choose a free port; a result of 0 means listening failed.
        const quint16 port = odd.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port);
        GameHarness::Options o;
        o.servicesBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        auto cat = category(101, 1, "Warm-up", "4FC3F7", plainChallenges(0, 3, 3));
        setCategories({cat}, {cat});
        setPlayers({player("Ann", "W"), player("Bob", "M")});
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        // The server runs in this test's own thread and answers only while events are processed,
        // which this wait does. A missing tag proves something only after the answer has arrived,
        // and the further half second gives a late tag its chance to appear.
        QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0));
        h->step(0.5);
        QVERIFY(tagValues(h->platform(), GameplayKeys::OwnQuestionAmount).isEmpty());
        QVERIFY(GameplayManager::Instance->listOwnChalenges.isEmpty());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
VELMO_TEST_MAIN(TestGameplayServices)
#include "tst_gameplay_services.moc"
