// Usage counters: ints in the preferences store, each reported as a push
// trigger and then a push tag of the same key with the stored value.
#include "LoaderTestSupport.h"
#include "UsageCounters.h"

#include <QTest>

using Special::IncreaseAmountForPushTrigger;
using Special::ResetAmountForPushTrigger;

// Raises and resets counters through the two free functions and compares the push record with the
// preferences store. A raise adds one to the stored value and reports the new value twice, as a
// trigger and then as a tag; a reset deletes the key and reports 0 the same way. Since each
// operation adds two entries to the record, the tests skip earlier ones by position. The last test
// shares a folder between two platforms to show that counts survive a restart.
class TestUsageCounters : public QObject {
    Q_OBJECT
private slots:
    void raisesReportTriggerThenTag_data();
    void raisesReportTriggerThenTag();
    void resetDeletesAndReportsZero();
    void gameCounterRestartsWhileTotalGrows();
    void countersOutliveARestart();
};

void TestUsageCounters::raisesReportTriggerThenTag_data()
{
    QTest::addColumn<int>("stored");  // -1: key absent
    QTest::addColumn<int>("raises");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("first raise") << -1 << 1 << QStringList{"trigger RateClicked=1", "tag RateClicked=1"};
    QTest::newRow("third raise")
        << -1 << 3
        << QStringList{"trigger RateClicked=1", "tag RateClicked=1", "trigger RateClicked=2", "tag RateClicked=2",
                       "trigger RateClicked=3", "tag RateClicked=3"};
    // The value sent is the one after the raise: 41 is stored, 42 is reported.
    QTest::newRow("counts on from the stored value") << 41 << 1 << QStringList{"trigger RateClicked=42", "tag RateClicked=42"};
    // A stored 0 is present, so the next raise gives 1, as from an absent key.
    QTest::newRow("stored zero") << 0 << 1 << QStringList{"trigger RateClicked=1", "tag RateClicked=1"};
}

void TestUsageCounters::raisesReportTriggerThenTag()
{
    QFETCH(int, stored);
    QFETCH(int, raises);
    QFETCH(QStringList, sent);
    BarePlatform p;
    // Written straight to the store, so the starting value itself leaves no entry in the push
    // record. For -1 nothing is written and the key stays absent.
    if (stored >= 0)
        p->preferences().setInt(QStringLiteral("RateClicked"), stored);
    for (int i = 0; i < raises; ++i)
        IncreaseAmountForPushTrigger(QStringLiteral("RateClicked"));
    QCOMPARE(pushLines(p->push().calls()), sent);
    // An absent key counts as 0, so -1 with three raises must end at 3, not 2.
    QCOMPARE(p->preferences().getInt(QStringLiteral("RateClicked")), std::max(stored, 0) + raises);
}

void TestUsageCounters::resetDeletesAndReportsZero()
{
    BarePlatform p;
    IncreaseAmountForPushTrigger(QStringLiteral("ChallengeLiked"));
    IncreaseAmountForPushTrigger(QStringLiteral("ChallengeLiked"));
    ResetAmountForPushTrigger(QStringLiteral("ChallengeLiked"));
    // Checks for the key itself, because reading the value could not tell a deleted counter from a
    // stored 0.
    QVERIFY(!p->preferences().hasKey(QStringLiteral("ChallengeLiked")));
    IncreaseAmountForPushTrigger(QStringLiteral("ChallengeLiked"));
    // The two raises at the top made four entries, so mid(4) starts at the reset. The raise after
    // it begins again at 1.
    QCOMPARE(pushLines(p->push().calls()).mid(4),
             (QStringList{"trigger ChallengeLiked=0", "tag ChallengeLiked=0", "trigger ChallengeLiked=1",
                          "tag ChallengeLiked=1"}));
    // A reset of a counter that was never raised still reports 0 and stores nothing.
    ResetAmountForPushTrigger(QStringLiteral("Scene_Game_Opened"));
    QVERIFY(!p->preferences().hasKey(QStringLiteral("Scene_Game_Opened")));
    // Eight entries came before: three raises and one reset, two entries each.
    QCOMPARE(pushLines(p->push().calls()).mid(8), (QStringList{"trigger Scene_Game_Opened=0", "tag Scene_Game_Opened=0"}));
}

void TestUsageCounters::gameCounterRestartsWhileTotalGrows()
{
    BarePlatform p;
    const QString inGame = QStringLiteral("ChallengeProgressInGame"), total = QStringLiteral("TotalChallengeCount");
    // The per-game counter is reset when a game opens, not when one ends.
    auto newGame = [&] {
        IncreaseAmountForPushTrigger(QStringLiteral("Scene_Game_Opened"));
        ResetAmountForPushTrigger(inGame);
    };
    auto challenge = [&] {
        IncreaseAmountForPushTrigger(inGame);
        IncreaseAmountForPushTrigger(total);
    };
    newGame();
    for (int i = 0; i < 5; ++i)
        challenge();
    QCOMPARE(p->preferences().getInt(inGame), 5);
    // Marks the end of the record so far, so that only the second game's entries are compared.
    const qsizetype before = p->push().calls().size();
    newGame();
    challenge();
    // The second game restarts its own counter at 0 and then 1, while the total goes on from 5 to
    // 6.
    QCOMPARE(pushLines(p->push().calls()).mid(before),
             (QStringList{"trigger Scene_Game_Opened=2", "tag Scene_Game_Opened=2", "trigger ChallengeProgressInGame=0",
                          "tag ChallengeProgressInGame=0", "trigger ChallengeProgressInGame=1",
                          "tag ChallengeProgressInGame=1", "trigger TotalChallengeCount=6", "tag TotalChallengeCount=6"}));
}

void TestUsageCounters::countersOutliveARestart()
{
    QTemporaryDir folder;
    {
        // The inner block destroys the first platform before the second opens the same folder, as
        // a real restart would.
        BarePlatform first(DeviceInfo::phone(), QStringLiteral("English"), folder.path());
        IncreaseAmountForPushTrigger(QStringLiteral("Scene_Level_Opened"));
        IncreaseAmountForPushTrigger(QStringLiteral("Scene_Level_Opened"));
    }
    BarePlatform second(DeviceInfo::phone(), QStringLiteral("English"), folder.path());
    IncreaseAmountForPushTrigger(QStringLiteral("Scene_Level_Opened"));
    // Two raises before the restart and one after give 3; a lost store would give 1.
    QCOMPARE(pushLines(second->push().calls()).last(), QStringLiteral("tag Scene_Level_Opened=3"));
}

VELMO_TEST_MAIN(TestUsageCounters)
#include "tst_usage_counters.moc"
