// The avatar picker over the player list: marks and covers, close and
// submit, re-targeting to another row, indices outside the avatar table;
// and the screen with each of its panels at several shapes (the smallest
// phone on its side too): screenshots, layout rules and text contrast.
#include "PlayerAvatarPanelManager.h"
#include "PlayersFixture.h"
#include "LanguageSelectionPanelManager.h"
#include "LayoutCheck.h"
#include "TextContrast.h"

#include <QSignalSpy>
#include <QTest>

using namespace players_test;

class TestAvatarPicker : public QObject {
    Q_OBJECT

private slots:
    void opensWithCurrentAvatarMarked_data();
    void opensWithCurrentAvatarMarked();
    void closeChangesNothing();
    void submitChangesRowAndFile();
    void reopenedForAnotherRowChangesOnlyThatRow();
    void onePressSubmitsOnce();
    void indexOutsideTable();
    void screenshots_data();
    void screenshots();
};

namespace {
// Read anew from the static Instance on each call, so it follows the current test's screen.
// Callers dereference the result unchecked, so a screen must be open first.
PlayerAvatarPanelManager *picker()
{
    return PlayerAvatarPanelManager::Instance.data();
}

// What the cells show, by cell index: the cells that are the selected one,
// those a screen reader hears as selected, those drawn with the check mark
// and those drawn without the cover. A picker that marks exactly `i` has
// each list {i}: the cover lies over all others.
struct Marks {
    QList<int> selected, said, checked, uncovered;
    bool operator==(const Marks &o) const
    {
        return selected == o.selected && said == o.said && checked == o.checked && uncovered == o.uncovered;
    }
};

char *toString(const Marks &m)
{
    const auto list = [](const QList<int> &l) {
        QStringList out;
        for (int i : l)
            out << QString::number(i);
        return out.join(u',');
    };
    return qstrdup(qPrintable(QStringLiteral("selected {%1}, said {%2}, checked {%3}, uncovered {%4}")
                                  .arg(list(m.selected), list(m.said), list(m.checked), list(m.uncovered))));
}

Marks marked(PlayersScreen &s)
{
    Marks out;
    for (const auto &c : picker()->cells()->rows()) {
        const int i = c.entry->index;
        QQuickItem *selectedButton = s.h.find(QStringLiteral("Avatar %1, selected").arg(i + 1));
        QQuickItem *button = selectedButton ? selectedButton : s.h.find(QStringLiteral("Avatar %1").arg(i + 1));
        if (!button) {
            qWarning() << "no cell drawn for avatar" << i;
            continue;
        }
        QQuickItem *cell = button->parentItem();
        if (c.entry->isSelected)
            out.selected << i;
        if (selectedButton)
            out.said << i;
        if (cell->property("checkShown").toBool())
            out.checked << i;
        if (!cell->property("coverShown").toBool())
            out.uncovered << i;
    }
    return out;
}

// Exactly the cells of `index` are marked; none when the list is empty.
Marks only(const QList<int> &index)
{
    return {index, index, index, index};
}

// Returns false when the press fails, so that the caller's QVERIFY ends the test itself. The step
// outlasts the 0.2 s fade-in; before that the cells take no presses.
bool openFor(PlayersScreen &s, const QString &name)
{
    if (!s.h.press("Avatar of " + name))
        return false;
    s.h.step(0.25);
    return true;
}
}  // namespace

void TestAvatarPicker::opensWithCurrentAvatarMarked_data()
{
    QTest::addColumn<int>("iavatar");
    // Both ends of the fixture's table of 8 avatars, and one index in between.
    QTest::newRow("first") << 0;
    QTest::newRow("fourth") << 3;
    QTest::newRow("last") << 7;
}

void TestAvatarPicker::opensWithCurrentAvatarMarked()
{
    QFETCH(int, iavatar);
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", iavatar)}});
    // One cell per avatar of the table, in table order.
    QCOMPARE(picker()->cells()->size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(picker()->cells()->at(i).entry->index, i);
        QCOMPARE(picker()->cells()->at(i).entry->discColor, avatarColours()[i]);
    }
    auto *group = picker()->thisGroup;
    QCOMPARE(group->opacity(), 0.0);

    QVERIFY(s.h.press("Avatar of Ann"));
    // Not interactive until the 0.2 s fade-in completes.
    QVERIFY(!group->interactive());
    QVERIFY(!s.h.find("Choose"));
    s.h.step(0.25);
    QCOMPARE(group->opacity(), 1.0);
    QVERIFY(group->interactive());
    QCOMPARE(s.screen()->selectAvatarCanvas->opacity(), 1.0);
    QCOMPARE(picker()->selectedIndex, iavatar);
    QCOMPARE(marked(s), only({iavatar}));
    QVERIFY(s.h.find(QStringLiteral("Avatar %1, selected").arg(iavatar + 1)));
}

void TestAvatarPicker::closeChangesNothing()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 3)}});
    auto *row = s.row("Ann");
    const QUrl picture = drawnPicture(s.h.find("Avatar of Ann"));
    QVERIFY(!picture.isEmpty());
    const QString fileBefore = *s.h.platform().dataFolder().readText(GameData::PlayerListFile);

    QVERIFY(openFor(s, "Ann"));
    QVERIFY(s.h.press("Avatar 6"));
    QCOMPARE(marked(s), only({5}));
    QVERIFY(s.h.press("Close avatar picker"));
    s.h.step(0.25);
    QCOMPARE(picker()->thisGroup->opacity(), 0.0);
    QVERIFY(!picker()->thisGroup->interactive());
    QCOMPARE(row->thisPlayer->iavatar, 3);
    QCOMPARE(drawnPicture(s.h.find("Avatar of Ann")), picture);
    QCOMPARE(*s.h.platform().dataFolder().readText(GameData::PlayerListFile), fileBefore);
    // The list below takes touches again.
    QVERIFY(s.h.press("Gender of Ann: woman"));
    QCOMPARE(row->thisPlayer->gender, QString("M"));

    QVERIFY(openFor(s, "Ann"));
    QCOMPARE(marked(s), only({3}));
}

void TestAvatarPicker::submitChangesRowAndFile()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 1), player("Bob", "M", 2)}});
    auto *row = s.row("Ann");
    QVERIFY(openFor(s, "Ann"));
    QVERIFY(s.h.press("Avatar 5"));
    QCOMPARE(picker()->selectedIndex, 4);
    QVERIFY(s.h.press("Choose"));

    const auto avatar = GameData::AvatarList()->at(4);
    QCOMPARE(row->thisPlayer->iavatar, 4);
    QCOMPARE(row->thisPlayer->avatar, avatar);
    QCOMPARE(drawnPicture(s.h.find("Avatar of Ann")), QUrl(avatar->avatarSprite.source));
    QCOMPARE(drawnDisc(s.h.find("Avatar of Ann")), avatarColours()[4]);
    const auto saved = *s.saved();
    QCOMPARE(saved[0]->iavatar, 4);
    QCOMPARE(saved[1]->iavatar, 2);
    s.h.step(0.25);
    QCOMPARE(picker()->thisGroup->opacity(), 0.0);
}

void TestAvatarPicker::reopenedForAnotherRowChangesOnlyThatRow()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 0), player("Bob", "M", 0)}});
    QVERIFY(openFor(s, "Ann"));
    QVERIFY(s.h.press("Avatar 3"));
    QVERIFY(s.h.press("Close avatar picker"));
    s.h.step(0.25);
    QVERIFY(openFor(s, "Bob"));
    QCOMPARE(marked(s), only({0}));
    QVERIFY(s.h.press("Avatar 7"));
    QVERIFY(s.h.press("Choose"));
    QCOMPARE(s.row("Ann")->thisPlayer->iavatar, 0);
    QCOMPARE(s.row("Bob")->thisPlayer->iavatar, 6);
    QCOMPARE(s.saved()->at(0)->iavatar, 0);
    QCOMPARE(s.saved()->at(1)->iavatar, 6);
}

// However often the picker was opened and closed, one press of its submit
// button submits once.
void TestAvatarPicker::onePressSubmitsOnce()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 0)}});
    for (int i = 0; i < 3; ++i) {
        QVERIFY(openFor(s, "Ann"));
        QVERIFY(s.h.press("Close avatar picker"));
        s.h.step(0.25);
    }
    QVERIFY(openFor(s, "Ann"));
    QVERIFY(s.h.press("Avatar 2"));
    QSignalSpy submitted(picker(), &PlayerAvatarPanelManager::submitted);
    QVERIFY(s.h.press("Choose"));
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(s.row("Ann")->thisPlayer->iavatar, 1);
}

void TestAvatarPicker::indexOutsideTable()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 42), player("Bob", "M", -1)}});
    QCOMPARE(s.rows().size(), 2);
    const auto first = GameData::AvatarList()->at(0);
    for (const QString name : {"Ann", "Bob"}) {
        auto *row = s.row(name);
        QCOMPARE(row->thisPlayer->avatar, first);
        auto *button = s.h.find(QStringLiteral("Avatar of ") + name);
        QCOMPARE(drawnPicture(button), QUrl(first->avatarSprite.source));
        QCOMPARE(drawnDisc(button), avatarColours()[0]);
    }
    // No cell carries the index: all are covered, and submit keeps it.
    QVERIFY(openFor(s, "Ann"));
    QCOMPARE(marked(s), only({}));
    QVERIFY(s.h.press("Choose"));
    QCOMPARE(s.row("Ann")->thisPlayer->iavatar, 42);
    QCOMPARE(s.saved()->at(0)->iavatar, 42);
}

void TestAvatarPicker::screenshots_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("panel");
    QTest::newRow("phone") << "Player_New-five-players.png" << QSize(432, 936) << "";
    QTest::newRow("tablet") << "Player_New-five-players-tablet.png" << QSize(768, 1230) << "";
    QTest::newRow("avatar picker") << "Player_New-avatar-picker.png" << QSize(432, 936) << "avatars";
    QTest::newRow("language panel") << "Player_New-language-panel.png" << QSize(432, 936) << "language";
    QTest::newRow("language panel, tablet") << "Player_New-language-panel-tablet.png" << QSize(768, 1000) << "language";
    QTest::newRow("language panel, landscape") << "Player_New-language-panel-landscape.png" << QSize(1024, 768) << "language";
    QTest::newRow("language confirmation") << "Player_New-language-confirm.png" << QSize(432, 936) << "confirm";
    QTest::newRow("warning") << "Player_New-gender-warning.png" << QSize(432, 936) << "warning";
    QTest::newRow("partner picker") << "Player_New-partner-picker.png" << QSize(432, 936) << "partners";
    QTest::newRow("partner picker, tablet") << "Player_New-partner-picker-tablet.png" << QSize(768, 1000) << "partners";
    QTest::newRow("small phone") << "Player_New-five-players-360x640.png" << QSize(360, 640) << "";
    // The smallest window on its side: 48 px controls fill most of its height.
    QTest::newRow("small landscape") << "Player_New-640x360.png" << QSize(640, 360) << "";
    QTest::newRow("avatar picker, small landscape") << "Player_New-avatar-picker-640x360.png" << QSize(640, 360) << "avatars";
    QTest::newRow("language panel, small landscape") << "Player_New-language-panel-640x360.png" << QSize(640, 360) << "language";
    QTest::newRow("warning, small landscape") << "Player_New-gender-warning-640x360.png" << QSize(640, 360) << "warning";
    QTest::newRow("partner picker, small landscape") << "Player_New-partner-picker-640x360.png" << QSize(640, 360) << "partners";
}

void TestAvatarPicker::screenshots()
{
    QFETCH(QString, file);
    QFETCH(QSize, window);
    QFETCH(QString, panel);
    PlayersScreen::Setup setup;
    setup.savedPlayers = QList<PlayerPtr>{player("Ann", "W", 0), player("Bob", "M", 3), player("Charlotte", "", 5),
                                          player("<b>Dev</b>", "W", 6), player("Annegret-Sophie Müllerschön", "W", 7)};
    setup.partners = {{"Ann", "Bob"}};
    setup.options.windowSize = window;
    setup.options.device = window.width() > 600 ? DeviceInfo::tablet() : DeviceInfo::phone();
    PlayersScreen s(setup);
    if (panel == "avatars") {
        QVERIFY(openFor(s, "Bob"));
        QVERIFY(s.h.press("Avatar 5"));
    } else if (panel == "language" || panel == "confirm") {
        QVERIFY(s.h.press("Language"));
        s.h.step(0.2);
        if (panel == "confirm") {
            QVERIFY(s.h.press("Italiano"));
            s.h.step(0.2);
        }
    } else if (panel == "warning") {
        QVERIFY(s.h.press("Play"));
        s.h.step(0.2);
    } else if (panel == "partners") {
        QVERIFY(s.openPartners("Ann", "Bob"));
    }
    const QImage img = s.h.screenshot(file);
    QCOMPARE(img.size(), window * s.h.window()->devicePixelRatio());
    // Every text of the panel on top (of the screen when none is open)
    // reads on what is drawn behind it.
    QQuickItem *top = nullptr;
    if (panel == "avatars")
        top = panelOf(s.h.window(), picker()->thisGroup);
    else if (panel == "language")
        top = panelOf(s.h.window(), s.screen()->languagePanel->thisGroup);
    else if (panel == "confirm")
        top = panelOf(s.h.window(), s.screen()->languagePanel->confirmGroup);
    else if (panel == "warning")
        top = panelOf(s.h.window(), s.screen()->warningPanelGroup);
    else if (panel == "partners")
        top = panelOf(s.h.window(), s.partnerPanel());
    const auto readings = textcontrast::read(s.h.window(), top);
    QVERIFY(!readings.isEmpty());
    const QStringList unreadable = textcontrast::failures(readings);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
    const QStringList problems = layoutcheck::problems(s.h.window());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The rows are drawn: the avatar discs' colours are on the picture.
    if (panel.isEmpty()) {
        auto *disc = s.h.find("Avatar of Bob");
        QVERIFY(disc);
        const QPointF c = disc->mapToScene(QPointF(disc->width() * 0.08, disc->height() / 2));
        const QColor px = img.pixelColor((c * s.h.window()->devicePixelRatio()).toPoint());
        QVERIFY2(qAbs(px.red() - avatarColours()[3].red()) < 40 && qAbs(px.blue() - avatarColours()[3].blue()) < 40,
                 qPrintable(px.name()));
    }
}

VELMO_TEST_MAIN(TestAvatarPicker)
#include "tst_avatarpicker.moc"
