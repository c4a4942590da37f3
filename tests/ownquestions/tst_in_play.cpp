// The group's own questions in a game, against the reference services: while
// the list holds a switched-on question of the current language, "Our
// questions" is one more category, its tile at the end of the strip; it is
// taken by the turn draw and by a tap, its challenges are the questions with
// their type as the kind, the names filled in and the placeholders bold, no
// counts, and like sends no review. Without such questions the strip and the
// draw are those of the selected categories alone.
#include "Category.h"
#include "ChallengePicker.h"
#include "ContentPanelManager.h"
#include "GameData.h"
#include "GameHarness.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "LevelElementInGame.h"
#include "OwnQuestion.h"
#include "OwnQuestionsInPlay.h"
#include "QuestionServer.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "SpecialColours.h"
#include "Ui.h"
#include "ZibPanelManager.h"

#include <QMetaEnum>
#include <QTcpServer>
#include <QTest>

namespace {
// The game's own-question load gives up this long after it was sent.
constexpr double OwnQuestionLoadTimeout = 10.0;

CategoryPtr warmUp()
{
    auto cat = std::make_shared<ZibClass::Category>();
    cat->id = 101;
    cat->old_id = 1;
    cat->name = QStringLiteral("Warm-up");
    cat->group = QStringLiteral("party");
    cat->color = Special::GetColorFromString(QStringLiteral("4FC3F7"));
    for (int i = 1; i <= 6; ++i) {
        auto c = std::make_shared<ZibClass::Chalenge>();
        c->id = 9000 + i;
        c->truth = i % 2;
        c->like = 40;
        c->dislike = 3;
        c->text = QStringLiteral("Content challenge %1").arg(i);
        cat->challenges << c;
    }
    return cat;
}
}  // namespace

class TestInPlay : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    std::unique_ptr<GameHarness> h;
    int m_writerSeq = 0;
    QString m_writer;

    int insert(const QString &content, const QString &type, const QString &onn = "1",
               const QString &language = "English")
    {
        const auto r = ServicesHttp::post(
            QUrl(services->baseUrl() + "/Orvane/insertpostgetid.php"),
            ServicesHttp::form({{"query", Special::CreateInsertString(Special::OwnQuestionTable,
                                                                      {{"language", language}, {"user", m_writer},
                                                                       {"onn", "1"}, {"content", content},
                                                                       {"type", type}})}}));
        const int id = Special::ReadInsertedId(QString::fromUtf8(r.body)).value_or(0);
        if (onn == "0")
            ServicesHttp::post(QUrl(services->baseUrl() + "/Orvane/querypost.php"),
                               ServicesHttp::form({{"query", Special::CreateUpdateString(Special::OwnQuestionTable,
                                                                                         {{"onn", "0"}}, id, m_writer)}}));
        return id;
    }
    // A writer of its own, the given questions, then the game with two players.
    GameplayManager *startGame(const QStringList &players = {"Ann", "Bob"})
    {
        if (!openGame(services->baseUrl(), players))
            return nullptr;
        auto *game = GameplayManager::Instance.data();
        if (!game || !h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0))
            return nullptr;
        h->step(0.3);
        return game;
    }
    // The game screen on services at `base`, opened.
    bool openGame(const QString &base, const QStringList &players = {"Ann", "Bob"})
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.servicesBase = base;
        o.seed = 7;
        h = std::make_unique<GameHarness>(o);
        GameData::setWriterId(m_writer);
        const CategoryPtr cat = warmUp();
        GameData::setLevels(std::make_shared<QList<CategoryPtr>>(QList<CategoryPtr>{cat}));
        GameData::setSelectedCategories(std::make_shared<QList<CategoryPtr>>(QList<CategoryPtr>{cat}));
        auto list = std::make_shared<QList<PlayerPtr>>();
        for (const QString &name : players) {
            auto p = std::make_shared<ZibClass::Player>();
            p->strname = name;
            *list << p;
        }
        GameData::setPlayerList(list);
        GameData::SavePlayers();
        return h->open(QStringLiteral("Gameplay"));
    }
    QStringList ownQuestionTags() const
    {
        QStringList out;
        for (const auto call : h->platform().push().calls()) {
            const auto o = call.toObject();
            if (o.value("call").toString() == "tag" && o.value("key").toString() == GameplayKeys::OwnQuestionAmount)
                out << o.value("value").toString();
        }
        return out;
    }
    void newWriter() { m_writer = QStringLiteral("44400000000000%1").arg(++m_writerSeq, 5, 10, QLatin1Char('0')); }
    // The game screen's choice and challenge panels.
    static ZibPanelManager *choicePanel(GameplayManager *game) { return game->parentItem()->findChild<ZibPanelManager *>(); }
    static ContentPanelManager *challengePanel(GameplayManager *game)
    {
        return game->parentItem()->findChild<ContentPanelManager *>();
    }
    QStringList stripNames(GameplayManager *game) const
    {
        QStringList out;
        for (const auto &tile : choicePanel(game)->levelElementList()->rows())
            out << tile.name();
        return out;
    }
    // Taps a strip tile, whether or not it is the turn's.
    bool pressTile(const QString &name)
    {
        const QString plain = QStringLiteral("Category ") + name;
        return h->press(h->find(plain) ? plain : plain + QStringLiteral(", current"));
    }
    QString shownText(GameplayManager *game) const
    {
        return challengePanel(game)->challengeText();
    }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
    }
    void cleanup()
    {
        h.reset();
        GameData::resetForTests();
    }
    void cleanupTestCase() { services.reset(); }

    // A question server that accepts and never answers: the game gives its
    // own questions up 10 s after asking and plays without them.
    void silentQuestionServerIsGivenUpAfterTenSeconds()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        newWriter();
        QVERIFY(openGame(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())));
        auto *game = GameplayManager::Instance.data();
        QVERIFY(game);
        QVERIFY(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 5000));
        auto &clock = h->platform().clock();
        const double asked = clock.now();
        // Virtual time runs ahead: the server never answers.
        while (clock.now() - asked < OwnQuestionLoadTimeout - 0.1)
            h->stepFrames(1);
        QVERIFY(ownQuestionTags().isEmpty());
        QCOMPARE(h->platform().web().inFlight(), 1);
        h->step(0.2);
        QCOMPARE(ownQuestionTags(), QStringList{"0"});
        QCOMPARE(h->platform().web().inFlight(), 0);
        QCOMPARE(stripNames(game), QStringList{"Warm-up"});
    }

    void ourQuestionsArePlayed()
    {
        newWriter();
        const int truth = insert("Would <b>{Player1}</b> trade phones with <b>{Player2}</b>?", "Truth");
        const int dare = insert("Give <b>{Player2}</b> a nickname", "Dare");
        insert("Switched off", "Truth", "0");
        insert("Une question", "Truth", "1", "French");
        GameplayManager *game = startGame({"Ann", "<i>Bo</i>"});
        QVERIFY(game);
        QCOMPARE(game->ownCategory->challenges.size(), 2);
        QCOMPARE(stripNames(game), (QStringList{"Warm-up", "Our questions"}));

        // A tap on the tile makes it the turn's category, in its own colour.
        QVERIFY(pressTile(QStringLiteral("Our questions")));
        h->step(0.3);
        h->screenshot(QStringLiteral("Gameplay-our-questions-tile.png"));
        QCOMPARE(game->currentCat, game->ownCategory);
        QCOMPARE(choicePanel(game)->backgroundColor(),
                 game->ownCategory->color.toQColor());
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(2.0);
        QVERIFY(game->isOwnChallenge());
        QCOMPARE(game->currentChallenge->id, truth);
        // The names go in literally, the placeholders' tags stay bold.
        const QString current = GameData::CurrentPlayer()->strname;
        const QString second = GameData::SecondPlayer()->strname;
        const auto escaped = [](const QString &n) { return n.toHtmlEscaped(); };
        QCOMPARE(shownText(game), QStringLiteral("Would <b>%1</b> trade phones with <b>%2</b>?")
                                      .arg(escaped(current), escaped(second)));
        QVERIFY(challengePanel(game)->styledContent());
        QVERIFY(h->find(QStringLiteral("Would %1 trade phones with %2?").arg(current, second)));
        QObject *text = ui::findChildItem(challengePanel(game), QStringLiteral("challengeText"));
        QVERIFY(text);
        const QMetaEnum formats = text->metaObject()->enumerator(text->metaObject()->indexOfEnumerator("TextFormat"));
        QCOMPARE(text->property("textFormat").toInt(), formats.keyToValue("StyledText"));
        QVERIFY(challengePanel(game)->likeCount().isEmpty());
        h->screenshot(QStringLiteral("Gameplay-own-question.png"));

        // Like counts as a like but sends no review.
        const int liked = h->platform().preferences().getInt(GameplayKeys::ChallengeLiked);
        QVERIFY(h->press(QStringLiteral("Like")));
        h->step(ContentPanelManager::AcknowledgeSeconds + 0.1);
        QCOMPARE(h->platform().preferences().getInt(GameplayKeys::ChallengeLiked), liked + 1);
        QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 5.0));
        QVERIFY(!services->log().contains("/api/zib/review/"));

        // The seen list of own questions has its own key; the content
        // category's is not touched.
        QVERIFY(h->platform().preferences().hasKey(OwnQuestionsInPlay::SeenKey));
        QVERIFY(!h->platform().preferences().hasKey(ChallengePicker::SeenKey(101)));

        // The next turn: a dare of the tile is the own dare; a content
        // challenge afterwards shows as plain text again, with its counts.
        QVERIFY(pressTile(QStringLiteral("Our questions")));
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        QCOMPARE(game->currentChallenge->id, dare);
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.3);
        QVERIFY(pressTile(QStringLiteral("Warm-up")));
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(2.0);
        QVERIFY(!game->isOwnChallenge());
        QVERIFY(!challengePanel(game)->styledContent());
        QVERIFY(!challengePanel(game)->likeCount().isEmpty());
    }

    // The turn draw takes "Our questions" like a selected category.
    void turnDrawTakesOurQuestions()
    {
        newWriter();
        insert("Tell <b>{Player2}</b> a secret", "Truth");
        insert("Sing for <b>{Player1}</b>", "Dare");
        GameplayManager *game = startGame();
        QVERIFY(game);
        int own = 0, content = 0;
        for (int turn = 0; turn < 24; ++turn) {
            (game->currentCat == game->ownCategory ? own : content)++;
            QVERIFY(h->press(QStringLiteral("Dare")));
            h->step(0.2);
            QCOMPARE(game->isOwnChallenge(), game->currentCat == game->ownCategory);
            QVERIFY(!game->currentChallenge->truth);
            QVERIFY(h->press(QStringLiteral("Done")));
            h->step(0.3);
        }
        QVERIFY2(own > 0 && content > 0, qPrintable(QStringLiteral("own %1, content %2").arg(own).arg(content)));
    }

    // Without a switched-on question of the language there is no tile and
    // the draw stays among the selected categories.
    void withoutQuestionsTheGameIsUnchanged()
    {
        newWriter();
        insert("Switched off", "Truth", "0");
        insert("Une question", "Truth", "1", "French");
        GameplayManager *game = startGame();
        QVERIFY(game);
        QVERIFY(game->ownCategory->challenges.isEmpty());
        QCOMPARE(stripNames(game), QStringList{"Warm-up"});
        QVERIFY(!h->find(QStringLiteral("Category Our questions")));
        QVERIFY(!h->find(QStringLiteral("Category Our questions, current")));
        for (int turn = 0; turn < 6; ++turn) {
            QCOMPARE(game->currentCat->name, QStringLiteral("Warm-up"));
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(0.3);
            QVERIFY(!game->isOwnChallenge());
            QVERIFY(h->press(QStringLiteral("Done")));
            h->step(0.3);
        }
        QVERIFY(!h->platform().preferences().hasKey(OwnQuestionsInPlay::SeenKey));
    }

    // Switched off in the editor over the game, the questions leave the
    // strip when the editor closes; switched on again, they come back.
    void editorOverTheGameUpdatesTheStrip()
    {
        newWriter();
        insert("Only one", "Truth");
        GameplayManager *game = startGame();
        QVERIFY(game);
        QCOMPARE(stripNames(game), (QStringList{"Warm-up", "Our questions"}));
        QVERIFY(h->press(QStringLiteral("Write your own questions")));
        QVERIFY(h->runUntil([this] { return h->find(QStringLiteral("Play “Only one” in the game")) != nullptr; }, 10.0));
        QVERIFY(h->press(QStringLiteral("Play “Only one” in the game")));
        QVERIFY(h->press(QStringLiteral("Close own questions")));
        QVERIFY(h->runUntil([&] { return stripNames(game) == QStringList{"Warm-up"}; }, 10.0));
        QVERIFY(game->ownCategory->challenges.isEmpty());

        QVERIFY(h->press(QStringLiteral("Write your own questions")));
        QVERIFY(h->runUntil([this] { return h->find(QStringLiteral("Play “Only one” in the game")) != nullptr; }, 10.0));
        QVERIFY(h->press(QStringLiteral("Play “Only one” in the game")));
        QVERIFY(h->press(QStringLiteral("Close own questions")));
        QVERIFY(h->runUntil([&] { return stripNames(game) == QStringList{"Warm-up", "Our questions"}; }, 10.0));
        QVERIFY(h->find(QStringLiteral("Category Our questions"))
                || h->find(QStringLiteral("Category Our questions, current")));
    }
};

VELMO_TEST_MAIN(TestInPlay)
#include "tst_in_play.moc"
