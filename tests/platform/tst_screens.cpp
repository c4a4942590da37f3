// The screen loader: names and paths, the "created" then "first runs" order,
// objects kept across screen changes, routines of a closed screen, templates
// copied into holders, and click handlers that can all be removed.
#include "GameHarness.h"
#include "Routine.h"
#include "ScreenComponent.h"
#include "Ui.h"
#include "PanelGroup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// Filled by each LoggingComponent, so the order of calls across several objects can be compared as
// one list. Being static it outlives the harness of a test, which is why init() empties it before
// each test function and data row.
static QStringList g_log;

class LoggingComponent : public ScreenComponent {
    Q_OBJECT
public:
    using ScreenComponent::ScreenComponent;
    QStringList steps;
    // Waits on behalf of this object and logs only once it is resumed, so a missing "resumed:"
    // entry shows that the routine ended with its owner.
    routine::Task waitLong()
    {
        co_await routine::wait(this, 1.0);
        g_log << "resumed:" + objectName();
    }

protected:
    void created() override { g_log << "created:" + objectName(); }
    void firstRun() override { g_log << "firstRun:" + objectName(); }
};

class TestScreens : public QObject {
    Q_OBJECT
    static void registerTestScreens(GameHarness &h)
    {
        // A is registered with a path as well as a name, which aScreenOpensByNameOrPath needs; B
        // has a name only.
        h.platform().screens().registerScreen("A", QUrl("qrc:/test/qml/ScreenA.qml"), "Scenes/Test/A");
        h.platform().screens().registerScreen("B", QUrl("qrc:/test/qml/ScreenB.qml"));
    }

private slots:
    // QML can resolve the type only after it is registered, so this has to happen before a test
    // opens a screen that uses it.
    void initTestCase() { qmlRegisterType<LoggingComponent>("VelmoTest", 1, 0, "LoggingComponent"); }
    void init() { g_log.clear(); }

    void everyComponentIsCreatedBeforeAnyFirstRuns()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
        // A loader that took each component through both calls in turn would log created:one,
        // firstRun:one, created:two, firstRun:two and fail here.
        QCOMPARE(g_log, (QStringList{"created:one", "created:two", "firstRun:one", "firstRun:two"}));
        QCOMPARE(h.screenName(), QStringLiteral("A"));
    }

    void aScreenOpensByNameOrPath_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::newRow("name") << "A";
        QTest::newRow("path") << "Scenes/Test/A";
    }
    void aScreenOpensByNameOrPath()
    {
        QFETCH(QString, asked);
        GameHarness h;
        registerTestScreens(h);
        // Asks the loader directly, without h.open(), so that the state before the next frame can
        // be checked.
        h.platform().screens().open(asked);
        QVERIFY(g_log.isEmpty());  // opens at the next frame
        h.stepFrames(1);
        QCOMPARE(h.screenName(), QStringLiteral("A"));
    }

    void changingScreensRetiresTheOldOneAndKeepsKeptObjects()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
        auto *one = h.component<LoggingComponent>();
        QVERIFY(one);
        // A QPointer turns null when its object is destroyed, so the component can still be asked
        // about after its screen has gone; the raw pointer would dangle.
        QPointer<LoggingComponent> oldOne(one);
        // Started before the change of screen, so its one-second wait is still pending when A
        // closes.
        routine::launch(one->waitLong());
        auto *kept = new QQuickItem;
        h.platform().screens().keepAcrossScreens(kept);
        QPointer<QQuickItem> keptGuard(kept);

        QVERIFY(h.open("B"));
        // The old component may be deleted already or still await deletion; in the second case it
        // must no longer be live.
        QVERIFY(!oldOne || !oldOne->isLive());
        // Two seconds outlast the one-second wait, so a routine that was still running would have
        // logged by now.
        h.step(2.0);
        QVERIFY(!oldOne);                      // deleted at the end of a frame
        QVERIFY(!g_log.contains("resumed:one"));  // its routine never came back
        QVERIFY(keptGuard);
        QCOMPARE(kept->parentItem(), h.platform().screens().persistentLayer());
    }

    void templateCopiesStartLikeScreenComponents()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
        // Drops the entries of A's own components, leaving only those of the row to compare.
        g_log.clear();
        auto *screen = h.platform().screens().currentScreen();
        auto *tmpl = qvariant_cast<QQmlComponent *>(screen->property("rowTemplate"));
        QVERIFY(tmpl);
        QQuickItem *row = ui::instantiate(tmpl, screen);
        QVERIFY(row);
        QCOMPARE(row->parentItem(), screen);
        QCOMPARE(row->scale(), 1.0);
        // created() has run by the time instantiate() returns, while firstRun() waits for the next
        // frame.
        QCOMPARE(g_log, QStringList{"created:row"});
        h.stepFrames(1);
        QCOMPARE(g_log, (QStringList{"created:row", "firstRun:row"}));
        ui::removeObject(row);
        QVERIFY(ui::isRemoved(row));
        QVERIFY(!row->isVisible());
    }

    // A component that QML makes while its screen runs (here a Loader's)
    // starts by itself: "created" at once, "first runs" at the next frame.
    // Those the loader started are not started again.
    void componentsMadeLaterStartThemselves()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
        h.stepFrames(2);
        QCOMPARE(g_log, (QStringList{"created:one", "created:two", "firstRun:one", "firstRun:two"}));
        g_log.clear();
        auto *loader = h.platform().screens().currentScreen()->property("later").value<QQuickItem *>();
        QVERIFY(loader);
        loader->setProperty("active", true);
        QCOMPARE(g_log, QStringList{"created:loaded"});
        h.stepFrames(1);
        QCOMPARE(g_log, (QStringList{"created:loaded", "firstRun:loaded"}));
        h.stepFrames(3);
        QCOMPARE(g_log.size(), 2);
    }

    void clickHandlersCanAllBeRemoved()
    {
        GameHarness h;
        QQmlComponent c(h.window() ? qmlEngine(h.window()) : nullptr);
        c.setData("import QtQuick.Controls\nButton { }", QUrl());
        std::unique_ptr<QObject> button(c.create());
        QVERIFY(button);
        int a = 0, b = 0;
        ui::onClick(button.get(), [&] { ++a; });
        ui::onClick(button.get(), [&] { ++b; });
        QMetaObject::invokeMethod(button.get(), "clicked");
        QCOMPARE(a, 1);
        QCOMPARE(b, 1);
        // Both counters stand at 1 here. One handler is added afterwards, so the next click must
        // give a = 2 and b = 1; a handler left behind would make a 3 or b 2.
        ui::removeAllClicks(button.get());
        ui::onClick(button.get(), [&] { ++a; });
        QCOMPARE(ui::clickHandlerCount(button.get()), 1);
        QMetaObject::invokeMethod(button.get(), "clicked");
        QCOMPARE(a, 2);
        QCOMPARE(b, 1);
    }

    // The old screen's picture covers the change and fades out over the new
    // screen: every frame shows one of the two screens or a mix of them, never
    // the bare window.
    void screensCrossFadeWithoutABlankFrame()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
        // Reads the centre pixel of the rendered window, so the test judges what is on view and
        // not the properties of items.
        auto centre = [&h] {
            const QImage frame = h.window()->grabWindow();
            return frame.pixelColor(frame.width() / 2, frame.height() / 2);
        };
        QCOMPARE(centre(), QColor(Qt::red));
        h.platform().screens().open("B");
        QVERIFY(!h.platform().screens().currentScreen());
        QCOMPARE(centre(), QColor(Qt::red));  // the old screen is gone; its picture is not
        bool mixed = false;
        for (int frame = 0; frame < 30; ++frame) {
            h.stepFrames(1);
            const QColor c = centre();
            // A mix of pure red and pure blue has no green, and its two shares add up to about
            // 255, for example 128 and 127. The bound of 250 leaves room for rounding.
            QVERIFY2(c.green() == 0 && c.red() + c.blue() >= 250, qPrintable(c.name()));
            mixed |= c.red() > 20 && c.blue() > 20;
        }
        QCOMPARE(h.screenName(), QStringLiteral("B"));
        QVERIFY2(mixed, "no frame showed the cross-fade");
        QCOMPARE(centre(), QColor(Qt::blue));
    }

    // The back key presses the topmost control marked for it that can take a
    // tap: the open panel's close control, otherwise the screen's back control;
    // while the panel fades in over the screen, neither (the key is taken).
    void backKeyPressesTheTopmostControl_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("backPresses");
        QTest::addColumn<int>("closePresses");
        QTest::newRow("panel hidden") << "hidden" << 1 << 0;
        QTest::newRow("panel open") << "open" << 0 << 1;
        QTest::newRow("panel fading in") << "fading" << 0 << 0;
    }
    void backKeyPressesTheTopmostControl()
    {
        QFETCH(QString, panel);
        QFETCH(int, backPresses);
        QFETCH(int, closePresses);
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
        QQuickItem *screen = h.platform().screens().currentScreen();
        auto *group = screen->property("panel").value<PanelGroup *>();
        QVERIFY(group);
        if (panel == u"open")
            group->showAtOnce();
        else if (panel == u"fading")
            group->fadeIn(0.5);
        if (panel == u"fading")
            h.step(0.1);
        QVERIFY(h.platform().screens().goBack());
        QCOMPARE(screen->property("backPresses").toInt(), backPresses);
        QCOMPARE(screen->property("closePresses").toInt(), closePresses);
    }

    void backKeyWithNothingMarkedIsNotTaken()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("B"));
        // The false result tells the caller that no control took the key.
        QVERIFY(!h.platform().screens().goBack());
    }
};

VELMO_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
