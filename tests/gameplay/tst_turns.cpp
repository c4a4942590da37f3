// The game's own rules that need no screen: the rate-the-app dare of a game,
// the own-question load and its push tag, and the challenge panel's counts
// and names. The game component runs here outside any screen.
#include "ChallengePicker.h"
#include "ContentPanelManager.h"
#include "FrenchElision.h"
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "ScriptedServer.h"

#include <QJsonObject>
#include <QTest>

using namespace fixture;

class TestTurns : public QObject {
    Q_OBJECT

    std::unique_ptr<BarePlatform> h;

    void start(const QString &language = QStringLiteral("English"), quint32 seed = 3)
    {
        h = pickingPlatform(language, seed);
    }
    Preferences &prefs() { return h->prefs(); }

private slots:
    void cleanup()
    {
        h.reset();
        GameData::resetForTests();
    }

    // The rate dare replaces only the 11th challenge, only a dare, only with
    // "showratedare" 1; the drawn challenge stays counted and seen.
    void rateDare_data()
    {
        QTest::addColumn<int>("preference");  // -1: absent
        QTest::addColumn<bool>("eleventhIsTruth");
        QTest::addColumn<bool>("expectRateDare");
        QTest::newRow("dare, preference 1") << 1 << false << true;
        QTest::newRow("truth, preference 1") << 1 << true << false;
        QTest::newRow("dare, preference 0") << 0 << false << false;
        QTest::newRow("dare, preference absent") << -1 << false << false;
    }
    void rateDare()
    {
        QFETCH(int, preference);
        QFETCH(bool, eleventhIsTruth);
        QFETCH(bool, expectRateDare);
        start();
        if (preference >= 0)
            prefs().setInt(GameplayKeys::ShowRateDare, preference);
        GameplayManager m;
        m.GetRateDareString();
        QStringList terms;
        for (int i = 0; i < 4; ++i)
            terms << h->platform->localisation().term(QStringLiteral("Gameplay/darerate%1").arg(i));
        QVERIFY(!m.rateDareString.isEmpty());
        QVERIFY(terms.contains(m.rateDareString));

        m.currentCat = category(5, 5, "Friends", "66BB6A", plainChallenges(0, 20, 20));
        for (int i = 1; i <= 10; ++i) {
            m.ClickZib(false);
            QVERIFY(!m.showratedare);
            QVERIFY(m.currentChallenge && m.currentChallenge->id != 0);
        }
        m.ClickZib(!eleventhIsTruth ? false : true);
        QCOMPARE(GameData::TotalQuestion(), 11);
        QCOMPARE(storedSeen(5).size(), size_t(11));
        QCOMPARE(m.showratedare, expectRateDare);
        if (expectRateDare) {
            QCOMPARE(m.currentChallenge->id, 0);
            QCOMPARE(m.currentChallenge->text, m.rateDareString);
            QCOMPARE(m.currentChallenge->truth, false);
            QCOMPARE(m.currentChallenge->like, 0);
            QCOMPARE(m.currentChallenge->dislike, 0);
        } else {
            QVERIFY(m.currentChallenge->id != 0);
        }
        // Never again in this game: nothing here sets the preference back to
        // 0 (the challenge panel would), and still no later dare is the rate dare.
        QCOMPARE(prefs().getInt(GameplayKeys::ShowRateDare), std::max(preference, 0));
        for (int i = 12; i <= 30; ++i) {
            m.ClickZib(false);
            QVERIFY2(!m.showratedare, qPrintable(QStringLiteral("challenge %1").arg(i)));
        }
        QCOMPARE(GameData::TotalQuestion(), 30);
    }

    // The own-question load counts records only: an answer that is no bare
    // array of records is given up without a tag.
    void ownQuestionAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("tags");  // the OwnQuestionAmount values sent
        const QByteArray record = R"({"content":"Sing","id":4,"type":"Dare","user":"1","language":"English","onn":1})";
        QTest::newRow("no records") << QByteArray("[]") << QStringList{"0"};
        QTest::newRow("two records") << "[" + record + "," + record + "]" << QStringList{"2"};
        QTest::newRow("numbers") << QByteArray("[1,2]") << QStringList{};
        QTest::newRow("a record and a number") << "[" + record + ",3]" << QStringList{};
        QTest::newRow("an object") << QByteArray(R"({"rows":[]})") << QStringList{};
        QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << QStringList{};
    }
    void ownQuestionAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, tags);
        ScriptedServer questions;
        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json", answer});
        GameHarness::Options o;
        o.servicesBase = questions.baseUrl();
        GameHarness game(o);  // the virtual clock that waits for the answer
        GameData::resetForTests();
        GameplayManager m;
        m.RefreshOwnQuestion();
        QVERIFY(game.runUntil([&] { return questions.requests("/Zib/jsonselect.php") == 1 && game.platform().web().inFlight() == 0; }, 10.0));
        game.step(0.1);
        QStringList sent;
        for (const auto &call : game.platform().push().calls())
            if (call.toObject().value("key").toString() == GameplayKeys::OwnQuestionAmount)
                sent << call.toObject().value("value").toString();
        QCOMPARE(sent, tags);
        QCOMPARE(m.ownQuestionCount(), tags.isEmpty() ? 0 : tags.first().toInt());
    }

    void ownQuestionSelect()
    {
        QCOMPARE(GameplayManager::OwnQuestionSelect(QStringLiteral("English"), QStringLiteral("1234567801234567801")),
                 QStringLiteral("SELECT * FROM ZIBFromUser WHERE language='English' AND user='1234567801234567801' "
                                "AND onn = 1 ORDER BY RAND()"));
    }

    // The counts' formats and scaling, and the names filled into a text.
    void countFormat_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "English" << 0.0 << "0";
        QTest::newRow("rounds") << "English" << 499.6 << "500";
        QTest::newRow("below 1000") << "English" << 999.4 << "999";
        QTest::newRow("1000") << "English" << 1000.0 << "1.0k";
        QTest::newRow("1500") << "English" << 1500.0 << "1.5k";
        QTest::newRow("half up") << "English" << 1250.0 << "1.3k";
        QTest::newRow("grouping") << "English" << 1234567.0 << "1,234.6k";
        QTest::newRow("French") << "French" << 1500.0 << "1,5k";
        QTest::newRow("Italian") << "Italian" << 2300.0 << "2,3k";
        QTest::newRow("Spanish") << "Spanish" << 1500.0 << "1,5k";
        QTest::newRow("German grouping") << "German" << 1234567.0 << "1.234,6k";
    }
    void countFormat()
    {
        QFETCH(QString, language);
        QFETCH(double, value);
        QFETCH(QString, text);
        start(language);
        QCOMPARE(ContentPanelManager::FormatCount(value), text);
    }

    void displayedCounts_data()
    {
        QTest::addColumn<int>("like");
        QTest::addColumn<int>("dislike");
        QTest::addColumn<int>("shownLike");
        QTest::addColumn<int>("shownDislike");
        QTest::newRow("both below 100") << 5 << 3 << 500 << 300;
        QTest::newRow("one at 100") << 150 << 20 << 1500 << 200;
        QTest::newRow("99 and 99") << 99 << 99 << 9900 << 9900;
        QTest::newRow("one at 1000") << 1200 << 40 << 1200 << 40;
        QTest::newRow("999") << 999 << 1 << 9990 << 10;
    }
    void displayedCounts()
    {
        QFETCH(int, like);
        QFETCH(int, dislike);
        QFETCH(int, shownLike);
        QFETCH(int, shownDislike);
        const auto shown = ContentPanelManager::DisplayedCounts(like, dislike);
        QCOMPARE(shown.first, shownLike);
        QCOMPARE(shown.second, shownDislike);
    }

    void fillNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("p1");
        QTest::addColumn<QString>("p2");
        QTest::addColumn<QString>("filled");
        QTest::newRow("both") << "{Player1} asks {Player2}" << "Ann" << "Bob" << "Ann asks Bob";
        QTest::newRow("second twice") << "{Player2}, {Player2}!" << "Ann" << "Bob" << "Bob, Bob!";
        QTest::newRow("no placeholder") << "Sing a song" << "Ann" << "Bob" << "Sing a song";
        QTest::newRow("absent name") << "Hug {Player2} now" << "Ann" << QString() << "Hug  now";
        QTest::newRow("name holding a placeholder") << "{Player1} and {Player2}" << "{Player2}" << "Bob"
                                                    << "Bob and Bob";
        QTest::newRow("markup as typed") << "{Player1}" << "<font size=99>" << "" << "<font size=99>";
    }
    void fillNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, p1);
        QFETCH(QString, p2);
        QFETCH(QString, filled);
        QCOMPARE(ContentPanelManager::FillNames(text, p1, p2), filled);
    }

    // French "de" and "que" before a name: elided before a vowel sound,
    // kept before anything else, as the names are filled in.
    void frenchElision_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("p1");
        QTest::addColumn<QString>("p2");
        QTest::addColumn<QString>("shown");
        const QString portrait = "Fais le portrait chinois de {Player2}.";
        QTest::newRow("a vowel") << portrait << "Ann" << "Inès" << "Fais le portrait chinois d'Inès.";
        QTest::newRow("an accented capital") << "Tiens la main de {Player2}" << "Ann" << "Élodie" << "Tiens la main d'Élodie";
        QTest::newRow("an accent written apart") << portrait << "Ann" << "E\u0301lodie" << "Fais le portrait chinois d'E\u0301lodie.";
        QTest::newRow("a small letter") << portrait << "Ann" << "ophélie" << "Fais le portrait chinois d'ophélie.";
        QTest::newRow("a mute h") << portrait << "Ann" << "Hugo" << "Fais le portrait chinois d'Hugo.";
        QTest::newRow("y before a vowel") << portrait << "Ann" << "Yann" << "Fais le portrait chinois de Yann.";
        QTest::newRow("y before a consonant") << portrait << "Ann" << "Yves" << "Fais le portrait chinois d'Yves.";
        QTest::newRow("a consonant") << portrait << "Ann" << "Bob" << "Fais le portrait chinois de Bob.";
        QTest::newRow("an emoji") << portrait << "Ann" << "\U0001F600Inès" << "Fais le portrait chinois de \U0001F600Inès.";
        QTest::newRow("a digit") << portrait << "Ann" << "8Ines" << "Fais le portrait chinois de 8Ines.";
        QTest::newRow("que") << "Dis ce que {Player1} pense de toi" << "Ophélie" << "Bob" << "Dis ce qu'Ophélie pense de toi";
        QTest::newRow("De at the start") << "De {Player1} ou de {Player2}, qui ment ?" << "Inès" << "Bob" << "D'Inès ou de Bob, qui ment ?";
        QTest::newRow("Que at the start") << "Que {Player2} choisisse" << "Ann" << "Hugo" << "Qu'Hugo choisisse";
        QTest::newRow("each name for itself") << "La main de {Player1} et de {Player2}" << "Bob" << "Inès" << "La main de Bob et d'Inès";
        QTest::newRow("the same name twice") << "de {Player2}, que {Player2}" << "Ann" << "Ugo" << "d'Ugo, qu'Ugo";
        QTest::newRow("a bold own question") << "Le secret de <b>{Player2}</b>" << "Ann" << "Inès" << "Le secret d'<b>Inès</b>";
        QTest::newRow("the end of a word") << "Le monde {Player2} et lorsque {Player2}" << "Ann" << "Inès" << "Le monde Inès et lorsque Inès";
        QTest::newRow("de not before a name") << "de ici, {Player2}" << "Ann" << "Inès" << "de ici, Inès";
        QTest::newRow("an absent name") << portrait << "Ann" << QString() << "Fais le portrait chinois de .";
    }
    void frenchElision()
    {
        QFETCH(QString, text);
        QFETCH(QString, p1);
        QFETCH(QString, p2);
        QFETCH(QString, shown);
        QCOMPARE(ContentPanelManager::FillNames(FrenchElision::Apply(text, p1, p2), p1, p2), shown);
    }
};

VELMO_TEST_MAIN(TestTurns)
#include "tst_turns.moc"
