// Push handling on the real screens: the set-up component held by "Loader",
// the actions of opened notifications and of in-app message clicks, the
// permission prompt and the one live instance.
#include "GameData.h"
#include "GameHarness.h"
#include "InitPushService.h"
#include "LoaderTestSupport.h"
#include "ShellKeys.h"
#include "SpecialText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Delivers notifications and in-app clicks to a harness-run game and checks the screen, the opened
// page, the stored notification id and the recorded push calls. Most tests open the loader first,
// since that is where the push component comes to life, and then either move on to the player list
// or stay to see an action held back. The component is reached through a static instance and the
// id lives in static game data, so that state is reset between tests.
const QString kLevel = QStringLiteral("Level");
const QString kPlayerNew = QStringLiteral("Player_New");
const QString kBefore = QStringLiteral("before");

// The live set-up components: in the layer kept across screens and on the current screen.
QList<InitPushService *> liveComponents(GameHarness &h)
{
    // Both roots are searched because a second component could sit on the screen while the first
    // one lives in the persistent layer. Either root may be null, and components that are not live
    // are left out.
    QList<InitPushService *> out;
    auto &screens = h.platform().screens();
    for (QQuickItem *root : {screens.persistentLayer(), screens.currentScreen()})
        if (root)
            for (auto *c : root->findChildren<InitPushService *>())
                if (c->isLive())
                    out << c;
    return out;
}

// The loader screen has set the push client up; the game has moved on to the player list.
void startAndLeaveLoader(GameHarness &h)
{
    // The loader must open first: it brings up the component that the later deliveries depend on.
    // The last check shows that the component outlives the loader screen.
    QVERIFY(h.open(QStringLiteral("Loader")));
    QVERIFY(h.open(kPlayerNew));
    QVERIFY(InitPushService::instance);
}

// What an action opened: "store", "support" or "" for nothing.
QString openedPage(GameHarness &h)
{
    const auto &opened = h.platform().browsers().opened();
    if (opened.isEmpty())
        return {};
    // Only the latest page is judged. A page that fits neither case comes back as its raw address,
    // so a failed comparison shows what was really opened.
    const auto &o = opened.last();
    if (!o.inApp && o.address == h.platform().settings().storeUrl())
        return QStringLiteral("store");
    if (o.inApp && o.address == Special::SupportAddress() && o.title == QLatin1String("Orvane Support"))
        return QStringLiteral("support");
    return o.address;
}

QVariantMap withAction(const QVariant &action)
{
    // Takes a QVariant rather than a string so that a row can also pass an action that is not
    // text, such as the number 5.
    return QVariantMap{{QStringLiteral("action"), action}};
}

const QString kSpringLevel = QStringLiteral(R"({"id":"spring","action":"Level"})");

}  // namespace

class TestPushService : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so an id stored by one row
    // cannot leak into the next.
    void init() { GameData::resetForTests(); }

    void notificationActions_data()
    {
        QTest::addColumn<std::optional<QVariantMap>>("data");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("notificationId");
        // An empty optional stands for a notification without additional data, which is a
        // different case from a map that lacks "action".
        const std::optional<QVariantMap> none;
        QTest::newRow("JSON Level") << std::optional(withAction(kSpringLevel)) << kLevel << "" << "spring";
        QTest::newRow("JSON rateapp") << std::optional(withAction(R"({"id":"r1","action":"rateapp"})")) << kPlayerNew
                                      << "store" << "r1";
        QTest::newRow("JSON contactus") << std::optional(withAction(R"({"id":"c1","action":"contactus"})")) << kPlayerNew
                                        << "support" << "c1";
        // An action that is not known opens nothing, yet the id is still taken over because the
        // JSON itself could be read.
        QTest::newRow("JSON unknown action") << std::optional(withAction(R"({"id":"x","action":"Shop"})")) << kPlayerNew
                                             << "" << "x";
        // Of the plain words only "contactus" acts; "rateapp" and "Level" need the JSON form.
        // Without readable JSON there is no id to take, so the earlier one stays.
        QTest::newRow("plain contactus") << std::optional(withAction("contactus")) << kPlayerNew << "support" << kBefore;
        QTest::newRow("plain rateapp") << std::optional(withAction("rateapp")) << kPlayerNew << "" << kBefore;
        QTest::newRow("plain Level") << std::optional(withAction("Level")) << kPlayerNew << "" << kBefore;
        QTest::newRow("JSON that does not read") << std::optional(withAction(R"({"id":"spring","action":)")) << kPlayerNew
                                                 << "" << kBefore;
        QTest::newRow("action not text") << std::optional(withAction(5)) << kPlayerNew << "" << kBefore;
        QTest::newRow("no action") << std::optional(QVariantMap{{"other", "Level"}}) << kPlayerNew << "" << kBefore;
        QTest::newRow("no additional data") << none << kPlayerNew << "" << kBefore;
    }
    void notificationActions()
    {
        QFETCH(std::optional<QVariantMap>, data);
        QFETCH(QString, screen);
        QFETCH(QString, page);
        QFETCH(QString, notificationId);
        GameHarness h;
        startAndLeaveLoader(h);
        // A known id is set beforehand, so an untouched id can be told from one that was
        // overwritten or cleared.
        GameData::setNotificationId(kBefore);
        // The counter is read before delivery and compared as a difference, so the check does not
        // depend on its starting value.
        const int rated = h.platform().preferences().getInt(ShellKeys::RateClicked);
        h.platform().push().deliverNotification(data, QStringLiteral("Spring is here"), QStringLiteral("open"));
        h.stepFrames(3);
        QCOMPARE(h.screenName(), screen);
        QCOMPARE(openedPage(h), page);
        QCOMPARE(GameData::NotificationId(), notificationId);
        // Opening the store through a notification counts as one press of the rating button; the
        // other rows must leave the counter alone.
        QCOMPARE(h.platform().preferences().getInt(ShellKeys::RateClicked), rated + (page == "store" ? 1 : 0));
    }

    void inAppClicks_data()
    {
        QTest::addColumn<QString>("clickName");
        QTest::addColumn<QString>("page");
        // The same text opens the category screen when it comes from a notification; from an
        // in-app click it must not change the screen.
        QTest::newRow("JSON Level does nothing") << kSpringLevel << "";
        QTest::newRow("JSON rateapp") << R"({"id":"r1","action":"rateapp"})" << "store";
        QTest::newRow("JSON contactus") << R"({"id":"c1","action":"contactus"})" << "support";
        QTest::newRow("plain contactus") << "contactus" << "support";
        QTest::newRow("plain rateapp") << "rateapp" << "";
        QTest::newRow("JSON that does not read") << "{rateapp" << "";
        QTest::newRow("no click name") << "" << "";
    }
    void inAppClicks()
    {
        QFETCH(QString, clickName);
        QFETCH(QString, page);
        GameHarness h;
        startAndLeaveLoader(h);
        GameData::setNotificationId(kBefore);
        h.platform().push().deliverInAppClick(clickName);
        h.stepFrames(3);
        QCOMPARE(h.screenName(), kPlayerNew);
        QCOMPARE(openedPage(h), page);
        QCOMPARE(GameData::NotificationId(), kBefore);  // in-app messages never touch it
    }

    // Leaving the loader before it is done would lose the content: "Level"
    // waits for the loader's own next screen, then opens.
    void levelWaitsForTheLoader()
    {
        GameHarness h;  // no services: the loader stays, with its error panel
        QVERIFY(h.open(QStringLiteral("Loader")));
        h.platform().push().deliverNotification(withAction(kSpringLevel));
        // Time passes while the loader is still showing, so the checks below prove that the action
        // is held back and not just slow.
        h.step(1.0);
        QCOMPARE(h.screenName(), QStringLiteral("Loader"));
        // The id is stored at once, while the screen change is still waiting.
        QCOMPARE(GameData::NotificationId(), QStringLiteral("spring"));
        // The waiting screen is held as "LevelSelection", whereas the harness reports the same
        // screen as "Level" once it is open.
        QCOMPARE(InitPushService::instance->waitingScreen(), QStringLiteral("LevelSelection"));
        h.platform().screens().open(kPlayerNew);  // as the loader does when it is done
        h.stepFrames(3);
        QCOMPARE(h.screenName(), kLevel);
        // The waiting name is cleared once used, so a later screen change does not open the
        // category screen again.
        QCOMPARE(InitPushService::instance->waitingScreen(), QString());
    }

    void oneLiveInstanceAfterASecondOpening()
    {
        GameHarness h;
        QVERIFY(h.open(QStringLiteral("Loader")));
        // A QPointer turns null when its object is destroyed, so the comparison further down also
        // fails if the first component was replaced by a new one.
        QPointer<InitPushService> first = InitPushService::instance.data();
        QVERIFY(first);
        QCOMPARE(first->parentItem(), h.platform().screens().persistentLayer());
        // Opened twice in a row and then once more after another screen, to cover both ways back
        // to the loader.
        QVERIFY(h.open(QStringLiteral("Loader")));  // the loader again, as its retry button opens it
        QVERIFY(h.open(kPlayerNew));
        QVERIFY(h.open(QStringLiteral("Loader")));
        h.stepFrames(2);
        QCOMPARE(liveComponents(h).size(), 1);
        QCOMPARE(InitPushService::instance.data(), first.data());
        // Three loader openings, but one beginSetup: later openings must not set the client up
        // again.
        QCOMPARE(pushLines(h.platform().push().calls()).filter(QStringLiteral("beginSetup")).size(), 1);
        // The kept instance still answers.
        h.platform().push().deliverInAppClick(QStringLiteral("contactus"));
        QCOMPARE(openedPage(h), QStringLiteral("support"));
    }

    void setUpOnceInTheClientsOrder()
    {
        GameHarness h;
        QVERIFY(h.open(QStringLiteral("Loader")));
        // Reads the calls back from the record file, so this also covers what was written to disk.
        const QJsonArray calls = PushClient::readRecord(h.platform().push().recordFile());
        QList<QJsonObject> setup;
        // Tag and trigger calls are left out, since they are not part of the set-up and would
        // disturb the strict order checked below.
        for (const auto &v : calls)
            if (!QStringList{"tag", "trigger", "deleteTag"}.contains(v.toObject().value("call").toString()))
                setup << v.toObject();
        QStringList names;
        for (const auto &o : setup)
            names << o.value("call").toString();
        // This comparison has to come before the indexed ones: it returns on a mismatch, so
        // setup[0] to setup[6] are known to exist and to be the expected calls.
        QCOMPARE(names, (QStringList{"beginSetup", "settings", "notificationOpenedHandler", "inAppMessageClickHandler",
                                     "endSetup", "locationShared", "inFocusDisplaying"}));
        QCOMPARE(setup[0].value("appId").toString(), QStringLiteral("velmo-test-app"));
        QCOMPARE(setup[0].value("senderNumber").toString(), QString());
        // The fallback is the opposite of the expected value, so a missing key fails too: without
        // "autoPrompt", toBool(true) gives true and not false.
        QCOMPARE(setup[1].value("autoPrompt").toBool(true), false);
        QCOMPARE(setup[1].value("inAppLaunchURL").toBool(false), true);
        QCOMPARE(setup[5].value("shared").toBool(true), false);
        QCOMPARE(setup[6].value("display").toString(), QStringLiteral("notification"));
    }

    void permissionPromptIsRecordedAndAnswered()
    {
        GameHarness h;
        QVERIFY(h.open(QStringLiteral("Loader")));
        h.platform().push().setPermissionAnswer(false);
        // The message must be announced before the call that logs it, and the test fails if it
        // does not arrive.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("notification permission refused"));
        InitPushService::instance->ShowNotifiactionPrompt();
        const QJsonObject last = h.platform().push().calls().last().toObject();
        QCOMPARE(last.value("call").toString(), QStringLiteral("permissionPrompt"));
        QCOMPARE(last.value("answer").toBool(true), false);
    }
};

VELMO_TEST_MAIN(TestPushService)
#include "tst_push_service.moc"
