// The challenge picker on a seeded random source, without any window: kind,
// soft set, genders, the seen list and how its cycles end and begin, the
// fallback, the count of draws.
#include "ChallengePicker.h"
#include "GameplayFixture.h"
#include "GameplayKeys.h"
#include "JsonHelper.h"

#include <QHash>
#include <QSet>
#include <limits>
#include <QTest>

using namespace fixture;

class TestPicker : public QObject {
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

    // Ten draws of one kind give ten different challenges of that kind, in
    // the stored seen list in draw order; with the tenth every one of that
    // kind was seen, so at the next draw each is forgotten once, and the next
    // ten are again ten different ones of the chosen kind.
    void kindSeenListAndRepeats_data()
    {
        QTest::addColumn<bool>("isleft");
        QTest::newRow("truth") << true;
        QTest::newRow("dare") << false;
    }
    void kindSeenListAndRepeats()
    {
        QFETCH(bool, isleft);
        start();
        const auto cat = category(42, 2, "Party", "FF7043", plainChallenges(100, 10, 10));
        ChallengePicker m;

        std::vector<int> drawn;
        for (int i = 0; i < 10; ++i) {
            const auto c = m.GETNextChallenge(cat, isleft);
            QVERIFY(c);
            QCOMPARE(c->truth, isleft);
            QVERIFY2(std::find(drawn.begin(), drawn.end(), c->id) == drawn.end(), "a seen challenge came again");
            drawn.push_back(c->id);
            QCOMPARE(storedSeen(42), drawn);
            QCOMPARE(prefs().getString(ChallengePicker::SeenKey(42)), JsonHelper::ToJson(drawn));  // {"array":[..]}
        }

        std::vector<int> again;
        for (int i = 0; i < 10; ++i) {
            const auto c = m.GETNextChallenge(cat, isleft);
            QCOMPARE(c->truth, isleft);
            QVERIFY(std::find(again.begin(), again.end(), c->id) == again.end());
            again.push_back(c->id);
            if (i == 0)  // the finished cycle was forgotten: the list holds this draw alone
                QCOMPARE(storedSeen(42), again);
        }
        QVERIFY(again != drawn);  // a new order, not the same evening again

        QCOMPARE(GameData::TotalQuestion(), 20);
        QCOMPARE(prefs().getInt(GameplayKeys::ChallengeProgressInGame), 20);
        QCOMPARE(prefs().getInt(GameplayKeys::TotalChallengeCount), 20);
    }

    // A seen list of an earlier version (each id once) or one that keeps ids
    // twice: the least seen fitting challenge comes first.
    void leastSeenComesFirst_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("next");  // the possible next draws
        QTest::newRow("earlier form") << R"({"array":[2,3]})" << QList<int>{1, 4};
        QTest::newRow("an id twice") << R"({"array":[1,2,3,4,1,2]})" << QList<int>{3, 4};
        QTest::newRow("ids of another content") << R"({"array":[900,901,1]})" << QList<int>{2, 3, 4};
    }
    void leastSeenComesFirst()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, next);
        start();
        const auto cat = category(6, 6, "Dares", "5C6BC0", plainChallenges(0, 4, 0));
        prefs().setString(ChallengePicker::SeenKey(6), stored);
        ChallengePicker m;
        const auto c = m.GETNextChallenge(cat, true);
        QVERIFY2(next.contains(c->id), qPrintable(QString::number(c->id)));
    }

    // Among the fitting challenges seen least often each is as likely: first
    // draws from fresh seen lists land on every one of them about equally
    // (400 draws of 4, 100 each expected; the bounds lie 3.5 deviations out).
    void drawIsEvenAmongFitting()
    {
        start();
        const QList<ChalengePtr> truths = plainChallenges(0, 4, 2);
        ChallengePicker m;
        QHash<int, int> first;
        for (int i = 0; i < 400; ++i) {
            const auto c = m.GETNextChallenge(category(500 + i, 500 + i, "Party", "FF7043", truths), true);
            QVERIFY(c && c->truth);
            ++first[c->id];
        }
        QCOMPARE(first.size(), 4);
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(it.value() > 70 && it.value() < 130,
                     qPrintable(QStringLiteral("challenge %1 drawn %2 times").arg(it.key()).arg(it.value())));
    }

    // A long evening, seeded: players in turn order with a random second
    // player, truth or dare each turn, one category with gendered, plain and
    // soft challenges. No fitting challenge comes again before every fitting
    // one was shown as often; none asks a gender the players lack while a
    // fitting one exists; none is of the other kind or the other content set.
    void longEvening_data()
    {
        QTest::addColumn<QStringList>("genders");
        QTest::addColumn<int>("truthPercent");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("two women, two men, truth every turn") << QStringList{"W", "M", "W", "M"} << 100 << 11u;
        QTest::newRow("two women, two men, truth or dare") << QStringList{"M", "W", "M", "W"} << 50 << 12u;
        QTest::newRow("three men") << QStringList{"M", "M", "M"} << 60 << 13u;
        QTest::newRow("five, one without gender") << QStringList{"W", "", "M", "W", "M"} << 50 << 14u;
    }
    void longEvening()
    {
        QFETCH(QStringList, genders);
        QFETCH(int, truthPercent);
        QFETCH(quint32, seed);
        start(QStringLiteral("English"), seed);
        // 40 truths and 40 dares, a third of them asking a gender of one or
        // both players, and a soft set that this evening (soft mode off) never shows.
        Random content(seed);
        const QStringList demands{"", "", "", "", "M", "W"};
        QList<ChalengePtr> list;
        for (int i = 1; i <= 80; ++i)
            list << challenge(i, i <= 40, {}, false, demands.at(content.range(0, 6)), demands.at(content.range(0, 6)));
        for (int i = 1; i <= 10; ++i)
            list << challenge(500 + i, i % 2 == 0, {}, true);
        const auto cat = category(77, 77, "Evening", "FF7043", list);
        QList<PlayerPtr> players;
        for (int i = 0; i < genders.size(); ++i)
            players << player(QStringLiteral("P%1").arg(i), genders.at(i));
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(players));

        const auto fits = [](const ChalengePtr &c, const PlayerPtr &p1, const PlayerPtr &p2) {
            const auto ok = [](const QString &wanted, const QString &gender) {
                return (wanted != u"M" && wanted != u"W") || wanted == gender;
            };
            return ok(c->p1, p1->gender) && ok(c->p2, p2->gender);
        };
        ChallengePicker m;
        Random choices(seed + 100);
        QHash<int, int> shown;
        int repeats = 0;
        for (int turn = 0; turn < 190; ++turn) {
            // Players in list order, a different second player at random.
            const auto p1 = players.at(turn % players.size());
            PlayerPtr p2 = p1;
            while (p2 == p1)
                p2 = players.at(choices.range(0, int(players.size())));
            GameData::setCurrentPlayer(p1);
            GameData::setSecondPlayer(p2);
            const bool truth = choices.range(0, 100) < truthPercent;
            const auto c = m.GETNextChallenge(cat, truth);
            QVERIFY(c);
            const QString where = QStringLiteral("turn %1, challenge %2").arg(turn).arg(c->id);
            QVERIFY2(c->truth == truth, qPrintable(where));
            QVERIFY2(!c->soft, qPrintable(where));
            QList<ChalengePtr> fitting;
            for (const auto &x : list)
                if (x->truth == truth && !x->soft && fits(x, p1, p2))
                    fitting << x;
            QVERIFY(!fitting.isEmpty());  // plain challenges of both kinds always fit
            QVERIFY2(fits(c, p1, p2), qPrintable(where + QStringLiteral(": against the genders")));
            int fewest = std::numeric_limits<int>::max();
            for (const auto &x : fitting)
                fewest = std::min(fewest, shown.value(x->id));
            QVERIFY2(shown.value(c->id) == fewest,
                     qPrintable(where + QStringLiteral(": shown %1 times while a fitting one was shown %2 times")
                                            .arg(shown.value(c->id)).arg(fewest)));
            repeats += shown.value(c->id) > 0;
            ++shown[c->id];
            QVERIFY(storedSeen(77).size() <= size_t(4 * list.size()));
        }
        QVERIFY(repeats > 0);  // the evening is long enough to come round again
        QCOMPARE(GameData::TotalQuestion(), 190);
    }

    // Only when nothing of the category fits: the chosen kind ignoring the
    // genders, then the other content set, then anything.
    void fallbackWhenNothingFits_data()
    {
        QTest::addColumn<QList<int>>("truths");    // ids of the truths, by their demands below
        QTest::addColumn<bool>("isleft");
        QTest::addColumn<QList<int>>("allowed");
        // 1: truth for a woman, 2: dare for a woman, 3: soft truth, 4: soft dare; the players are two men.
        QTest::newRow("truth asking a woman") << QList<int>{1, 2} << true << QList<int>{1};
        QTest::newRow("dare asking a woman") << QList<int>{1, 2} << false << QList<int>{2};
        QTest::newRow("only soft truths") << QList<int>{3, 2} << true << QList<int>{3};
        QTest::newRow("no truth at all") << QList<int>{2, 4} << true << QList<int>{2, 4};
    }
    void fallbackWhenNothingFits()
    {
        QFETCH(QList<int>, truths);
        QFETCH(bool, isleft);
        QFETCH(QList<int>, allowed);
        start();
        GameData::setCurrentPlayer(player("Al", "M"));
        GameData::setSecondPlayer(player("Ben", "M"));
        const QHash<int, ChalengePtr> made{{1, challenge(1, true, {}, false, "W")}, {2, challenge(2, false, {}, false, "W")},
                                           {3, challenge(3, true, {}, true)}, {4, challenge(4, false, {}, true)}};
        QList<ChalengePtr> list;
        for (int id : truths)
            list << made.value(id);
        const auto cat = category(8, 8, "Odd", "AB47BC", list);
        ChallengePicker m;
        for (int i = 0; i < 6; ++i) {
            const auto c = m.GETNextChallenge(cat, isleft);
            QVERIFY(c);
            QVERIFY2(allowed.contains(c->id), qPrintable(QString::number(c->id)));
        }
    }

    // A stored seen list steers the draw: only the one unseen challenge fits.
    void storedSeenListIsHonoured()
    {
        start();
        const auto cat = category(7, 7, "Confessions", "5C6BC0", plainChallenges(0, 10, 0));
        prefs().setString(ChallengePicker::SeenKey(7), QStringLiteral("{\"array\":[1,2,3,4,5,6,8,9,10]}"));
        ChallengePicker m;
        const auto c = m.GETNextChallenge(cat, true);
        QVERIFY(c);
        QCOMPARE(c->id, 7);
        QCOMPARE(storedSeen(7), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 7}));
        // Every challenge of the category was seen: the next draw forgets each
        // once and starts the list afresh with its own.
        const auto next = m.GETNextChallenge(cat, true);
        QVERIFY(next);
        QCOMPARE(storedSeen(7), std::vector<int>{next->id});
        QCOMPARE(prefs().getString(ChallengePicker::SeenKey(7)), QStringLiteral("{\"array\":[%1]}").arg(next->id));
    }

    // Soft challenges are drawn only with English terms and soft mode on;
    // otherwise only the others.
    void softSet_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("softMode");
        QTest::addColumn<bool>("expectSoft");
        QTest::newRow("English, soft on") << "English" << true << true;
        QTest::newRow("English, soft off") << "English" << false << false;
        QTest::newRow("French, soft on") << "French" << true << false;
        QTest::newRow("Italian, soft on") << "Italian" << true << false;
        QTest::newRow("Spanish, soft on") << "Spanish" << true << false;
        QTest::newRow("German, soft on") << "German" << true << false;
    }
    void softSet()
    {
        QFETCH(QString, language);
        QFETCH(bool, softMode);
        QFETCH(bool, expectSoft);
        start(language);
        GameData::setSoft(softMode);
        QList<ChalengePtr> list;
        for (int i = 1; i <= 8; ++i) {
            list << challenge(i, true, {}, false);
            list << challenge(100 + i, true, {}, true);
        }
        const auto cat = category(3, 3, "Couples", "EC407AFF", list);
        ChallengePicker m;
        for (int i = 0; i < 8; ++i) {
            const auto c = m.GETNextChallenge(cat, true);
            QVERIFY(c);
            QCOMPARE(c->soft, expectSoft);
        }
    }

    void questionIsOk_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("q1");
        QTest::addColumn<QString>("q2");
        QTest::addColumn<QString>("g1");
        QTest::addColumn<QString>("g2");
        QTest::addColumn<bool>("fits");
        QTest::newRow("no demand, no genders") << 5 << "" << "" << "" << "" << true;
        QTest::newRow("W for a woman") << 5 << "W" << "" << "W" << "" << true;
        QTest::newRow("W for a man") << 5 << "W" << "" << "M" << "W" << false;
        QTest::newRow("W for no gender") << 5 << "W" << "" << "" << "W" << false;
        QTest::newRow("M for a man") << 5 << "M" << "" << "M" << "" << true;
        QTest::newRow("M for a woman") << 5 << "M" << "" << "W" << "M" << false;
        QTest::newRow("second M, second is W") << 5 << "" << "M" << "M" << "W" << false;
        QTest::newRow("second M, second has none") << 5 << "" << "M" << "M" << "" << false;
        QTest::newRow("both met") << 5 << "W" << "M" << "W" << "M" << true;
        QTest::newRow("other text demands nothing") << 5 << "X" << "m" << "" << "" << true;
        QTest::newRow("id -1 always fits") << -1 << "W" << "W" << "M" << "M" << true;
    }
    void questionIsOk()
    {
        QFETCH(int, id);
        QFETCH(QString, q1);
        QFETCH(QString, q2);
        QFETCH(QString, g1);
        QFETCH(QString, g2);
        QFETCH(bool, fits);
        const auto q = challenge(id, true, {}, false, q1, q2);
        QCOMPARE(ChallengePicker::QuestionIsOk(q, player("A", g1), player("B", g2)), fits);
    }

    // In the picker, a challenge that asks a gender the players lack is never
    // drawn while fitting ones remain; every fitting one comes in turn.
    void genderFilterInPicker_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<int>>("allowed");
        QTest::newRow("man, woman") << "M" << "W" << QList<int>{2, 4, 5};
        QTest::newRow("woman, man") << "W" << "M" << QList<int>{1, 3, 4};
        QTest::newRow("no genders") << "" << "" << QList<int>{4};
    }
    void genderFilterInPicker()
    {
        QFETCH(QString, current);
        QFETCH(QString, second);
        QFETCH(QList<int>, allowed);
        start();
        GameData::setCurrentPlayer(player("P1", current));
        GameData::setSecondPlayer(player("P2", second));
        const auto cat = category(9, 9, "Mixed", "AB47BC",
                                  {challenge(1, true, {}, false, "W"), challenge(2, true, {}, false, "M"),
                                   challenge(3, true, {}, false, "", "M"), challenge(4, true),
                                   challenge(5, true, {}, false, "M", "W")});
        ChallengePicker m;
        QSet<int> seen;
        for (int i = 0; i < int(allowed.size()); ++i) {
            const auto c = m.GETNextChallenge(cat, true);
            QVERIFY(c);
            QVERIFY2(allowed.contains(c->id), qPrintable(QStringLiteral("drew %1").arg(c->id)));
            seen.insert(c->id);
        }
        QCOMPARE(seen.size(), allowed.size());
    }

    // When a category's cycle ends, the next one does not begin with the
    // challenge that ended it while another one fits: seeded runs of a few
    // truths over two cycles' ends each (with one truth alone it must come again).
    void aNewCycleDoesNotBeginWithTheLastChallenge_data()
    {
        QTest::addColumn<int>("truths");
        QTest::addColumn<int>("runs");
        QTest::newRow("four truths") << 4 << 30;
        QTest::newRow("two truths") << 2 << 12;
        QTest::newRow("one truth") << 1 << 3;
    }
    void aNewCycleDoesNotBeginWithTheLastChallenge()
    {
        QFETCH(int, truths);
        QFETCH(int, runs);
        start();
        ChallengePicker m;
        const auto cat = category(20, 1, "Party", "FF7043", plainChallenges(0, truths, 3));
        for (int run = 0; run < runs; ++run) {
            // Each run a fresh evening of the category.
            prefs().deleteKey(ChallengePicker::SeenKey(20));
            h->platform->random().reseed(quint32(1000 + run));
            int previous = -1;
            for (int draw = 0; draw <= 2 * truths; ++draw) {
                const auto c = m.GETNextChallenge(cat, true);
                QVERIFY(c && c->truth);
                if (truths > 1)
                    QVERIFY2(c->id != previous, qPrintable(QStringLiteral("run %1, draw %2: %3 twice in a row")
                                                               .arg(run).arg(draw).arg(c->id)));
                else
                    QCOMPARE(c->id, 1);
                previous = c->id;
            }
        }
    }

};

VELMO_TEST_MAIN(TestPicker)
#include "tst_picker.moc"
