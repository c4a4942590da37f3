// The language panel opened from the player list, and the flag button
// component: picking, keeping, confirming (which quits), the bindings after
// reopening, and the next start in the confirmed language.
#include "LanguageSelectionPanelManager.h"
#include "PlayersFixture.h"
#include "managelg.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace players_test;

class TestLanguagePanel : public QObject {
    Q_OBJECT

private slots:
    void opensAfterFadeIn();
    void keepLeavesLanguageAndPanel();
    void reopeningActsOncePerPress();
    void confirm_data();
    void confirm();
    void nextStartUsesConfirmedLanguage_data();
    void nextStartUsesConfirmedLanguage();
    void flagButtonComponent();
    void boundValuesNotify_data();
    void boundValuesNotify();
};

namespace {
LanguageSelectionPanelManager *panel(PlayersScreen &s)
{
    return s.screen()->languagePanel.data();
}

bool openPanel(PlayersScreen &s)
{
    if (!s.h.press("Language"))
        return false;
    // Long enough to finish the fade-in, after which the panel's buttons can be found and pressed.
    s.h.step(0.12);
    return true;
}
}  // namespace

void TestLanguagePanel::opensAfterFadeIn()
{
    PlayersScreen s({QList<PlayerPtr>{}});
    PanelState *group = panel(s)->thisGroup;
    QCOMPARE(group->opacity(), 0.0);
    QVERIFY(!s.h.find("Français"));
    QVERIFY(s.h.press("Language"));
    // During the fade-in the panel takes no touches.
    QVERIFY(group->opacity() > 0.0 && group->opacity() < 1.0);
    QVERIFY(!group->interactive());
    QVERIFY(!s.h.find("Français"));
    s.h.step(0.12);
    QCOMPARE(group->opacity(), 1.0);
    QVERIFY(group->interactive() && group->catchesTouches());
    for (const char *name : {"English", "Français", "Italiano", "Español", "Deutsch"})
        QVERIFY2(s.h.find(name), name);
    // The confirmation box is hidden until a language is picked.
    QVERIFY(!s.h.find("Change and close"));

    QVERIFY(s.h.press("Close language panel"));
    QVERIFY(!group->interactive() && !group->catchesTouches());
    s.h.step(0.12);
    QCOMPARE(group->opacity(), 0.0);
    QVERIFY(s.h.find("Add player"));
}

void TestLanguagePanel::keepLeavesLanguageAndPanel()
{
    PlayersScreen s({QList<PlayerPtr>{}});
    QVERIFY(openPanel(s));
    QVERIFY(s.h.press("Français"));
    s.h.step(0.12);
    QCOMPARE(panel(s)->selectedLanguage(), QString("French"));
    QVERIFY(s.h.find("Change and close"));
    QVERIFY(s.h.press("Keep the current language"));
    QVERIFY(!s.h.find("Change and close"));
    QCOMPARE(s.h.platform().localisation().currentLanguage(), QString("English"));
    QVERIFY(!s.h.platform().app().quitRequested());
    QCOMPARE(panel(s)->thisGroup->opacity(), 1.0);
    QCOMPARE(panel(s)->selectedLanguage(), QString("French"));
    // Another pick opens the box again.
    QVERIFY(s.h.press("Italiano"));
    s.h.step(0.12);
    QVERIFY(s.h.find("Change and close"));
    QCOMPARE(panel(s)->selectedLanguage(), QString("Italian"));
}

void TestLanguagePanel::reopeningActsOncePerPress()
{
    PlayersScreen s({QList<PlayerPtr>{}});
    for (int i = 0; i < 3; ++i) {
        QVERIFY(openPanel(s));
        QVERIFY(s.h.press("Français"));
        s.h.step(0.12);
        QVERIFY(s.h.press("Keep the current language"));
        QVERIFY(s.h.press("Close language panel"));
        s.h.step(0.12);
    }
    QVERIFY(openPanel(s));
    // The box of an earlier visit is hidden again on opening.
    QVERIFY(!s.h.find("Change and close"));
    // Each press does its one thing, once.
    auto *p = panel(s);
    QSignalSpy picks(p, &LanguageSelectionPanelManager::selectedLanguageChanged);
    QVERIFY(s.h.press("Deutsch"));
    s.h.step(0.12);
    QCOMPARE(picks.size(), 1);
    QSignalSpy boxMoves(p->confirmGroup, &PanelState::opacityChanged);
    QVERIFY(s.h.press("Keep the current language"));
    QCOMPARE(boxMoves.size(), 1);
    QVERIFY(!s.h.find("Change and close"));
    QVERIFY(s.h.find("Deutsch"));
    QSignalSpy panelMoves(p->thisGroup, &PanelState::flagsChanged);
    QVERIFY(s.h.press("Close language panel"));
    QCOMPARE(panelMoves.size(), 1);
    s.h.step(0.12);
    QCOMPARE(p->thisGroup->opacity(), 0.0);
    QVERIFY(!s.h.platform().app().quitRequested());
}

void TestLanguagePanel::confirm_data()
{
    // `picked` is handed to the panel, and `current` is what the localisation must report after
    // confirming.
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("current");
    QTest::newRow("another language") << "French" << "French";
    QTest::newRow("the current language") << "English" << "English";
    // An unknown name leaves the starting language, English, in place, but the confirmation still
    // requests the quit.
    QTest::newRow("a name the table does not know") << "Klingon" << "English";
}

void TestLanguagePanel::confirm()
{
    QFETCH(QString, picked);
    QFETCH(QString, current);
    PlayersScreen s({QList<PlayerPtr>{}});
    // Looked up before the change, because the same lookup afterwards could answer in the new
    // language.
    const QString title = s.h.platform().localisation().term("Player/title");
    QVERIFY(openPanel(s));
    // Called directly because no button offers "Klingon"; this way all rows take the same path.
    panel(s)->SelectLanguage(picked);
    s.h.step(0.12);
    // The box also comes up when the pick is already the current language, as the second row
    // shows.
    QVERIFY(s.h.press("Change and close"));
    // The harness only records the request, so the test can go on and look at the screen.
    QVERIFY(s.h.platform().app().quitRequested());
    QCOMPARE(s.h.platform().localisation().currentLanguage(), current);
    // The texts on screen stay as they were.
    QVERIFY(s.h.find(title));
}

void TestLanguagePanel::nextStartUsesConfirmedLanguage_data()
{
    // `button` is the label in the language itself, while `language` is the name the localisation
    // reports and also the file name of the flag.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("addPlayer");
    // The translations are spelled out rather than looked up, so a start that fell back to English
    // would fail.
    QTest::newRow("Italian") << "Italiano" << "Italian" << "Chi gioca?" << "Aggiungi giocatore";
    QTest::newRow("Spanish") << "Español" << "Spanish" << "¿Quién juega?" << "Añadir jugador";
    QTest::newRow("German") << "Deutsch" << "German" << "Wer spielt mit?" << "Spieler hinzufügen";
}

void TestLanguagePanel::nextStartUsesConfirmedLanguage()
{
    QFETCH(QString, button);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, addPlayer);
    QTemporaryDir data;
    GameHarness::Options options;
    options.dataDir = data.path();
    {
        PlayersScreen::Setup setup;
        setup.savedPlayers = QList<PlayerPtr>{player("Ann")};
        setup.options = options;
        PlayersScreen s(setup);
        QVERIFY(openPanel(s));
        QVERIFY(s.h.press(button));
        s.h.step(0.12);
        QVERIFY(s.h.press("Change and close"));
        QVERIFY(s.h.platform().app().quitRequested());
    }
    PlayersScreen::Setup again;
    again.options = options;
    PlayersScreen s(again);
    QCOMPARE(s.h.platform().localisation().currentLanguage(), language);
    QVERIFY(s.h.find(title));
    QVERIFY(s.h.find(addPlayer));
    auto *flag = s.h.find(s.h.platform().localisation().term("Player/language"));
    QVERIFY(flag);
    QCOMPARE(flag->property("iconSource").toUrl(), QUrl("qrc:/resources/Flags/" + language + ".svg"));
    // The players of the first start are still there.
    QCOMPARE(s.rows().size(), 1);
}

namespace {
// A flag button layout under the screen: its flag image bound to shownFlag,
// its list to listShown, and a pop-up made in `popups` at each request.
// Made while the screen runs, its component starts by itself: "created" at
// once, "first runs" at the next frame (stepped here unless `start` is false).
QQuickItem *makeFlagLayout(PlayersScreen &s, bool start = true)
{
    auto *engine = qmlEngine(s.screen());
    if (!engine)
        return nullptr;
    QQmlComponent layout(engine);
    layout.setData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Velmo.Shell
        Item {
            id: root
            width: 600; height: 600
            z: 100
            property alias lg: lg
            property alias flagImage: flag
            property alias popups: popups
            Managelg {
                id: lg
                anchors.fill: parent
                flag0: "qrc:/resources/Flags/English.svg"
                onLanguagePopupRequested: popup.createObject(popups)
                Button {
                    width: 200; height: 200
                    Image { id: flag; anchors.fill: parent; source: lg.shownFlag }
                    Accessible.name: "Flags"
                    Accessible.onPressAction: clicked()
                    onClicked: lg.clickbtnlg()
                }
                Column {
                    y: 220
                    visible: lg.listShown
                    Button {
                        width: 200; height: 140
                        Accessible.name: "Italian flag"
                        Accessible.onPressAction: clicked()
                        onClicked: lg.setuplg("Italian")
                    }
                }
                Item { id: popups }
                Component { id: popup; Item {} }
            }
        })", QUrl("qrc:/test/FlagButton.qml"));
    QObject *made = layout.beginCreate(qmlContext(s.screen()));
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        qWarning().noquote() << layout.errorString();
        delete made;
        return nullptr;
    }
    item->setParentItem(s.screen());
    layout.completeCreate();
    if (start)
        s.h.stepFrames(1);
    return item;
}

managelg *flagButtonOf(QQuickItem *layout)
{
    return layout ? layout->property("lg").value<managelg *>() : nullptr;
}

QUrl drawnFlag(QQuickItem *layout)
{
    auto *image = layout->property("flagImage").value<QQuickItem *>();
    return image ? image->property("source").toUrl() : QUrl();
}

int popupsMade(QQuickItem *layout)
{
    auto *holder = layout->property("popups").value<QQuickItem *>();
    return holder ? int(holder->childItems().size()) : -1;
}
}  // namespace

void TestLanguagePanel::flagButtonComponent()
{
    PlayersScreen::Setup setup;
    setup.options.language = "French";
    PlayersScreen s(setup);
    QQuickItem *layout = makeFlagLayout(s);
    QVERIFY(layout);
    const QUrl french("qrc:/resources/Flags/French.svg");
    const QUrl english("qrc:/resources/Flags/English.svg");
    QCOMPARE(drawnFlag(layout), french);
    QVERIFY(!s.h.find("Italian flag"));

    QVERIFY(s.h.press("Flags"));
    QVERIFY(s.h.find("Italian flag"));
    QCOMPARE(drawnFlag(layout), english);
    QVERIFY(s.h.press("Flags"));
    QVERIFY(!s.h.find("Italian flag"));
    QCOMPARE(drawnFlag(layout), french);

    QVERIFY(s.h.press("Flags"));
    QVERIFY(s.h.press("Italian flag"));
    QVERIFY(!s.h.find("Italian flag"));
    QCOMPARE(drawnFlag(layout), french);
    QCOMPARE(popupsMade(layout), 1);
    // The language itself is left to the pop-up.
    QCOMPARE(s.h.platform().localisation().currentLanguage(), QString("French"));
}

void TestLanguagePanel::boundValuesNotify_data()
{
    QTest::addColumn<QString>("component");
    // `before` leads up to the state and is not observed; `action` is the single step whose signal
    // is counted. The step names are matched as text in boundValuesNotify(), where an unknown one
    // does nothing.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("signal");

    const QUrl french("qrc:/resources/Flags/French.svg");
    const QUrl english("qrc:/resources/Flags/English.svg");
    QTest::newRow("panel: a pick") << "panel" << QStringList{} << "pick Italian" << "selectedLanguage"
                                   << QVariant("Italian") << QByteArray(SIGNAL(selectedLanguageChanged()));
    QTest::newRow("panel: another pick") << "panel" << QStringList{"pick Italian"} << "pick German"
                                         << "selectedLanguage" << QVariant("German")
                                         << QByteArray(SIGNAL(selectedLanguageChanged()));
    QTest::newRow("flag: first run") << "flag" << QStringList{} << "first run" << "shownFlag" << QVariant(french)
                                     << QByteArray(SIGNAL(shownFlagChanged()));
    QTest::newRow("flag: list opened") << "flag" << QStringList{"first run"} << "flag button" << "shownFlag"
                                       << QVariant(english) << QByteArray(SIGNAL(shownFlagChanged()));
    // listShown has no signal of its own in these rows: it shares shownFlagChanged with shownFlag,
    // so opening the list must emit once for both, not once for each.
    QTest::newRow("flag: list shown") << "flag" << QStringList{"first run"} << "flag button" << "listShown"
                                      << QVariant(true) << QByteArray(SIGNAL(shownFlagChanged()));
    QTest::newRow("flag: list closed") << "flag" << QStringList{"first run", "flag button"} << "flag button"
                                       << "shownFlag" << QVariant(french) << QByteArray(SIGNAL(shownFlagChanged()));
    QTest::newRow("flag: a flag chosen") << "flag" << QStringList{"first run", "flag button"} << "Italian flag"
                                         << "listShown" << QVariant(false) << QByteArray(SIGNAL(shownFlagChanged()));
}

void TestLanguagePanel::boundValuesNotify()
{
    QFETCH(QString, component);
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, signal);

    PlayersScreen::Setup setup;
    setup.options.language = component == "flag" ? "French" : "English";
    PlayersScreen s(setup);
    QObject *target = nullptr;
    managelg *lg = nullptr;
    QQuickItem *layout = nullptr;
    if (component == "panel") {
        QVERIFY(openPanel(s));
        target = panel(s);
    } else {
        target = lg = flagButtonOf(layout = makeFlagLayout(s, false));
    }
    QVERIFY(target);
    auto run = [&](const QString &step) {
        if (step.startsWith("pick "))
            panel(s)->SelectLanguage(step.mid(5));
        else if (step == "first run")
            s.h.stepFrames(1);
        else if (step == "flag button")
            lg->clickbtnlg();
        else if (step == "Italian flag")
            lg->setuplg("Italian");
    };
    for (const auto &step : before)
        run(step);
    QSignalSpy spy(target, signal.constData());
    run(action);
    QCOMPARE(target->property(property.toUtf8().constData()), expected);
    QCOMPARE(spy.size(), 1);
    if (lg)
        QCOMPARE(drawnFlag(layout), lg->shownFlag());
}

VELMO_TEST_MAIN(TestLanguagePanel)
#include "tst_languagepanel.moc"
