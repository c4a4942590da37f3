// The window hosts screens through the screen loader, and a screen name that
// no screen answers to leaves the current screen in place.
#include "GameHarness.h"
#include "Platform.h"
#include "Stage.h"

#include <QGuiApplication>
#include <QQmlExpression>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace {
// What the window's QML reads for `expression` (Theme and Metrics are in scope).
QVariant inQml(GameHarness &h, const QString &expression)
{
    QQmlExpression e(qmlContext(h.window()), h.window(), expression);
    return e.evaluate();
}
}  // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    // A name no screen answers to (a push action of an older version, a
    // typo) is logged; the player stays on the screen they are on, and the
    // window shows nothing about it.
    void unknownScreenLeavesThePlayerWhereTheyAre_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("at the next frame") << false;
        QTest::newRow("at once") << true;
    }
    void unknownScreenLeavesThePlayerWhereTheyAre()
    {
        QFETCH(bool, atOnce);
        GameHarness h;
        QVERIFY(h.open(QStringLiteral("Loader")));
        QPointer<QQuickItem> loader = h.platform().screens().currentScreen();
        QVERIFY(loader);
        // The loader's "Loading … 0%" goes on by itself (to 10% when
        // the refused start request is answered): its reading is left out.
        const auto still = [&h] {
            QStringList names = h.accessibleNames();
            names.removeIf([](const QString &n) { return n.contains(QRegularExpression(QStringLiteral("\\d+\\s*%$"))); });
            return names;
        };
        const QStringList before = still();
        QVERIFY(!before.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no screen of that name is built: \"MainMenu\""));
        if (atOnce)
            QVERIFY(!h.platform().screens().openNow(QStringLiteral("MainMenu")));
        else
            h.platform().screens().open(QStringLiteral("MainMenu"));
        h.stepFrames(2);
        QCOMPARE(h.screenName(), QStringLiteral("Loader"));
        QCOMPARE(h.platform().screens().currentScreen(), loader.data());
        QVERIFY(GameHarness::shown(loader));
        QCOMPARE(still(), before);
    }

    // Screens lay out in window pixels: no scale above them, and the unit the
    // layouts read is the one the window's size gives, also after a resize.
    void layoutsReadTheWindowsUnit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("unit");
        QTest::newRow("phone") << QSize(432, 936) << 0.4;
        QTest::newRow("tablet") << QSize(768, 1000) << 1000.0 / 1920.0;
        QTest::newRow("landscape") << QSize(1024, 768) << 0.4;
        QTest::newRow("wide tablet") << QSize(1920, 1200) << 1200.0 / 1920.0;
    }
    void layoutsReadTheWindowsUnit()
    {
        QFETCH(QSize, size);
        QFETCH(double, unit);
        GameHarness::Options o;
        o.windowSize = size;
        GameHarness h(o);
        auto *stage = h.window()->findChild<Stage *>();
        QVERIFY(stage);
        QCOMPARE(stage->scale(), 1.0);
        QCOMPARE(stage->size(), QSizeF(size));
        QCOMPARE(h.platform().metrics().unit(), unit);
        QCOMPARE(inQml(h, QStringLiteral("Metrics.unit")).toDouble(), unit);
        QCOMPARE(inQml(h, QStringLiteral("Theme.px(1080)")).toDouble(), 1080 * unit);

        // Turned to the phone shape, the layouts follow.
        h.window()->resize(432, 936);
        h.stepFrames(1);
        QCOMPARE(inQml(h, QStringLiteral("Theme.unit")).toDouble(), 0.4);
        QCOMPARE(stage->size(), QSizeF(432, 936));
    }
};

VELMO_TEST_MAIN(TestWindow)
#include "tst_window.moc"
