// The waiting overlay on the real window: one overlay for the whole run,
// above every screen and kept across screen changes; its cancel button (and
// the back key) calls the last caller's action once, with true, and hides it;
// the screens beneath take no taps and leave the accessibility tree while it
// is up. Its layout holds at every window shape.
#include "GameHarness.h"
#include "LayoutCheck.h"
#include "Ui.h"
#include "Waiting.h"

#include <QQmlComponent>
#include <QTest>

class TestWaiting : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    static QString cancel() { return QStringLiteral("Cancel"); }
    bool inTree(const QString &name) const
    {
        const auto nodes = layoutcheck::exposed(h->window());
        return std::any_of(nodes.begin(), nodes.end(), [&](const layoutcheck::Node &n) { return n.name == name; });
    }

private slots:
    void init()
    {
        h = std::make_unique<GameHarness>();
        QVERIFY(h->open(QStringLiteral("Player_New")));
        h->step(0.3);
        QVERIFY(h->find(QStringLiteral("Add player")));
    }
    void cleanup() { h.reset(); }

    void oneOverlayAboveEveryScreen()
    {
        int calls = 0;
        Waiting::ShowWaiting([&](bool) { ++calls; });
        h->stepFrames(1);
        QPointer<Waiting> overlay = Waiting::instance;
        QVERIFY(overlay);
        QCOMPARE(overlay->parentItem(), h->platform().screens().persistentLayer());
        QVERIFY(h->find(QStringLiteral("Please wait…")));
        QVERIFY(h->find(cancel()));
        QVERIFY2(!h->find(QStringLiteral("Add player")), "the screen beneath still takes taps");
        QVERIFY2(!inTree(QStringLiteral("Add player")), "the screen beneath is still offered to a screen reader");
        QVERIFY(inTree(cancel()));

        // The next screen finds the same overlay, still up.
        QVERIFY(h->open(QStringLiteral("Player_New")));
        h->step(0.3);
        QCOMPARE(Waiting::instance.data(), overlay.data());
        QVERIFY(overlay->shown());
        QVERIFY(!h->find(QStringLiteral("Add player")));

        // A screen that carries an overlay of its own: it removes itself.
        QQmlComponent layout(h->platform().screens().engine(),
                             QUrl(QStringLiteral("qrc:/qt/qml/Velmo/Shell/WaitingOverlay.qml")));
        QPointer<QQuickItem> second = ui::instantiate(&layout, h->platform().screens().currentScreen());
        h->stepFrames(2);
        QVERIFY(!second || ui::isRemoved(second));
        QCOMPARE(Waiting::instance.data(), overlay.data());

        QVERIFY(h->press(cancel()));
        QCOMPARE(calls, 1);
        QVERIFY(!overlay->shown());
        QVERIFY(h->find(QStringLiteral("Add player")));
        QVERIFY(inTree(QStringLiteral("Add player")));
        QVERIFY(!inTree(cancel()));
    }

    // Only the last caller's action remains; it is called once, with true.
    void cancelCallsTheLastActionOnce()
    {
        QList<bool> first, last;
        Waiting::ShowWaiting([&](bool v) { first << v; });
        Waiting::ShowWaiting([&](bool v) { last << v; });
        h->stepFrames(1);
        QVERIFY(h->press(cancel()));
        QVERIFY(first.isEmpty());
        QCOMPARE(last, QList<bool>{true});
        QVERIFY(!h->find(cancel()));
        Waiting::HideWaiting();
        h->stepFrames(1);
        QCOMPARE(last.size(), 1);
    }

    void backKeyCancels()
    {
        int calls = 0;
        Waiting::ShowWaiting([&](bool) { ++calls; });
        h->stepFrames(1);
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(1);
        QCOMPARE(calls, 1);
        QVERIFY(!Waiting::instance->shown());
        QCOMPARE(h->screenName(), QStringLiteral("Player_New"));
    }

    // Hiding it, whoever showed it, calls nothing and gives the screen back.
    void hideCallsNothing()
    {
        int calls = 0;
        Waiting::ShowWaiting([&](bool) { ++calls; });
        h->stepFrames(1);
        Waiting::HideWaiting();
        h->stepFrames(1);
        QCOMPARE(calls, 0);
        QVERIFY(!h->find(cancel()));
        QVERIFY(h->find(QStringLiteral("Add player")));
        QVERIFY(!Waiting::instance->action);
    }

    void fitsEveryShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(432, 936);
        QTest::newRow("small phone") << QSize(360, 640);
        QTest::newRow("tablet") << QSize(768, 1000);
        QTest::newRow("landscape") << QSize(1024, 768);
        QTest::newRow("large landscape") << QSize(1920, 1200);
    }
    void fitsEveryShape()
    {
        QFETCH(QSize, size);
        h.reset();
        GameHarness::Options o;
        o.windowSize = size;
        o.language = QStringLiteral("German");
        h = std::make_unique<GameHarness>(o);
        // No screen is open beneath, so only the overlay is judged.
        Waiting::ShowWaiting([](bool) {});
        h->step(0.3);
        h->screenshot(QStringLiteral("Waiting-%1x%2.png").arg(size.width()).arg(size.height()));
        const QStringList problems = layoutcheck::problems(h->window());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QVERIFY(h->find(QStringLiteral("Abbrechen")));
    }
};

VELMO_TEST_MAIN(TestWaiting)
#include "tst_waiting.moc"
