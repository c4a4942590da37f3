// An item with Modal.active keeps what is painted beneath it inert: its
// earlier siblings and those of every item around it, up to the window, and
// gives each the enabled state the game asked for when it lets go.
#include "GameHarness.h"

#include <QQuickItem>
#include <QTest>

class TestModal : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    QQuickItem *screen() const { return h->platform().screens().currentScreen(); }
    QQuickItem *item(const char *name) const { return screen()->property(name).value<QQuickItem *>(); }
    void set(const char *flag, bool on) { screen()->setProperty(flag, on); }
    // Which of the screen's items take input now, in a fixed order.
    QString enabledItems() const
    {
        QStringList on;
        for (const char *name : {"beneath", "outerBeneath", "above"})
            if (item(name)->isEnabled())
                on << QString::fromLatin1(name);
        if (h->platform().screens().host()->isEnabled())
            on << QStringLiteral("host");
        return on.join(u' ');
    }

private slots:
    void init()
    {
        h = std::make_unique<GameHarness>();
        h->platform().screens().registerScreen(QStringLiteral("Modal"), QUrl(QStringLiteral("qrc:/test/qml/ModalScreen.qml")));
        QVERIFY(h->open(QStringLiteral("Modal")));
    }
    void cleanup() { h.reset(); }

    // What each cover holds inert while it is active, and that letting go
    // gives everything back.
    void holdsWhatIsPaintedBeneath_data()
    {
        QTest::addColumn<bool>("outer");
        QTest::addColumn<bool>("inner");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("none") << false << false << "beneath outerBeneath above host";
        // Beneath the inner cover: its earlier sibling and its parent's, not what is drawn above it.
        QTest::newRow("inner") << false << true << "above host";
        QTest::newRow("outer") << true << false << "outerBeneath above host";
        QTest::newRow("both") << true << true << "above host";
    }
    void holdsWhatIsPaintedBeneath()
    {
        QFETCH(bool, outer);
        QFETCH(bool, inner);
        QFETCH(QString, enabled);
        set("outerActive", outer);
        set("innerActive", inner);
        QCOMPARE(enabledItems(), enabled);
        set("innerActive", false);
        set("outerActive", false);
        QCOMPARE(enabledItems(), QStringLiteral("beneath outerBeneath above host"));
    }

    // The game enables a held item meanwhile: it stays inert, and takes
    // input once the cover lets go.
    void remembersAnItemEnabledMeanwhile()
    {
        set("innerActive", true);
        QQuickItem *held = item("outerBeneath");
        held->setEnabled(false);
        held->setEnabled(true);
        QVERIFY(!held->isEnabled());
        set("innerActive", false);
        QVERIFY(held->isEnabled());
    }

    // A cover shown while the overlay above every screen already holds the
    // screens inert (a prompt opening beneath the waiting overlay), and the
    // two letting go in either order: nothing is left disabled.
    void coverBeneathTheOverlay_data()
    {
        QTest::addColumn<bool>("overlayGoesFirst");
        QTest::newRow("overlay lets go first") << true;
        QTest::newRow("cover lets go first") << false;
    }
    void coverBeneathTheOverlay()
    {
        QFETCH(bool, overlayGoesFirst);
        auto &screens = h->platform().screens();
        screens.keepAcrossScreens(item("overlay"));
        set("overlayActive", true);
        QCOMPARE(enabledItems(), QString());
        set("innerActive", true);
        QCOMPARE(enabledItems(), QString());
        set(overlayGoesFirst ? "overlayActive" : "innerActive", false);
        QCOMPARE(enabledItems(), overlayGoesFirst ? QStringLiteral("above host") : QString());
        set(overlayGoesFirst ? "innerActive" : "overlayActive", false);
        QCOMPARE(enabledItems(), QStringLiteral("beneath outerBeneath above host"));
    }

    // A cover that goes while it is active lets go as it goes.
    void letsGoWhenItGoes()
    {
        set("innerActive", true);
        QCOMPARE(enabledItems(), QStringLiteral("above host"));
        delete item("inner");
        QCOMPARE(enabledItems(), QStringLiteral("beneath outerBeneath above host"));
    }
};

VELMO_TEST_MAIN(TestModal)
#include "tst_modal.moc"
