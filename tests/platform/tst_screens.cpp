// The screen loader: names and paths, the "created" then "first runs" order,
// objects kept across screen changes, routines of a closed screen, templates
// copied into holders, and click handlers that can all be removed.
#include "GameHarness.h"
#include "Routine.h"
#include "ScreenComponent.h"
#include "Ui.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

static QStringList g_log;

class LoggingComponent : public ScreenComponent {
    Q_OBJECT
public:
    using ScreenComponent::ScreenComponent;
    QStringList steps;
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
        h.platform().screens().registerScreen("A", QUrl("qrc:/test/qml/ScreenA.qml"), "Scenes/Test/A");
        h.platform().screens().registerScreen("B", QUrl("qrc:/test/qml/ScreenB.qml"));
    }

private slots:
    void initTestCase() { qmlRegisterType<LoggingComponent>("VelmoTest", 1, 0, "LoggingComponent"); }
    void init() { g_log.clear(); }

    void everyComponentIsCreatedBeforeAnyFirstRuns()
    {
        GameHarness h;
        registerTestScreens(h);
        QVERIFY(h.open("A"));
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
        QPointer<LoggingComponent> oldOne(one);
        routine::launch(one->waitLong());
        auto *kept = new QQuickItem;
        h.platform().screens().keepAcrossScreens(kept);
        QPointer<QQuickItem> keptGuard(kept);

        QVERIFY(h.open("B"));
        QVERIFY(!oldOne || !oldOne->isLive());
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
        g_log.clear();
        auto *screen = h.platform().screens().currentScreen();
        auto *tmpl = qvariant_cast<QQmlComponent *>(screen->property("rowTemplate"));
        QVERIFY(tmpl);
        QQuickItem *row = ui::instantiate(tmpl, screen);
        QVERIFY(row);
        QCOMPARE(row->parentItem(), screen);
        QCOMPARE(row->scale(), 1.0);
        QCOMPARE(g_log, QStringList{"created:row"});
        h.stepFrames(1);
        QCOMPARE(g_log, (QStringList{"created:row", "firstRun:row"}));
        ui::removeObject(row);
        QVERIFY(ui::isRemoved(row));
        QVERIFY(!row->isVisible());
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
        ui::removeAllClicks(button.get());
        ui::onClick(button.get(), [&] { ++a; });
        QCOMPARE(ui::clickHandlerCount(button.get()), 1);
        QMetaObject::invokeMethod(button.get(), "clicked");
        QCOMPARE(a, 2);
        QCOMPARE(b, 1);
    }
};

VELMO_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
