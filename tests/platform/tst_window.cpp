// The window hosts screens through the screen loader and says plainly when a
// screen of the asked name is not built.
#include "GameHarness.h"

#include <QGuiApplication>
#include <QTest>

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void unknownScreenIsNamedInTheWindow()
    {
        GameHarness h;
        QVERIFY(!h.open(QStringLiteral("LevelSelection")));
        QCOMPARE(h.screenName(), QStringLiteral("LevelSelection"));
        QVERIFY2(h.find(QStringLiteral("No screen named \"LevelSelection\" is built yet.")),
                 qPrintable(h.accessibleNames().join(u'|')));
    }
};

VELMO_TEST_MAIN(TestWindow)
#include "tst_window.moc"
