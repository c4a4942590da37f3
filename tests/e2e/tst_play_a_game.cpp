// The real app, driven as a person would by accessible names: the loader
// fetches the content from the reference services, three players are typed
// in, the category selection changed, and five turns played (one closed with a like,
// which reaches the content server).
#include "GameData.h"
#include "GameHarness.h"
#include "ContentPanelManager.h"
#include "GameplayManager.h"
#include "ZibPanelManager.h"
#include "ServicesProcess.h"

#include <QQuickItem>
#include <QTest>

class TestPlayAGame : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    std::unique_ptr<GameHarness> h;

    bool pressIfThere(const QString &name)
    {
        if (!h->find(name))
            return false;
        return h->press(name);
    }
    QString failureNames() const { return h->accessibleNames().join(QStringLiteral(" | ")); }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
        GameHarness::Options o;
        o.servicesBase = services->baseUrl();
        o.seed = 11;
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
    }
    void cleanupTestCase()
    {
        h.reset();
        services.reset();
    }

    void loaderOpensThePlayerList()
    {
        QVERIFY(h->open(QStringLiteral("Loader")));
        QVERIFY2(h->runUntil([this] { return h->screenName() == QLatin1String("Player_New"); }, 60.0, 30000),
                 qPrintable(h->screenName() + ": " + failureNames()));
        QVERIFY(GameData::levels() && GameData::levels()->size() >= 2);
        h->step(0.5);
    }

    void threePlayersAreTypedIn()
    {
        for (const QString name : {"Ann", "Bob", "Cy"}) {
            QVERIFY2(h->press(QStringLiteral("Add player")), qPrintable(failureNames()));
            h->step(0.2);
            QVERIFY2(h->type(QStringLiteral("Name of new player"), name), qPrintable(failureNames()));
            h->step(0.3);
        }
        QCOMPARE(GameData::PlayerList()->size(), 3);
        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.3);
        // Nobody chose a gender: the warning comes once, then play goes on.
        if (pressIfThere(QStringLiteral("Got it"))) {
            h->step(0.2);
            QVERIFY(h->press(QStringLiteral("Play")));
        }
        QVERIFY2(h->runUntil([this] { return h->screenName() == QLatin1String("Level"); }, 5.0),
                 qPrintable(failureNames()));
        h->step(0.5);
    }

    // The category screen restores its selection; Party is switched off (and
    // Warm-up on) by tapping their tiles, and the game gets exactly the
    // categories the screen shows as selected.
    void categoriesAreChosen()
    {
        for (const QString name : {"Party", "Warm-up"}) {
            const QString on = QStringLiteral("Category %1, selected").arg(name);
            const QString off = QStringLiteral("Category %1, not selected").arg(name);
            const bool wantOn = name == QLatin1String("Warm-up");
            if (h->find(wantOn ? off : on)) {
                QVERIFY(h->press(wantOn ? off : on));
                h->step(0.3);
            }
            QVERIFY2(h->find(wantOn ? on : off), qPrintable(failureNames()));
        }
        QStringList shownSelected;
        for (const auto &cat : std::as_const(*GameData::levels()))
            if (!h->findAll(QStringLiteral("Category %1, selected").arg(cat->name)).isEmpty())
                shownSelected << cat->name;
        QVERIFY(shownSelected.contains(QStringLiteral("Warm-up")));
        QVERIFY(!shownSelected.contains(QStringLiteral("Party")));

        QVERIFY(h->press(QStringLiteral("Play")));
        QVERIFY2(h->runUntil([this] { return h->screenName() == QLatin1String("Gameplay"); }, 5.0),
                 qPrintable(failureNames()));
        h->step(0.5);
        QVERIFY(GameplayManager::Instance);
        QStringList selected;
        for (const auto &cat : std::as_const(*GameData::selectedCategories()))
            selected << cat->name;
        selected.sort();
        shownSelected.sort();
        QCOMPARE(selected, shownSelected);
        // The strip holds one tile per selected category.
        QStringList tiles;
        for (const auto &tile : GameplayManager::Instance->parentItem()->findChild<ZibPanelManager *>()->levelElementList()->rows())
            tiles << tile.name();
        tiles.sort();
        QCOMPARE(tiles, selected);
    }

    void fiveTurnsArePlayed()
    {
        auto *game = GameplayManager::Instance.data();
        QStringList order;
        for (int turn = 1; turn <= 5; ++turn) {
            const QString current = GameData::CurrentPlayer()->strname;
            order << current;
            QVERIFY2(h->find(QStringLiteral("Turn of ") + current), qPrintable(failureNames()));
            if (turn == 1)
                h->screenshot(QStringLiteral("Gameplay-choice-panel.png"));

            QVERIFY(h->press(turn % 2 ? QStringLiteral("Truth") : QStringLiteral("Dare")));
            h->step(2.0);  // the counts have run up
            const auto challenge = game->currentChallenge;
            QVERIFY(challenge);
            QCOMPARE(challenge->truth, turn % 2 == 1);
            QVERIFY(game->currentCat->challenges.contains(challenge));
            const QString shown = game->parentItem()->findChild<ContentPanelManager *>()->challengeText();
            QVERIFY(!shown.isEmpty());
            QVERIFY2(!shown.contains(QStringLiteral("{Player")), qPrintable(shown));
            QVERIFY(h->find(shown));
            if (turn == 1)
                h->screenshot(QStringLiteral("Gameplay-challenge.png"));

            if (turn == 3) {
                QVERIFY(h->press(QStringLiteral("Like")));
                const QByteArray path = "/api/zib/review/" + QByteArray::number(challenge->id) + "/Velmo/great";
                // The services write their log line after they answered, so the
                // answer alone does not mean the line is there: the wait is for the
                // line, with the game's frames run as real time passes.
                QTRY_VERIFY_WITH_TIMEOUT((h->step(0.05), services->log().contains(path)), 10000);
                h->step(ContentPanelManager::AcknowledgeSeconds);  // the like shows before the next turn
            } else {
                QVERIFY(h->press(QStringLiteral("Done")));
            }
            h->step(0.3);
        }
        QCOMPARE(order, (QStringList{"Ann", "Bob", "Cy", "Ann", "Bob"}));
        QCOMPARE(GameData::TotalQuestion(), 5);
    }

    void backReturnsToTheCategories()
    {
        QVERIFY(h->press(QStringLiteral("Back to categories")));
        QVERIFY(h->runUntil([this] { return h->screenName() == QLatin1String("Level"); }, 5.0));
    }
};

VELMO_TEST_MAIN(TestPlayAGame)
#include "tst_play_a_game.moc"
