// The real app, as a group would use it: from the loader to the player list,
// a question written in the editor with both player placeholders, switched
// off and on again, then a game in which "Our questions" is drawn by a tap
// and shows the question with both names filled in, in bold. After a restart
// of the services and of the app the question is still the writer's.
#include "GameData.h"
#include "GameHarness.h"
#include "GameplayManager.h"
#include "ContentPanelManager.h"
#include "Ui.h"
#include "ZibPanelManager.h"
#include "OwnQuestion.h"
#include "QuestionServer.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "Ui.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kQuestion = QStringLiteral("{Player1} dares {Player2} to a dance-off");
// The question as the editor shows it: its placeholders as chips that say who they stand for.
const QString kQuestionRead = QStringLiteral("the player whose turn it is dares another player to a dance-off");
}

class TestOwnQuestionEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    std::unique_ptr<GameHarness> h;
    // Both calls of startApp pass this directory, so the second app starts from what the first one
    // left there; the writer id must come back from it.
    QTemporaryDir data;

    QString names() const { return h->accessibleNames().join(QStringLiteral(" | ")); }
    // Gives false without pressing when nothing of that name is found, for elements that may or
    // may not be there.
    bool pressIfThere(const QString &name) { return h->find(name) && h->press(name); }
    void startApp()
    {
        // The old app must go first: assigning the new harness directly would build it while the
        // old one still lives, with GameData reset under a running app.
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.servicesBase = services->baseUrl();
        o.dataDir = data.path();
        o.seed = 3;
        h = std::make_unique<GameHarness>(o);
        QVERIFY(h->open(QStringLiteral("Loader")));
        QVERIFY2(h->runUntil([this] { return h->screenName() == QLatin1String("Player_New"); }, 60.0, 30000),
                 qPrintable(names()));
        h->step(0.5);
    }
    // Gives nullptr when the button, the editor or the end of its loading is missing. The editor
    // belongs to the current screen, so the pointer must not be used after h is reset.
    OwnQuestion *openEditor()
    {
        if (!h->press(QStringLiteral("Own questions")))
            return nullptr;
        auto *e = h->platform().screens().currentScreen()->findChild<OwnQuestion *>();
        if (!e || !h->runUntil([e] { return !e->loading(); }, 10.0))
            return nullptr;
        h->step(0.3);
        return e;
    }
    // Asks the server itself, so the tests check what was stored and not what the editor displays.
    // With false the statement has no "onn = 1" condition, so a switched-off question is listed
    // too; an unreadable answer gives an empty list.
    QList<cOwnQuestionPtr> stored()
    {
        const auto r = ServicesHttp::post(
            QUrl(services->baseUrl() + "/Zib/jsonselect.php"),
            ServicesHttp::form({{"query", Special::CreateSelectString("English", GameData::WriterId(), false)}}));
        return Special::ReadOwnQuestions(QString::fromUtf8(r.body)).value_or(QList<cOwnQuestionPtr>{});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(data.isValid());
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
        startApp();
    }
    void cleanupTestCase()
    {
        h.reset();
        services.reset();
    }

    void twoPlayersAreTypedIn()
    {
        // The order counts: the game is later expected to begin with Ann and to put her in place
        // of {Player1}.
        for (const QString name : {"Ann", "Bob"}) {
            QVERIFY2(h->press(QStringLiteral("Add player")), qPrintable(names()));
            h->step(0.2);
            QVERIFY(h->type(QStringLiteral("Name of new player"), name));
            h->step(0.3);
        }
        QCOMPARE(GameData::PlayerList()->size(), 2);
    }

    void aQuestionIsWrittenAndSwitchedOn()
    {
        OwnQuestion *e = openEditor();
        QVERIFY2(e, qPrintable(names()));
        QVERIFY(e->addScreenShown());
        QVERIFY(h->press(QStringLiteral("Insert a player")));
        QVERIFY(h->type(QStringLiteral("Your question"), QStringLiteral(" dares"), false));
        QVERIFY(h->press(QStringLiteral("Insert a player")));
        QVERIFY(h->type(QStringLiteral("Your question"), QStringLiteral(" to a dance-off"), false));
        QCOMPARE(h->find(QStringLiteral("Your question"))->property("text").toString(), kQuestion);
        QVERIFY(h->press(QStringLiteral("Dare")));
        QVERIFY(h->press(QStringLiteral("Save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));

        const QString toggle = QStringLiteral("Play “%1” in the game").arg(kQuestionRead);
        QVERIFY2(h->press(toggle), qPrintable(names()));
        QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0));
        QCOMPARE(stored().value(0) ? stored().value(0)->onn : -1, 0);
        QVERIFY(h->press(toggle));
        QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0));
        const auto rows = stored();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->content, QStringLiteral("<b>{Player1}</b> dares <b>{Player2}</b> to a dance-off"));
        QCOMPARE(rows.first()->onn, 1);
        QCOMPARE(rows.first()->type, QStringLiteral("Dare"));
        QVERIFY(h->press(QStringLiteral("Close own questions")));
        h->step(0.3);
    }

    void itComesUpInPlay()
    {
        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.3);
        if (pressIfThere(QStringLiteral("Got it"))) {
            h->step(0.2);
            QVERIFY(h->press(QStringLiteral("Play")));
        }
        QVERIFY2(h->runUntil([this] { return h->screenName() == QLatin1String("Level"); }, 5.0), qPrintable(names()));
        h->step(0.5);
        QVERIFY(h->press(QStringLiteral("Play")));
        QVERIFY2(h->runUntil([this] { return h->screenName() == QLatin1String("Gameplay"); }, 5.0), qPrintable(names()));
        auto *game = GameplayManager::Instance.data();
        QVERIFY(game);
        QVERIFY2(h->runUntil([game] { return !game->ownCategory->challenges.isEmpty(); }, 10.0), "own questions not loaded");
        h->step(0.5);

        // The tile is the strip's last: the strip is swiped to it first.
        auto *choice = game->parentItem()->findChild<ZibPanelManager *>();
        QVERIFY(choice && choice->levelElementList()->rows().last().Category == game->ownCategory);
        QQuickItem *strip = ui::findChildItem(game->parentItem(), QStringLiteral("stripView"));
        QVERIFY(strip);
        strip->setProperty("contentX", std::max(0.0, strip->property("contentWidth").toDouble() - strip->width()));
        h->step(0.2);
        const QString tile = QStringLiteral("Category Our questions");
        QVERIFY2(pressIfThere(tile) || h->find(tile + QStringLiteral(", current")), qPrintable(names()));
        h->step(0.3);
        QCOMPARE(game->currentCat, game->ownCategory);
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Ann"));
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.5);
        QCOMPARE(game->parentItem()->findChild<ContentPanelManager *>()->challengeText(),
                 QStringLiteral("<b>Ann</b> dares <b>Bob</b> to a dance-off"));
        QVERIFY(h->find(QStringLiteral("Ann dares Bob to a dance-off")));
        h->screenshot(QStringLiteral("OwnQuestion-in-play.png"));
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.3);
    }

    // The question is the writer's on the server, across a restart of both.
    void itSurvivesARestart()
    {
        const QString writer = GameData::WriterId();
        h.reset();
        QVERIFY(services->restart());
        startApp();
        QCOMPARE(GameData::WriterId(), writer);
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QCOMPARE(e->rowCount(), 1);
        QVERIFY(h->find(kQuestionRead));
    }
};

VELMO_TEST_MAIN(TestOwnQuestionEndToEnd)
#include "tst_own_question_e2e.moc"
