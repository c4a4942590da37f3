// Panel groups: a control takes taps only while its group, and every group
// around it, is interactive and catches touches; a fading-in group holds
// touches back from what lies beneath; a hidden or transparent group is not in
// the accessibility tree. First on a small screen of groups, then on the
// game's own screens.
#include "../gameplay/GameplayFixture.h"
#include "../players/PlayersFixture.h"
#include "GameHarness.h"
#include "GameplayManager.h"
#include "PanelGroup.h"
#include "PanelState.h"
#include "ZibPanelManager.h"


#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

namespace {

// The names of the accessibility tree below `iface`, depth first.
void collectNames(QAccessibleInterface *iface, QStringList &out, int depth = 0)
{
    if (!iface || depth > 80)
        return;
    const QString name = iface->text(QAccessible::Name);
    if (!name.isEmpty())
        out << name;
    for (int i = 0; i < iface->childCount(); ++i)
        collectNames(iface->child(i), out, depth + 1);
}

QStringList treeNames(QQuickWindow *window)
{
    QStringList names;
    collectNames(QAccessible::queryAccessibleInterface(window), names);
    return names;
}

}  // namespace

class TestPanels : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    QQuickItem *item(const char *name) const
    {
        return h->platform().screens().currentScreen()->property(name).value<QQuickItem *>();
    }
    PanelGroup *group(const char *name) const { return qobject_cast<PanelGroup *>(item(name)); }
    int clicks(const char *counter) const { return h->platform().screens().currentScreen()->property(counter).toInt(); }
    void openPanels()
    {
        h = std::make_unique<GameHarness>();
        h->platform().screens().registerScreen(QStringLiteral("Panels"), QUrl(QStringLiteral("qrc:/test/qml/PanelScreen.qml")));
        QVERIFY(h->open(QStringLiteral("Panels")));
    }

private slots:
    void cleanup()
    {
        h.reset();
        GameData::resetForTests();
    }

    // How each way of showing a group lets its control take taps: never during
    // a fade-in (and then the tap reaches nothing beneath either), always once
    // the group is interactive and catches touches.
    void tapsFollowTheFlags_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("tapDuringFade");   // the control takes a tap right after the call
        QTest::addColumn<bool>("beneathDuringFade");
        QTest::newRow("fade in") << "fadeIn" << false << false;
        QTest::newRow("open interactive") << "openInteractive" << false << false;
        QTest::newRow("shown at once") << "showAtOnce" << true << false;
        QTest::newRow("interactive only") << "interactiveOnly" << false << true;
    }
    void tapsFollowTheFlags()
    {
        QFETCH(QString, how);
        QFETCH(bool, tapDuringFade);
        QFETCH(bool, beneathDuringFade);
        openPanels();
        auto *outer = group("outer");
        auto *button = item("outerButton");
        outer->hideAtOnce();
        if (how == u"fadeIn")
            outer->fadeIn(0.2);
        else if (how == u"openInteractive")
            outer->openInteractive(0.2);
        else if (how == u"showAtOnce")
            outer->showAtOnce();
        else {
            outer->setOpacity(1.0);
            outer->setInteractive(true);  // does not catch touches
        }
        h->stepFrames(1);
        QVERIFY(h->pressItem(button));
        QCOMPARE(clicks("outerClicks"), tapDuringFade ? 1 : 0);
        QCOMPARE(clicks("beneathClicks"), beneathDuringFade ? 1 : 0);
        if (how == u"interactiveOnly")
            return;
        h->step(0.25);
        QVERIFY(outer->takesTaps());
        QVERIFY(h->pressItem(button));
        QCOMPARE(clicks("outerClicks"), tapDuringFade ? 2 : 1);
        QCOMPARE(clicks("beneathClicks"), 0);
    }

    // A group handed a PanelState follows it: the move's opacity and flags on
    // the clock, what a tap reaches while it runs and once it is over. The
    // group's own operations move the state (rows "through the group").
    void groupFollowsItsState_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("throughGroup");
        QTest::addColumn<bool>("fadingMidway");  // opacity strictly between 0 and 1 one frame in
        QTest::addColumn<bool>("interactiveMidway");
        QTest::addColumn<QString>("tapMidway");  // "control", "beneath" or "nothing"
        QTest::addColumn<double>("endOpacity");
        QTest::addColumn<QString>("tapAtEnd");
        QTest::newRow("fade in") << "fadeIn" << false << false << true << false << "nothing" << 1.0 << "control";
        QTest::newRow("open interactive") << "openInteractive" << false << false << true << true << "nothing" << 1.0 << "control";
        QTest::newRow("fade out") << "fadeOut" << true << false << true << true << "control" << 0.0 << "beneath";
        QTest::newRow("hidden at once") << "hideAtOnce" << true << false << false << false << "beneath" << 0.0 << "beneath";
        QTest::newRow("shown at once") << "showAtOnce" << false << false << false << true << "control" << 1.0 << "control";
        QTest::newRow("fade in through the group") << "fadeIn" << false << true << true << false << "nothing" << 1.0 << "control";
        QTest::newRow("hidden at once through the group") << "hideAtOnce" << true << true << false << false << "beneath" << 0.0 << "beneath";
    }
    void groupFollowsItsState()
    {
        QFETCH(QString, move);
        QFETCH(bool, startShown);
        QFETCH(bool, throughGroup);
        QFETCH(bool, fadingMidway);
        QFETCH(bool, interactiveMidway);
        QFETCH(QString, tapMidway);
        QFETCH(double, endOpacity);
        QFETCH(QString, tapAtEnd);
        openPanels();
        auto *outer = group("outer");
        PanelState state(startShown ? PanelState::Start::Shown : PanelState::Start::Hidden, nullptr);
        outer->setPanelState(&state);
        QCOMPARE(outer->opacity(), startShown ? 1.0 : 0.0);
        QCOMPARE(outer->takesTaps(), startShown);

        QObject *target = throughGroup ? static_cast<QObject *>(outer) : &state;
        if (move.startsWith(QLatin1String("fade")) || move == QLatin1String("openInteractive"))
            QVERIFY(QMetaObject::invokeMethod(target, move.toLatin1().constData(), Q_ARG(double, 0.2)));
        else
            QVERIFY(QMetaObject::invokeMethod(target, move.toLatin1().constData()));
        h->stepFrames(1);
        QCOMPARE(outer->opacity(), state.opacity());
        QCOMPARE(state.opacity() > 0.0 && state.opacity() < 1.0, fadingMidway);
        QCOMPARE(state.interactive(), interactiveMidway);
        QCOMPARE(outer->interactive(), interactiveMidway);
        QCOMPARE(outer->takesTaps(), state.takesTaps());
        const auto tapReaches = [&](const QString &where) {
            const int control = clicks("outerClicks"), beneath = clicks("beneathClicks");
            if (!h->pressItem(item("outerButton")))
                return false;
            return clicks("outerClicks") - control == (where == QLatin1String("control"))
                   && clicks("beneathClicks") - beneath == (where == QLatin1String("beneath"));
        };
        QVERIFY2(tapReaches(tapMidway), qPrintable(tapMidway));

        h->step(0.3);
        QCOMPARE(state.opacity(), endOpacity);
        QCOMPARE(outer->opacity(), endOpacity);
        QVERIFY(!state.fadingIn());
        QCOMPARE(state.takesTaps(), endOpacity == 1.0);
        QCOMPARE(outer->takesTaps(), endOpacity == 1.0);
        QVERIFY2(tapReaches(tapAtEnd), qPrintable(tapAtEnd));
    }

    // A move replaces a fade still running: the fade's completion never comes.
    void aMoveReplacesARunningFade()
    {
        openPanels();
        PanelState state(PanelState::Start::Hidden, nullptr);
        group("outer")->setPanelState(&state);
        state.fadeIn(0.2);
        h->stepFrames(2);
        state.hideAtOnce();
        h->step(0.5);
        QCOMPARE(state.opacity(), 0.0);
        QVERIFY(!state.interactive() && !state.catchesTouches());
        state.fadeOut(0.2);
        h->stepFrames(2);
        state.openInteractive(0.2);
        h->step(0.5);
        QCOMPARE(state.opacity(), 1.0);
        QVERIFY(state.takesTaps());  // the fade-out's clearing never came
    }

    // A group inside another takes taps only while both do; a group that
    // leaves touches through lets a tap beside its controls reach beneath.
    void nestedGroupsAndTouchesLeftThrough()
    {
        openPanels();
        auto *outer = group("outer");
        auto *inner = group("inner");
        auto *innerButton = item("innerButton");
        outer->hideAtOnce();
        outer->fadeIn(0.2);
        h->stepFrames(1);
        QVERIFY(inner->takesTaps());
        QVERIFY(h->pressItem(innerButton));
        QCOMPARE(clicks("innerClicks"), 0);
        QCOMPARE(clicks("beneathClicks"), 0);
        h->step(0.25);
        QVERIFY(h->pressItem(innerButton));
        QCOMPARE(clicks("innerClicks"), 1);

        inner->setCatchesTouches(false);
        QVERIFY(h->pressItem(innerButton));
        QCOMPARE(clicks("innerClicks"), 1);
        QCOMPARE(clicks("beneathClicks"), 0);  // the outer group's area holds it
        outer->setSwallowsTouches(false);
        QVERIFY(h->pressItem(innerButton));
        QCOMPARE(clicks("beneathClicks"), 1);
        QVERIFY(h->pressItem(item("outerButton")));
        QCOMPARE(clicks("outerClicks"), 1);
    }

    // A fade that another tween takes over leaves nothing blocked.
    void aFadeTakenOverBlocksNothing()
    {
        openPanels();
        auto *outer = group("outer");
        outer->hideAtOnce();
        outer->fadeIn(0.2);
        h->stepFrames(1);
        h->platform().tweens().opacity(outer, 0.0, 0.05);
        h->step(0.3);
        QVERIFY(h->pressItem(item("outerButton")));
        QCOMPARE(clicks("beneathClicks"), 1);
        QCOMPARE(clicks("outerClicks"), 0);
    }

    // The accessibility tree holds the controls of shown groups only.
    void hiddenGroupsAreNotInTheAccessibilityTree()
    {
        openPanels();
        auto *outer = group("outer");
        auto *inner = group("inner");
        QVERIFY(treeNames(h->window()).contains(QStringLiteral("Inner button")));
        // An item the layout marks as ignored is left out of a shown group too.
        QVERIFY(!treeNames(h->window()).contains(QStringLiteral("Caption")));
        inner->hideAtOnce();
        QStringList names = treeNames(h->window());
        QVERIFY(!names.contains(QStringLiteral("Inner button")));
        QVERIFY(names.contains(QStringLiteral("Outer button")));
        QVERIFY(names.contains(QStringLiteral("Beneath")));
        // Fully transparent counts as hidden, whatever the flags say.
        inner->showAtOnce();
        outer->setOpacity(0.0);
        names = treeNames(h->window());
        QVERIFY(!names.contains(QStringLiteral("Outer button")));
        QVERIFY(!names.contains(QStringLiteral("Inner button")));
        outer->setOpacity(0.5);
        QVERIFY(treeNames(h->window()).contains(QStringLiteral("Inner button")));
        // A control of a shown group still knows its group as its parent.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(item("innerButton"));
        QVERIFY(button && button->parent());
        QCOMPARE(button->parent()->object(), inner);
        QVERIFY(button->parent()->indexOfChild(button) >= 0);
    }

    // A cover over the whole window takes what lies beneath it out of the
    // tree while it is up (also while it fades in) and gives it back when it
    // goes; its own controls are there. A group smaller than the window
    // (outer) covers nothing.
    void coversHideWhatLiesBeneath_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("panel shown at once") << QStringLiteral("at once");
        QTest::newRow("panel fading in") << QStringLiteral("fade");
        QTest::newRow("catching area") << QStringLiteral("scrim");
    }
    void coversHideWhatLiesBeneath()
    {
        QFETCH(QString, how);
        openPanels();
        auto *cover = group("cover");
        QQuickItem *scrim = item("scrim");
        QVERIFY(cover && scrim);
        const QStringList beneath{QStringLiteral("Beneath"), QStringLiteral("Outer button"), QStringLiteral("Inner button")};
        QStringList names = treeNames(h->window());
        for (const QString &n : beneath)
            QVERIFY2(names.contains(n), qPrintable(n));
        QVERIFY(!names.contains(QStringLiteral("Cover button")));

        if (how == QLatin1String("at once"))
            cover->showAtOnce();
        else if (how == QLatin1String("fade"))
            cover->fadeIn(0.5);
        else
            scrim->setVisible(true);
        h->step(0.1);
        names = treeNames(h->window());
        for (const QString &n : beneath)
            QVERIFY2(!names.contains(n), qPrintable(names.join(u'|')));
        QCOMPARE(names.contains(QStringLiteral("Cover button")), how != QLatin1String("scrim"));

        if (how == QLatin1String("scrim"))
            scrim->setVisible(false);
        else
            cover->hideAtOnce();
        h->step(0.1);
        names = treeNames(h->window());
        for (const QString &n : beneath)
            QVERIFY2(names.contains(n), qPrintable(names.join(u'|')));
        QVERIFY(!names.contains(QStringLiteral("Cover button")));
    }

    // The player canvas over the game: the game's own bar and panels leave
    // the tree (one sound switch and one rate button are left, the canvas's),
    // and come back when the canvas closes.
    void playerCanvasCoversTheGame()
    {
        using namespace fixture;
        h = std::make_unique<GameHarness>();
        GameData::resetForTests();
        installAvatars();
        auto a = category(1, 1, "Warm-up", "4FC3F7", plainChallenges(0, 5, 5));
        setCategories({a}, {a});
        setPlayers({player("Ann", "W"), player("Bob", "M")});
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        h->step(0.3);
        const QStringList game{QStringLiteral("Back to categories"), QStringLiteral("Write your own questions"),
                               QStringLiteral("Add players"),
                               QStringLiteral("Truth"), QStringLiteral("Dare")};
        QStringList names = treeNames(h->window());
        for (const QString &n : game)
            QVERIFY2(names.contains(n), qPrintable(names.join(u'|')));
        QCOMPARE(names.count(QStringLiteral("Sound")), 1);
        QCOMPARE(names.count(QStringLiteral("Rate the app")), 1);

        QVERIFY(h->press(QStringLiteral("Add players")));
        h->step(0.5);
        names = treeNames(h->window());
        QVERIFY2(names.contains(QStringLiteral("Play")), qPrintable(names.join(u'|')));
        for (const QString &n : game)
            QVERIFY2(!names.contains(n), qPrintable(names.join(u'|')));
        QCOMPARE(names.count(QStringLiteral("Sound")), 1);
        QCOMPARE(names.count(QStringLiteral("Rate the app")), 1);

        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.5);
        names = treeNames(h->window());
        for (const QString &n : game)
            QVERIFY2(names.contains(n), qPrintable(names.join(u'|')));
        QCOMPARE(names.count(QStringLiteral("Sound")), 1);
        QCOMPARE(names.count(QStringLiteral("Rate the app")), 1);
        QVERIFY(!names.contains(QStringLiteral("Play")));
    }

    // Player list: while the avatar picker fades in over the rows, a tap on a
    // row's delete button beneath it deletes nobody.
    void deleteBeneathTheFadingAvatarPicker()
    {
        using namespace players_test;
        PlayersScreen s({QList<PlayerPtr>{player("Ann", "W"), player("Bob", "M")}});
        s.h.step(0.2);
        QQuickItem *deleteBob = s.h.find(QStringLiteral("Delete Bob"));
        QVERIFY(deleteBob);
        QVERIFY(s.h.press(QStringLiteral("Avatar of Bob")));
        QVERIFY(s.h.pressItem(deleteBob));
        s.h.step(0.3);
        QCOMPARE(s.savedNames(), (QStringList{"Ann", "Bob"}));
        QVERIFY(s.row(QStringLiteral("Bob")) && !s.row(QStringLiteral("Bob"))->hasBeenDelete);
        // After the fade the picker works, and once it is closed the rows do again.
        QVERIFY(s.h.press(QStringLiteral("Close avatar picker")));
        s.h.step(0.3);
        QVERIFY(s.h.pressItem(deleteBob));
        s.h.step(0.2);
        QCOMPARE(s.savedNames(), QStringList{"Ann"});
    }

    // Game: a second tap right after Done lands on the next choice panel while
    // it fades in and changes nothing there; once it has faded in, the strip works.
    void tapOnTheStripWhileTheChoicePanelFadesIn()
    {
        using namespace fixture;
        h = std::make_unique<GameHarness>();
        GameData::resetForTests();
        installAvatars();
        auto a = category(1, 1, "Warm-up", "4FC3F7", plainChallenges(0, 5, 5));
        auto b = category(2, 2, "Party", "FF7043", plainChallenges(100, 5, 5));
        setCategories({a, b}, {a, b});
        setPlayers({player("Ann", "W"), player("Bob", "M")});
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        h->step(0.3);
        auto *game = GameplayManager::Instance.data();
        QVERIFY(game);
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Done")));
        // The next turn has begun: its panel is fading in.
        const CategoryPtr turnCat = game->currentCat;
        const CategoryPtr other = turnCat == a ? b : a;
        const QString otherTile = QStringLiteral("Category ") + other->name;
        // The panel's controls are disabled during the fade; the tile is found by its name all the same
        // (the strip may still mark the category of the turn before).
        std::function<QQuickItem *(QQuickItem *)> walk = [&](QQuickItem *i) -> QQuickItem * {
            if (QQmlContext *context = qmlContext(i)) {
                QQmlProperty p(i, QStringLiteral("Accessible.name"), context);
                if (p.isValid() && p.read().toString().startsWith(otherTile) && GameHarness::shown(i))
                    return i;
            }
            for (auto *c : i->childItems())
                if (auto *f = walk(c))
                    return f;
            return nullptr;
        };
        QQuickItem *tile = walk(h->window()->contentItem());
        QVERIFY2(tile, qPrintable(h->accessibleNames().join(u'|')));
        QVERIFY(h->pressItem(tile));
        QCOMPARE(game->currentCat, turnCat);
        h->step(0.3);
        QVERIFY(h->pressItem(tile));
        QCOMPARE(game->currentCat, other);
    }

    // On the game's screens, panels that are not shown are not offered to a
    // screen reader: the warning, the avatar picker, the language panel.
    void hiddenPanelsOfThePlayerList()
    {
        using namespace players_test;
        PlayersScreen s({QList<PlayerPtr>{}});
        s.h.step(0.2);
        QStringList names = treeNames(s.h.window());
        QVERIFY2(names.contains(QStringLiteral("Add player")), qPrintable(names.join(u'|')));
        for (const char *hidden : {"Hold on!", "Choose an avatar", "Close avatar picker", "Français", "Close language panel"})
            QVERIFY2(!names.contains(QString::fromUtf8(hidden)), hidden);
        QVERIFY(s.h.press(QStringLiteral("Play")));  // no players: the warning
        s.h.step(0.2);
        QVERIFY(treeNames(s.h.window()).contains(QStringLiteral("Hold on!")));
        QVERIFY(s.h.press(QStringLiteral("Got it")));
        s.h.step(0.1);
        QVERIFY(!treeNames(s.h.window()).contains(QStringLiteral("Hold on!")));
        QVERIFY(s.h.press(QStringLiteral("Language")));
        s.h.step(0.2);
        QVERIFY(treeNames(s.h.window()).contains(QStringLiteral("Français")));
    }

    // The category screen's two content warnings stay out of the tree until one is shown.
    void hiddenWarningsOfTheCategoryScreen()
    {
        h = std::make_unique<GameHarness>();
        GameData::resetForTests();
        const auto levels = fixture::shippedContent();
        QVERIFY(!levels->isEmpty());
        GameData::setLevels(levels);
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{fixture::player("Ann", "W"), fixture::player("Bob", "M")}));
        QVERIFY(h->open(QStringLiteral("Level")));
        h->step(0.5);
        const QStringList names = treeNames(h->window());
        QVERIFY2(names.contains(QStringLiteral("Play")), qPrintable(names.join(u'|')));
        QVERIFY(!names.contains(QStringLiteral("Just for couples")));
        QVERIFY(!names.contains(QStringLiteral("Time to go outside")));
    }

    void hiddenErrorPanelOfTheLoader()
    {
        h = std::make_unique<GameHarness>();
        QVERIFY(h->open(QStringLiteral("Loader")));
        QVERIFY(!treeNames(h->window()).contains(QStringLiteral("No connection")));
        QVERIFY(h->runUntil([&] { return treeNames(h->window()).contains(QStringLiteral("No connection")); }, 30));
    }
};

VELMO_TEST_MAIN(TestPanels)
#include "tst_panels.moc"
