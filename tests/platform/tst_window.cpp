// The window hosts screens through the screen loader and says plainly when a
// screen of the asked name is not built.
#include "GameHarness.h"
#include "Platform.h"
#include "Stage.h"

#include <QGuiApplication>
#include <QQmlExpression>
#include <QQuickItem>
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
    void unknownScreenIsNamedInTheWindow()
    {
        GameHarness h;
        QVERIFY(!h.open(QStringLiteral("MainMenu")));
        QCOMPARE(h.screenName(), QStringLiteral("MainMenu"));
        QVERIFY2(h.find(QStringLiteral("No screen named \"MainMenu\" is built yet.")),
                 qPrintable(h.accessibleNames().join(u'|')));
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
