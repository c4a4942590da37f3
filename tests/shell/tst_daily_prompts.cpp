// The daily warning on the category screen and the daily tip on the game
// screen, on the real screens: their date rules across today, a second
// opening, tomorrow and a clock moved backwards, the rate-dare flag, the
// permission prompt and the screen beneath kept inert while they are up.
#include "InitPushService.h"
#include "PromptFixture.h"
#include "ShellKeys.h"

#include <QJsonObject>
#include <QTest>

using namespace promptfixture;

namespace {
const QString kLevel = QStringLiteral("Level");
const QString kGameplay = QStringLiteral("Gameplay");
const QString kAbsent = QStringLiteral("<absent>");

QString term(GameHarness &h, const char *key)
{
    return h.platform().localisation().term(QString::fromLatin1(key));
}

void storeOrDelete(Preferences &prefs, const QString &key, const QString &value)
{
    if (value == kAbsent)
        prefs.deleteKey(key);
    else
        prefs.setString(key, value);
}

int permissionPrompts(GameHarness &h)
{
    int n = 0;
    for (const auto &v : h.platform().push().calls())
        n += v.toObject().value(QStringLiteral("call")).toString() == QLatin1String("permissionPrompt");
    return n;
}
}  // namespace

class TestDailyPrompts : public QObject {
    Q_OBJECT
private slots:
    void warningByTheStoredDay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first start ever") << kAbsent << true;
        QTest::newRow("dismissed today") << dayText(kToday) << false;
        QTest::newRow("dismissed yesterday") << dayText(kToday.addDays(-1)) << true;
        QTest::newRow("clock moved backwards") << dayText(kToday.addDays(1)) << true;
        QTest::newRow("same day a year ago") << dayText(kToday.addYears(-1)) << true;
    }
    void warningByTheStoredDay()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        auto h = harness();
        auto &prefs = h->platform().preferences();
        storeOrDelete(prefs, ShellKeys::WarningShownDate, stored);
        prefs.setInt(ShellKeys::RateDare, 0);  // the challenge panel showed the rate dare
        QVERIFY(h->open(kLevel));
        QCOMPARE(shownOn<ManageWarning>(*h), shown);
        // Shown, it arms the rate dare again; removed, it leaves the key alone.
        QCOMPARE(prefs.getInt(ShellKeys::RateDare), shown ? 1 : 0);
        QCOMPARE(prefs.hasKey(ShellKeys::WarningShownDate) ? prefs.getString(ShellKeys::WarningShownDate) : kAbsent, stored);
    }

    void warningOkAsksPermissionStoresTheDayAndGoes()
    {
        auto h = harness();
        QVERIFY(h->open(QStringLiteral("Loader")));  // the push set-up component lives from here on
        QVERIFY(h->open(kLevel));
        QVERIFY(shownOn<ManageWarning>(*h));
        // The screen beneath is inert: its play control takes no tap.
        const QString play = term(*h, "Level/play");
        QVERIFY(!h->find(play));
        QVERIFY(h->press(term(*h, "Prompt/warning ok")));
        h->stepFrames(2);
        QVERIFY(!live<ManageWarning>(*h));
        QCOMPARE(permissionPrompts(*h), 1);
        QCOMPARE(h->platform().preferences().getString(ShellKeys::WarningShownDate), dayText(kToday));
        QVERIFY(h->find(play));

        // The second opening today: gone at once, the rate dare untouched.
        h->platform().preferences().setInt(ShellKeys::RateDare, 0);
        QVERIFY(h->open(kLevel));
        QVERIFY(!shownOn<ManageWarning>(*h));
        QCOMPARE(h->platform().preferences().getInt(ShellKeys::RateDare), 0);

        // Tomorrow it is back.
        h->platform().localTime().setFixed(kToday.addDays(1));
        QVERIFY(h->open(kLevel));
        QVERIFY(shownOn<ManageWarning>(*h));
        QCOMPARE(h->platform().preferences().getInt(ShellKeys::RateDare), 1);
    }

    void warningLeftOpenShowsAgainTheSameDay()
    {
        auto h = harness();
        QVERIFY(h->open(kLevel));
        QVERIFY(shownOn<ManageWarning>(*h));
        h->platform().preferences().setInt(ShellKeys::RateDare, 0);
        QVERIFY(h->open(QStringLiteral("Player_New")));  // left another way
        QVERIFY(h->open(kLevel));
        QVERIFY(shownOn<ManageWarning>(*h));
        QCOMPARE(h->platform().preferences().getInt(ShellKeys::RateDare), 1);
        QVERIFY(!h->platform().preferences().hasKey(ShellKeys::WarningShownDate));
    }

    void warningWithoutPushComponentAsksNothing()
    {
        auto h = harness();
        QVERIFY(h->open(kLevel));
        QVERIFY(!InitPushService::instance);
        // The back key acknowledges the warning as its button does.
        QVERIFY(h->platform().screens().goBack());
        h->stepFrames(2);
        QVERIFY(!live<ManageWarning>(*h));
        QCOMPARE(permissionPrompts(*h), 0);
        QCOMPARE(h->platform().preferences().getString(ShellKeys::WarningShownDate), dayText(kToday));
        QCOMPARE(h->screenName(), kLevel);
    }

    void tipByTheStoredDay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first start ever") << kAbsent << true;
        QTest::newRow("shown today") << dayText(kToday) << false;
        QTest::newRow("shown yesterday") << dayText(kToday.addDays(-1)) << true;
        QTest::newRow("clock moved backwards") << dayText(kToday.addDays(1)) << true;
    }
    void tipByTheStoredDay()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        auto h = harness();
        storeOrDelete(h->platform().preferences(), ShellKeys::TipShownDate, stored);
        QVERIFY(h->open(kGameplay));
        h->step(0.3);
        QCOMPARE(shownOn<ManagetipsObj>(*h), shown);
        // Hidden, it stays in place; shown or not, today is stored at once.
        QVERIFY(live<ManagetipsObj>(*h));
        QCOMPARE(h->platform().preferences().getString(ShellKeys::TipShownDate), dayText(kToday));
        // The truth control answers only while no tip is up.
        QCOMPARE(h->find(term(*h, "left zib")) != nullptr, !shown);
    }

    // The day is stored as "yyyy-MM-dd", month and day with two digits, and
    // compared as that text: "2027-1-5" is not the 5th of January 2027.
    void dayIsStoredWithTwoDigitMonthAndDay_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::newRow("warning") << kLevel << ShellKeys::WarningShownDate;
        QTest::newRow("tip") << kGameplay << ShellKeys::TipShownDate;
    }
    void dayIsStoredWithTwoDigitMonthAndDay()
    {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        auto h = harness();
        h->platform().localTime().setFixed(QDateTime(QDate(2027, 1, 5), QTime(9, 30)));
        auto &prefs = h->platform().preferences();
        prefs.setString(key, QStringLiteral("2027-1-5"));
        QVERIFY(h->open(screen));
        h->step(0.3);
        const bool warning = screen == kLevel;
        QVERIFY(warning ? shownOn<ManageWarning>(*h) : shownOn<ManagetipsObj>(*h));
        QVERIFY(h->press(term(*h, warning ? "Prompt/warning ok" : "Prompt/tip ok")));
        h->stepFrames(2);
        QCOMPARE(prefs.getString(key), QStringLiteral("2027-01-05"));
        QVERIFY(h->open(screen));
        h->step(0.3);
        QVERIFY(warning ? !shownOn<ManageWarning>(*h) : !shownOn<ManagetipsObj>(*h));
    }

    void tipOnceADayWithOrWithoutOk()
    {
        auto h = harness();
        QVERIFY(h->open(kGameplay));
        QVERIFY(shownOn<ManagetipsObj>(*h));
        // Never closed: hidden at the second opening of the day all the same.
        QVERIFY(h->open(kGameplay));
        QVERIFY(!shownOn<ManagetipsObj>(*h));

        h->platform().localTime().setFixed(kToday.addDays(1));
        QVERIFY(h->open(kGameplay));
        h->step(0.3);  // the choice panel has faded in beneath
        QVERIFY(shownOn<ManagetipsObj>(*h));
        QVERIFY(h->press(term(*h, "Prompt/tip ok")));
        h->stepFrames(2);
        QVERIFY(!live<ManagetipsObj>(*h));
        QCOMPARE(h->platform().preferences().getString(ShellKeys::TipShownDate), dayText(kToday.addDays(1)));
        // The game goes on: truth can be chosen.
        QVERIFY(h->press(term(*h, "left zib")));
    }
};

VELMO_TEST_MAIN(TestDailyPrompts)
#include "tst_daily_prompts.moc"
