// The player list screen "Player_New" on the real QML layout with the virtual
// clock: loading and saving the list, rows, warnings, play, scrolling, the
// screen's side buttons and the same canvas inside the game screen.
#include "LayoutCheck.h"
#include "PlayersFixture.h"
#include "PlayersKeys.h"
#include "ShellKeys.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace players_test;

using SavedList = std::optional<QList<PlayerPtr>>;

namespace {
// One row per language of the game, in a column "language".
void everyLanguage()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("French") << "French";
    QTest::newRow("Italian") << "Italian";
    QTest::newRow("Spanish") << "Spanish";
    QTest::newRow("German") << "German";
}
}  // namespace
Q_DECLARE_METATYPE(SavedList)

class TestPlayerScreen : public QObject {
    Q_OBJECT

private slots:
    void loadsRowsInFileOrder_data();
    void loadsRowsInFileOrder();
    void namesShowLiterally();
    void newRowNameEnds_data();
    void newRowNameEnds();
    void nameLimit_data();
    void nameLimit();
    void nameHintInEveryLanguage_data();
    void nameHintInEveryLanguage();
    void typedNameCountsWhenTheRowIsUsed_data();
    void typedNameCountsWhenTheRowIsUsed();
    void genderAlternatesAndSaves();
    void unknownGenderShowsFemaleSignThenMale();
    void deleteSavesBeforeFadeEnds();
    void savedFileFollowsEveryChange();
    void play_data();
    void play();
    void playerWarningNamesTheNumberStillNeeded_data();
    void playerWarningNamesTheNumberStillNeeded();
    void newPlayerGetsFirstAvatarNotWorn_data();
    void newPlayerGetsFirstAvatarNotWorn();
    void boundValuesNotify_data();
    void boundValuesNotify();
    void genderWarningOncePerVisit();
    void unconfirmedNewRowCountsAsPlayer();
    void pressingPlayEndsUnnamedRow();
    void listGrowsThenScrollsToBottom();
    void longListShowsThatItScrolls_data();
    void longListShowsThatItScrolls();
    void contentHasAReadableWidth_data();
    void contentHasAReadableWidth();
    void flagOfCurrentLanguage_data();
    void flagOfCurrentLanguage();
    void sideButtons();
    void inGameCanvas();
};

void TestPlayerScreen::loadsRowsInFileOrder_data()
{
    QTest::addColumn<SavedList>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("signs");

    QTest::newRow("no file") << SavedList() << QStringList{} << QStringList{};
    QTest::newRow("empty list") << SavedList(QList<PlayerPtr>{}) << QStringList{} << QStringList{};
    QTest::newRow("one player") << SavedList(QList<PlayerPtr>{player("Ann", "W")})
                                << QStringList{"Ann"} << QStringList{"woman"};
    QTest::newRow("three, one without gender")
        << SavedList(QList<PlayerPtr>{player("Zed", "M"), player("Bea", ""), player("Cy", "W")})
        << QStringList{"Zed", "Bea", "Cy"} << QStringList{"man", "not chosen", "woman"};
}

void TestPlayerScreen::loadsRowsInFileOrder()
{
    QFETCH(SavedList, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, signs);

    PlayersScreen s{PlayersScreen::Setup(file)};
    QVERIFY(s.screen());
    QCOMPARE(s.rows().size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        auto *r = s.rows().at(i);
        QCOMPARE(r->thisPlayer->strname, names[i]);
        // An existing row's name is fixed and shown as text.
        QVERIFY(!r->nameEditable());
        QVERIFY2(s.h.find(names[i]), qPrintable(s.h.accessibleNames().join(" | ")));
        // The gender button says the sign and draws its picture.
        auto *gender = s.h.find(QStringLiteral("Gender of %1: %2").arg(names[i], signs[i]));
        QVERIFY2(gender, qPrintable(s.h.accessibleNames().join(" | ")));
        const QString picture = signs[i] == "man" ? "male" : signs[i] == "woman" ? "female" : "none";
        QVERIFY2(drawnPicture(gender).toString().endsWith("Gender/" + picture + ".svg"),
                 qPrintable(drawnPicture(gender).toString()));
        // The record's avatar is set again from the table.
        QCOMPARE(r->thisPlayer->avatar, GameData::AvatarList()->at(0));
    }
    // Loading never writes the file.
    QCOMPARE(s.h.platform().dataFolder().exists(GameData::PlayerListFile), file.has_value());
    QCOMPARE(s.h.platform().preferences().getInt(PlayersKeys::SceneOpened), 1);
}

void TestPlayerScreen::namesShowLiterally()
{
    const QStringList names{"<b>Bo</b>", "<font size=99>Max</font>", "Tom & <i>Jerry</i>"};
    QList<PlayerPtr> players;
    for (const auto &n : names)
        players << player(n, "M");
    PlayersScreen s({players});
    for (const auto &n : names) {
        QVERIFY(s.row(n));
        auto *label = s.h.find(n);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), n);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    }
}

// A new row's editing can end with the done key or by losing the focus, and both ways must treat
// the text alike: trim it, keep the row if something is left, delete the row if nothing is.
void TestPlayerScreen::newRowNameEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byLosingFocus");
    QTest::addColumn<QString>("name");  // the saved name; empty: the row is deleted

    QTest::newRow("name, done key") << "Sam" << false << "Sam";
    QTest::newRow("name, focus lost") << "Sam" << true << "Sam";
    QTest::newRow("blanks around are trimmed") << "  Sam Lee \t" << false << "Sam Lee";
    QTest::newRow("blanks only are no name") << "   " << false << "";
    QTest::newRow("blanks only, focus lost") << " \t " << true << "";
    QTest::newRow("markup kept as typed") << "<b>Lu</b>" << false << "<b>Lu</b>";
    QTest::newRow("empty, done key") << "" << false << "";
    QTest::newRow("empty, focus lost") << "" << true << "";
}

void TestPlayerScreen::newRowNameEnds()
{
    QFETCH(QString, typed);
    QFETCH(bool, byLosingFocus);
    QFETCH(QString, name);
    const bool kept = !name.isEmpty();

    PlayersScreen s({QList<PlayerPtr>{player("Ann")}});
    QVERIFY(s.h.press("Add player"));
    QCOMPARE(s.rows().size(), 2);
    QPointer<PlayerEntry> row = s.rows().last();
    QVERIFY(s.h.find("Name of new player")->hasActiveFocus());
    QVERIFY(row->nameEditable());
    // Nothing is saved before the name is accepted.
    QCOMPARE(s.savedNames(), QStringList{"Ann"});

    QVERIFY(s.h.type("Name of new player", typed, !byLosingFocus));
    if (byLosingFocus) {
        s.h.find("Play")->forceActiveFocus();
        s.h.stepFrames(1);
    }

    if (kept) {
        QCOMPARE(s.savedNames(), (QStringList{"Ann", name}));
        const auto saved = *s.saved();
        QVERIFY(saved[1]->gender.isEmpty());
        // Ann wears the first avatar: the new player gets the next one.
        QCOMPARE(saved[1]->iavatar, 1);
        // The name becomes read-only 0.1 s after it was accepted, not before.
        QVERIFY(row->nameEditable());
        s.h.step(0.12);
        QVERIFY(!row->nameEditable());
        QVERIFY(s.h.find(name));
        QCOMPARE(s.rows().size(), 2);
    } else {
        QVERIFY(row->hasBeenDelete);
        QCOMPARE(s.rows().size(), 1);
        QCOMPARE(s.savedNames(), QStringList{"Ann"});
        s.h.step(0.12);
        // The row has faded and left the list.
        QCOMPARE(s.screen()->rows()->size(), 1);
        QVERIFY(!s.h.find("Delete new player"));
    }
    // Later ends of editing (the field losing the focus) change nothing more.
    s.h.find("Add player")->forceActiveFocus();
    s.h.step(0.2);
    QCOMPARE(s.savedNames().size(), kept ? 2 : 1);
}

// A name takes up to 30 characters, all of them kept; the row says how many
// are left once five or fewer are, and that the name is as long as it can be
// once it is.
void TestPlayerScreen::nameLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");   // what the row says while typing; "" for nothing
    QTest::addColumn<QString>("saved");

    const QString limit = QStringLiteral("That’s the limit: a name can have up to 30 characters.");
    QTest::newRow("six left: nothing said") << QString(24, u'a') << "" << QString(24, u'a');
    QTest::newRow("five left") << QString(25, u'a') << "5 characters left" << QString(25, u'a');
    QTest::newRow("one left") << QString(29, u'a') << "1 character left" << QString(29, u'a');
    QTest::newRow("thirty: the limit") << QString(30, u'a') << limit << QString(30, u'a');
    QTest::newRow("more typed: thirty kept") << QString(35, u'b') << limit << QString(30, u'b');
    QTest::newRow("a long real name, whole") << "Annegret-Sophie Müllerschön" << "3 characters left"
                                             << "Annegret-Sophie Müllerschön";
    // Blanks count while typing; the name saved is trimmed.
    QTest::newRow("blanks around a long name") << "  " + QString(27, u'c') + " " << limit << QString(27, u'c');
}

void TestPlayerScreen::nameLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QFETCH(QString, saved);
    PlayersScreen s({QList<PlayerPtr>{player("Ann")}});
    QVERIFY(s.h.press("Add player"));
    QVERIFY(s.h.type("Name of new player", typed, false));
    auto *row = s.rows().last();
    if (hint.isEmpty()) {
        QVERIFY2(row->nameHint().isEmpty(), qPrintable(row->nameHint()));
    } else {
        auto *said = s.h.find(hint);
        QVERIFY2(said, qPrintable(s.h.accessibleNames().join(" | ")));
        // Said under the field, inside the row, and to a screen reader on the field.
        const QRectF field = s.h.find("Name of new player")->mapRectToScene(QRectF(0, 0, 1, 1));
        QVERIFY(said->mapToScene(QPointF(0, 0)).y() > field.y());
        QCOMPARE(QAccessible::queryAccessibleInterface(s.h.find("Name of new player"))->text(QAccessible::Description), hint);
    }
    QTest::keyClick(s.h.window(), Qt::Key_Return);
    s.h.step(0.12);
    QCOMPARE(s.savedNames(), (QStringList{"Ann", saved}));
    // The row shows the whole name, and nothing more about its length.
    QVERIFY(s.h.find(saved));
    QVERIFY(row->nameHint().isEmpty());
    if (!hint.isEmpty())
        QVERIFY(!s.h.find(hint));
}

void TestPlayerScreen::nameHintInEveryLanguage_data()
{
    everyLanguage();
}

// Each language says how many characters are left, in its own words and its
// own plural forms, and names the limit.
void TestPlayerScreen::nameHintInEveryLanguage()
{
    QFETCH(QString, language);
    auto hintAfter = [&](int typed) {
        PlayersScreen::Setup setup;
        setup.savedPlayers = QList<PlayerPtr>{};
        setup.options.language = language;
        PlayersScreen s(setup);
        s.h.press(s.h.platform().localisation().term("Player/add"));
        s.h.type(s.h.platform().localisation().term("Player/name field"), QString(typed, u'x'), false);
        const QString hint = s.rows().isEmpty() ? QString() : s.rows().last()->nameHint();
        return s.h.find(hint) ? hint : QString();
    };
    const QString one = hintAfter(29), three = hintAfter(27), limit = hintAfter(30);
    QVERIFY2(one.contains(u'1') && three.contains(u'3') && limit.contains(QStringLiteral("30")),
             qPrintable((QStringList{one, three, limit}.join(" | "))));
    // The singular and the plural differ beyond the number.
    QVERIFY2(QString(one).remove(u'1') != QString(three).remove(u'3') || language == "German",
             qPrintable(one + " | " + three));
    if (language != "English") {
        QVERIFY(three != QStringLiteral("3 characters left"));
        QVERIFY(!limit.startsWith(QStringLiteral("That’s the limit")));
    }
}

// A name typed and not yet confirmed is confirmed (trimmed) when the row's
// gender or avatar button is pressed, instead of being saved as "".
void TestPlayerScreen::typedNameCountsWhenTheRowIsUsed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");  // saved; "" while unnamed
    QTest::newRow("gender") << "Gender of new player: not chosen" << " Sam " << "Sam";
    QTest::newRow("avatar") << "Avatar of new player" << "Sam" << "Sam";
    QTest::newRow("gender, nothing typed") << "Gender of new player: not chosen" << "" << "";
    QTest::newRow("gender, blanks typed") << "Gender of new player: not chosen" << "   " << "";
}

void TestPlayerScreen::typedNameCountsWhenTheRowIsUsed()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    PlayersScreen s({QList<PlayerPtr>{player("Ann")}});
    QVERIFY(s.h.press("Add player"));
    // The done key is not pressed, so the name is still unconfirmed when the button of the same
    // row is used.
    QVERIFY(s.h.type("Name of new player", typed, false));
    QVERIFY2(s.h.press(button), qPrintable(s.h.accessibleNames().join(" | ")));
    s.h.step(0.3);
    auto *row = s.rows().last();
    // With nothing or only blanks typed, the expected name is empty and the row stays. This
    // differs from ending the edit with the done key or by moving the focus to another control,
    // which deletes an unnamed row.
    QCOMPARE(row->thisPlayer->strname, name);
    if (button.startsWith(u"Gender")) {
        QCOMPARE(s.savedNames(), (QStringList{"Ann", name}));
        // The first press on a gender that is not chosen gives "W", and it is saved together with
        // the name confirmed by that same press.
        QCOMPARE(s.saved()->last()->gender, QStringLiteral("W"));
    } else {
        QCOMPARE(s.savedNames(), (QStringList{"Ann", name}));
    }
    // A confirmed name is fixed; an unnamed row can still be named.
    QCOMPARE(row->nameEditable(), name.isEmpty());
}

void TestPlayerScreen::genderAlternatesAndSaves()
{
    PlayersScreen s({QList<PlayerPtr>{}});
    QVERIFY(s.h.press("Add player"));
    auto *row = s.rows().first();
    QVERIFY(drawnPicture(s.h.find("Gender of new player: not chosen")).toString().endsWith("Gender/none.svg"));

    // The control names the sign it shows before each press.
    const QList<QPair<QString, QString>> presses{
        {"not chosen", "W"}, {"woman", "M"}, {"man", "W"}};
    for (const auto &[shown, next] : presses) {
        QVERIFY(s.h.press("Gender of new player: " + shown));
        QCOMPARE(row->thisPlayer->gender, next);
        auto *button = s.h.find(QStringLiteral("Gender of new player: ") + (next == "M" ? "man" : "woman"));
        QVERIFY(button);
        QVERIFY(drawnPicture(button).toString().endsWith(next == "M" ? "Gender/male.svg" : "Gender/female.svg"));
        const auto saved = s.saved();
        QVERIFY(saved && saved->size() == 1);
        QCOMPARE(saved->first()->gender, next);
    }
}

void TestPlayerScreen::unknownGenderShowsFemaleSignThenMale()
{
    PlayersScreen s({QList<PlayerPtr>{player("Kim", "X")}});
    QVERIFY(drawnPicture(s.h.find("Gender of Kim: woman")).toString().endsWith("Gender/female.svg"));
    QVERIFY(s.h.press("Gender of Kim: woman"));
    QCOMPARE(s.saved()->first()->gender, QString("M"));
    QVERIFY(s.h.find("Gender of Kim: man"));
}

void TestPlayerScreen::deleteSavesBeforeFadeEnds()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann"), player("Bob"), player("Cy")}});
    QVERIFY(s.h.press("Delete Bob"));
    // One frame after the press the file no longer holds Bob, while the row
    // is still fading.
    QCOMPARE(s.savedNames(), (QStringList{"Ann", "Cy"}));
    auto *bob = s.h.find("Bob");
    QVERIFY(bob);
    double drawn = 1.0;
    for (auto *i = bob; i; i = i->parentItem())
        drawn *= i->opacity();
    QVERIFY2(drawn > 0.0 && drawn < 1.0, qPrintable(QString::number(drawn)));
    s.h.step(0.12);
    QVERIFY(!s.h.find("Bob"));
    QCOMPARE(s.screen()->rows()->size(), 2);
    QCOMPARE(s.rows().size(), 2);
    QCOMPARE(GameData::PlayerList()->size(), 2);
}

// The list goes from Ann, Bob to Ann, Bob, Cy, then to Bob, Cy and at last to Bob, Cy, Dee. The
// file is compared after the changes to names and the list in memory at the end, so the two cannot
// drift apart.
void TestPlayerScreen::savedFileFollowsEveryChange()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W"), player("Bob", "M")}});
    QVERIFY(s.h.press("Add player"));
    QVERIFY(s.h.type("Name of new player", "Cy"));
    QCOMPARE(s.savedNames(), (QStringList{"Ann", "Bob", "Cy"}));
    QVERIFY(s.h.press("Delete Ann"));
    QCOMPARE(s.savedNames(), (QStringList{"Bob", "Cy"}));
    QVERIFY(s.h.press("Gender of Cy: not chosen"));
    s.h.step(0.2);
    QVERIFY(s.h.press("Add player"));
    QVERIFY(s.h.type("Name of new player", "Dee"));
    const auto saved = *s.saved();
    QCOMPARE(s.savedNames(), (QStringList{"Bob", "Cy", "Dee"}));
    // After Ann is deleted, Cy has moved to index 1. The gender given before Dee was added must
    // have outlived the later save.
    QCOMPARE(saved[1]->gender, QString("W"));
    // The list in memory is the same list, in screen order.
    QStringList memory;
    for (const auto &p : *GameData::PlayerList())
        memory << p->strname;
    QCOMPARE(memory, s.savedNames());
}

// Each entry in the second column is the result of one press of play: the player warning, the
// gender warning or the name of the next screen.
void TestPlayerScreen::play_data()
{
    QTest::addColumn<QStringList>("genders");  // one saved player per entry
    QTest::addColumn<QStringList>("presses");  // what each press of play gives

    QTest::newRow("no players") << QStringList{} << QStringList{"player", "player"};
    QTest::newRow("one player") << QStringList{"W"} << QStringList{"player", "player"};
    // The number of players is checked before the genders: a single player without a gender gets
    // the player warning, not the gender warning.
    QTest::newRow("one player without gender") << QStringList{""} << QStringList{"player", "player"};
    // The gender warning does not block for good. The first press shows it, and the second goes on
    // to the level screen although the gender is still empty.
    QTest::newRow("two, one without gender") << QStringList{"W", ""} << QStringList{"gender", "Level"};
    QTest::newRow("all genders set") << QStringList{"M", "W", "W"} << QStringList{"Level"};
}

void TestPlayerScreen::play()
{
    QFETCH(QStringList, genders);
    QFETCH(QStringList, presses);

    QList<PlayerPtr> players;
    for (int i = 0; i < genders.size(); ++i)
        players << player(QStringLiteral("P%1").arg(i + 1), genders[i]);
    PlayersScreen s(PlayersScreen::Setup(genders.isEmpty() ? SavedList() : players));
    auto *warning = s.screen()->warningPanelGroup;
    QCOMPARE(warning->opacity(), 0.0);

    for (const auto &outcome : presses) {
        QVERIFY(s.h.press("Play"));
        if (outcome == "Level") {
            s.h.stepFrames(2);
            QCOMPARE(s.h.screenName(), QString("Level"));
            return;
        }
        // The player warning names how many are still missing.
        const auto &loc = s.h.platform().localisation();
        const QString text = outcome == "gender" ? loc.term("Player/gender warning")
                                                 : loc.term("Player/not enough player", 2 - int(genders.size()));
        QVERIFY(warning->interactive());
        QVERIFY(!warning->catchesTouches());
        s.h.step(0.12);
        QCOMPARE(warning->opacity(), 1.0);
        QVERIFY(warning->catchesTouches());
        QVERIFY(!text.isEmpty());
        QVERIFY2(s.h.find(text), qPrintable(s.h.accessibleNames().join(" | ")));
        QVERIFY(s.h.press("Got it"));
        QCOMPARE(warning->opacity(), 0.0);
        QVERIFY(!warning->interactive());
        QCOMPARE(s.h.screenName(), QString("Player_New"));
    }
}

// Each language has its own form for one missing player, written as a word, and a form with the
// number for two. Only the end of the message is compared, since the beginning does not depend on
// the count.
void TestPlayerScreen::playerWarningNamesTheNumberStillNeeded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("ending");  // how the message ends

    QTest::newRow("English, none") << "English" << 0 << "Add 2 more players.";
    QTest::newRow("English, one") << "English" << 1 << "Add one more player.";
    QTest::newRow("French, none") << "French" << 0 << "Ajoute encore 2 joueurs.";
    QTest::newRow("French, one") << "French" << 1 << "Ajoute encore un joueur.";
    QTest::newRow("Italian, none") << "Italian" << 0 << "Aggiungi ancora 2 giocatori.";
    QTest::newRow("Italian, one") << "Italian" << 1 << "Aggiungi ancora un giocatore.";
    QTest::newRow("Spanish, none") << "Spanish" << 0 << "Añade 2 jugadores más.";
    QTest::newRow("Spanish, one") << "Spanish" << 1 << "Añade un jugador más.";
    QTest::newRow("German, none") << "German" << 0 << "Füge noch 2 Spieler hinzu.";
    QTest::newRow("German, one") << "German" << 1 << "Füge noch einen Spieler hinzu.";
}

void TestPlayerScreen::playerWarningNamesTheNumberStillNeeded()
{
    QFETCH(QString, language);
    QFETCH(int, players);
    QFETCH(QString, ending);
    PlayersScreen::Setup setup;
    setup.savedPlayers = players ? QList<PlayerPtr>{player("Ann", "W")} : QList<PlayerPtr>{};
    setup.options.language = language;
    PlayersScreen s(setup);
    QVERIFY(s.h.press(s.h.platform().localisation().term("Player/play")));
    s.h.step(0.12);
    const QString text = s.screen()->warningText();
    QVERIFY2(text.endsWith(ending), qPrintable(text));
    // What the panel shows and a screen reader reads is the message.
    QVERIFY(s.h.find(text));
}

// Avatars are indices from 0 to 7. A new player gets the lowest index among those worn by the
// fewest players, which is the first free one as long as any is free.
void TestPlayerScreen::newPlayerGetsFirstAvatarNotWorn_data()
{
    QTest::addColumn<QList<int>>("worn");     // the saved players' avatars (8 in the table)
    QTest::addColumn<QString>("deleteFirst"); // a saved player deleted before the add
    QTest::addColumn<QList<int>>("given");    // the avatars of the rows added, in order

    QTest::newRow("empty list") << QList<int>{} << "" << QList<int>{0, 1, 2};
    QTest::newRow("first worn") << QList<int>{0} << "" << QList<int>{1, 2};
    // With 0, 1 and 3 worn, 2 is the first free one; once it is given away, the next free one is
    // 4.
    QTest::newRow("a gap") << QList<int>{0, 1, 3} << "" << QList<int>{2, 4};
    QTest::newRow("first free") << QList<int>{2, 1} << "" << QList<int>{0, 3};
    // P1 wears avatar 0. Deleting P1 leaves only 1 worn, so the first new player gets 0 and the
    // second gets 2.
    QTest::newRow("deleted player's avatar is free") << QList<int>{0, 1} << "P1" << QList<int>{0, 2};
    // The values 42 and -1 lie outside the indices 0 to 7, so they must not be counted, and avatar
    // 0 is still free.
    QTest::newRow("outside the table counts for none") << QList<int>{42, -1} << "" << QList<int>{0};
    // Avatar 0 is worn twice and the others once, so the least worn are 1 to 7 and the first new
    // player gets 1. Now 0 and 1 are both worn twice, and the next one gets 2.
    QTest::newRow("all worn: the least worn first") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 0} << ""
                                                    << QList<int>{1, 2};
}

void TestPlayerScreen::newPlayerGetsFirstAvatarNotWorn()
{
    QFETCH(QList<int>, worn);
    QFETCH(QString, deleteFirst);
    QFETCH(QList<int>, given);
    QList<PlayerPtr> saved;
    for (int i = 0; i < worn.size(); ++i)
        saved << player(QStringLiteral("P%1").arg(i + 1), "M", worn[i]);
    PlayersScreen s({saved});
    if (!deleteFirst.isEmpty()) {
        QVERIFY(s.h.press("Delete " + deleteFirst));
        s.h.step(0.12);
    }
    for (int i = 0; i < given.size(); ++i) {
        QVERIFY(s.h.press("Add player"));
        auto *row = s.rows().last();
        QCOMPARE(row->thisPlayer->iavatar, given[i]);
        QCOMPARE(row->avatarSource(), QUrl(GameData::AvatarList()->at(given[i])->avatarSprite.source));
        // Each row is named before the next is added, because an unnamed row removes itself when
        // it loses the focus and its avatar would be free again.
        QVERIFY(s.h.type("Name of new player", QStringLiteral("New %1").arg(i + 1)));
        s.h.step(0.12);
    }
    QCOMPARE(s.saved()->last()->iavatar, given.last());
}

void TestPlayerScreen::boundValuesNotify_data()
{
    QTest::addColumn<QString>("component");  // "screen" or the row "Ann"
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("play with one player: the message")
        << "screen" << "play" << "warningText"
        << QVariant("You need at least two players to start. Add one more player.")
        << QByteArray(SIGNAL(warningTextChanged()));
    QTest::newRow("in the game: no editor nor language")
        << "screen" << "open in game" << "inGame" << QVariant(true) << QByteArray(SIGNAL(inGameChanged()));
    QTest::newRow("gender warning shown")
        << "screen" << "add Bob without gender, play" << "genderWarningHasBeenShown" << QVariant(true)
        << QByteArray(SIGNAL(genderWarningHasBeenShownChanged()));
    QTest::newRow("gender pressed: the sign")
        << "Ann" << "gender" << "genderSign" << QVariant("M") << QByteArray(SIGNAL(playerChanged()));
    QTest::newRow("avatar submitted: the picture")
        << "Ann" << "avatar 3" << "avatarSource" << QVariant() << QByteArray(SIGNAL(playerChanged()));
    QTest::newRow("avatar submitted: the disc")
        << "Ann" << "avatar 3" << "avatarColor" << QVariant(avatarColours()[2]) << QByteArray(SIGNAL(playerChanged()));
    QTest::newRow("name accepted: read-only")
        << "new" << "name" << "nameEditable" << QVariant(false) << QByteArray(SIGNAL(nameEditableChanged()));
    QTest::newRow("name accepted: the name")
        << "new" << "name" << "playerName" << QVariant("Zoe") << QByteArray(SIGNAL(playerChanged()));
}

void TestPlayerScreen::boundValuesNotify()
{
    QFETCH(QString, component);
    QFETCH(QString, action);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, signal);

    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 0)}});
    QObject *target = s.screen();
    if (component == "Ann") {
        target = s.row("Ann");
    } else if (component == "new") {
        QVERIFY(s.h.press("Add player"));
        target = s.rows().last();
    }
    QVERIFY(target);
    if (action == "avatar 3" && property == "avatarSource")  // the third avatar's picture
        expected = QUrl(GameData::AvatarList()->at(2)->avatarSprite.source);

    QSignalSpy spy(target, signal.constData());
    if (action == "play") {
        QVERIFY(s.h.press("Play"));
    } else if (action == "open in game") {
        s.screen()->OpenInGame();
    } else if (action == "add Bob without gender, play") {
        QVERIFY(s.h.press("Add player"));
        QVERIFY(s.h.type("Name of new player", "Bob"));
        QVERIFY(s.h.press("Play"));
    } else if (action == "gender") {
        QVERIFY(s.h.press("Gender of Ann: woman"));
    } else if (action == "avatar 3") {
        QVERIFY(s.h.press("Avatar of Ann"));
        s.h.step(0.25);
        QVERIFY(s.h.press("Avatar 3"));
        QVERIFY(s.h.press("Choose"));
    } else if (action == "name") {
        QVERIFY(s.h.type("Name of new player", "Zoe"));
        s.h.step(0.12);
    }
    QCOMPARE(target->property(property.toUtf8().constData()), expected);
    QVERIFY(spy.size() >= 1);
}

void TestPlayerScreen::genderWarningOncePerVisit()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W"), player("Bob", "")}});
    const QString gender = s.h.platform().localisation().term("Player/gender warning");
    QVERIFY(s.h.press("Play"));
    s.h.step(0.12);
    QVERIFY(s.h.find(gender));
    QVERIFY(s.h.press("Got it"));
    QVERIFY(s.h.press("Play"));
    s.h.stepFrames(2);
    QCOMPARE(s.h.screenName(), QString("Level"));

    // Back on the screen, the warning comes once more.
    QVERIFY(s.h.open("Player_New"));
    QVERIFY(!s.screen()->genderWarningHasBeenShown);
    QCOMPARE(s.rows().size(), 2);
    QVERIFY(s.h.press("Play"));
    s.h.step(0.12);
    QCOMPARE(s.h.screenName(), QString("Player_New"));
    QVERIFY(s.h.find(gender));
}

void TestPlayerScreen::unconfirmedNewRowCountsAsPlayer()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W")}});
    QVERIFY(s.h.press("Add player"));
    // Play while the new row's name is still being edited (a screen
    // reader's press leaves the focus where it is): the row counts, unnamed
    // and without gender, so the gender warning comes.
    QVERIFY(accessiblePress(s.h.find("Play")));
    s.h.step(0.12);
    QCOMPARE(s.savedNames(), (QStringList{"Ann", ""}));
    QVERIFY(s.h.find(s.h.platform().localisation().term("Player/gender warning")));
}

void TestPlayerScreen::pressingPlayEndsUnnamedRow()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W")}});
    QVERIFY(s.h.press("Add player"));
    // Pressing play takes the focus from the empty name field first: the row
    // removes itself and one player is left.
    QVERIFY(s.h.press("Play"));
    s.h.step(0.12);
    QCOMPARE(s.rows().size(), 1);
    QCOMPARE(s.savedNames(), QStringList{"Ann"});
    QVERIFY(s.h.find(s.h.platform().localisation().term("Player/not enough player", 1)));
}

void TestPlayerScreen::listGrowsThenScrollsToBottom()
{
    {
        PlayersScreen s({QList<PlayerPtr>{player("Ann"), player("Bob")}});
        s.h.stepFrames(2);
        auto *view = s.listView();
        const double L = view->property("contentHeight").toDouble();
        QVERIFY(L > 0 && L < view->parentItem()->height());
        QCOMPARE(view->height(), L);
    }
    QList<PlayerPtr> many;
    for (int i = 0; i < 12; ++i)
        many << player(QStringLiteral("Player %1").arg(i + 1), "M");
    PlayersScreen s({many});
    s.h.stepFrames(2);
    auto *view = s.listView();
    QVERIFY(view->property("contentHeight").toDouble() > view->parentItem()->height());
    QVERIFY(view->height() <= view->parentItem()->height());
    QVERIFY(s.h.press("Add player"));
    s.h.stepFrames(1);
    const double L = view->property("contentHeight").toDouble();
    QCOMPARE(view->property("contentY").toDouble(), L - view->height());
    // The new bottom row lies inside the viewport.
    auto *last = s.rowItem("new player");
    QVERIFY(last);
    const QPointF bottom = last->mapToItem(view, QPointF(0, last->height()));
    QVERIFY2(bottom.y() <= view->height() + 0.5, qPrintable(QString::number(bottom.y())));
    QVERIFY(bottom.y() > 0);

    // Deleting rows from the bottom of a scrolled list pulls it back in.
    for (int i = 0; i < 6; ++i) {
        QVERIFY(s.h.press(QStringLiteral("Delete %1").arg(s.rows().last()->playerName().isEmpty()
                                                              ? QStringLiteral("new player")
                                                              : s.rows().last()->playerName())));
        s.h.step(0.12);
    }
    const double maxY = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    QVERIFY(view->property("contentY").toDouble() <= maxY + 0.5);
}

// A list longer than its room shows a row cut by the viewport's lower edge,
// so the list plainly goes on; a list that fits shows every row whole.
void TestPlayerScreen::longListShowsThatItScrolls_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("small phone, five") << QSize(360, 640) << 5 << true;
    QTest::newRow("small phone, three") << QSize(360, 640) << 3 << false;
    QTest::newRow("phone, twelve") << QSize(432, 936) << 12 << true;
    QTest::newRow("small landscape, six") << QSize(640, 360) << 6 << true;
}

void TestPlayerScreen::longListShowsThatItScrolls()
{
    QFETCH(QSize, window);
    QFETCH(int, players);
    QFETCH(bool, scrolls);
    PlayersScreen::Setup setup;
    QList<PlayerPtr> list;
    for (int i = 0; i < players; ++i)
        list << player(QStringLiteral("P%1").arg(i + 1), "M");
    setup.savedPlayers = list;
    setup.options.windowSize = window;
    PlayersScreen s(setup);
    s.h.step(0.2);
    s.h.screenshot(QStringLiteral("Player_New-%1-players-%2x%3.png").arg(players).arg(window.width()).arg(window.height()));
    auto *view = s.listView();
    const QRectF viewport = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    int whole = 0, cut = 0;
    for (int i = 0; i < players; ++i) {
        auto *row = s.rowItem(QStringLiteral("P%1").arg(i + 1));
        QVERIFY(row);
        const QRectF r = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const double shown = r.intersected(viewport).height() / r.height();
        if (shown > 0.99)
            ++whole;
        else if (shown > 0.2)
            ++cut;
        // A row partly shown is cut well inside it: neither a sliver nor nearly all.
        QVERIFY2(shown < 0.01 || shown > 0.99 || (shown > 0.2 && shown < 0.8), qPrintable(QString::number(shown)));
    }
    QCOMPARE(cut, scrolls ? 1 : 0);
    QCOMPARE(whole < players, scrolls);
    QVERIFY(whole >= 1);
}

// On a tablet or a landscape window the rows and buttons stop at a readable
// width (they stretched to the window's before) and the content stands in
// the middle: the column on tall windows, the header column and the list
// beside it on wide ones, the list level with the header.
void TestPlayerScreen::contentHasAReadableWidth_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("phone") << QSize(432, 936);
    QTest::newRow("tablet") << QSize(768, 1000);
    QTest::newRow("landscape") << QSize(1024, 768);
    QTest::newRow("large landscape") << QSize(1920, 1200);
}

void TestPlayerScreen::contentHasAReadableWidth()
{
    QFETCH(QSize, window);
    PlayersScreen::Setup setup;
    setup.savedPlayers = QList<PlayerPtr>{player("Ann"), player("Bob", "M"), player("Cy")};
    setup.options.windowSize = window;
    setup.options.device = window.width() > 600 ? DeviceInfo::tablet() : DeviceInfo::phone();
    PlayersScreen s(setup);
    s.h.step(0.2);
    s.h.screenshot(QStringLiteral("Player_New-readable-%1x%2.png").arg(window.width()).arg(window.height()));
    auto rect = [](const QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    const QRectF row = rect(s.rowItem("Ann"));
    const QRectF play = rect(s.h.find("Play"));
    const QRectF add = rect(s.h.find("Add player"));
    QVERIFY2(row.width() <= 640 && play.width() <= 640, qPrintable(QStringLiteral("%1, %2").arg(row.width()).arg(play.width())));
    const double middle = window.width() / 2.0;
    if (window.width() < window.height()) {
        for (const QRectF &r : {row, play})
            QVERIFY2(qAbs(r.center().x() - middle) <= 1, qPrintable(QString::number(r.center().x())));
        QVERIFY(qAbs(add.left() - row.left()) <= 1);
    } else {
        // The buttons on the left, the list on the right, the two in the middle.
        QVERIFY(play.right() < row.left());
        QVERIFY2(qAbs(play.left() - (window.width() - row.right())) <= 1,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(play.left()).arg(window.width() - row.right())));
        auto *view = s.listView();
        QVERIFY2(qAbs(rect(view).center().y() - window.height() / 2.0) <= 2, qPrintable(QString::number(rect(view).center().y())));
    }
}

void TestPlayerScreen::flagOfCurrentLanguage_data()
{
    everyLanguage();
}

void TestPlayerScreen::flagOfCurrentLanguage()
{
    QFETCH(QString, language);
    PlayersScreen::Setup setup;
    setup.options.language = language;
    PlayersScreen s(setup);
    auto *flag = s.h.find(s.h.platform().localisation().term("Player/language"));
    QVERIFY(flag);
    QCOMPARE(flag->property("iconSource").toUrl(), QUrl("qrc:/resources/Flags/" + language + ".svg"));
}

void TestPlayerScreen::sideButtons()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann")}});
    auto &browsers = s.h.platform().browsers();
    QVERIFY(s.h.press("Contact us"));
    QCOMPARE(browsers.opened().size(), 1);
    QVERIFY(browsers.opened().last().inApp);
    QVERIFY(browsers.opened().last().url.toString().contains("/support/new_ticket/"));
    QVERIFY(s.h.press("Rate the app"));
    QCOMPARE(browsers.opened().size(), 2);
    QVERIFY(!browsers.opened().last().inApp);
    QCOMPARE(browsers.opened().last().url.toString(), s.h.platform().settings().storeUrl());
    QCOMPARE(s.h.platform().preferences().getInt(ShellKeys::RateClicked), 1);

    // The own-question editor opens over the list; the list stays as it was.
    QVERIFY(s.h.press("Own questions"));
    QVERIFY(s.h.runUntil([&] { return s.h.find("Close own questions") != nullptr; }, 10.0));
    const auto offered = layoutcheck::exposed(s.h.window());
    QVERIFY(std::none_of(offered.begin(), offered.end(), [](const layoutcheck::Node &n) { return n.name == "Add player"; }));
    QCOMPARE(s.h.screenName(), QString("Player_New"));
    QCOMPARE(s.savedNames(), QStringList{"Ann"});
}

void TestPlayerScreen::inGameCanvas()
{
    PlayersScreen::Setup setup;
    setup.savedPlayers = QList<PlayerPtr>{player("Ann", "W"), player("Bob", "M"), player("Cy", "W")};
    setup.open = false;
    PlayersScreen s(setup);
    QVERIFY(s.h.open("Gameplay"));
    auto *m = s.screen();
    QVERIFY(m);
    // The canvas waits hidden in the game; its start-up loaded the list.
    QCOMPARE(m->thisCanvas->opacity(), 0.0);
    QCOMPARE(s.h.platform().preferences().getInt(PlayersKeys::SceneOpened), 1);
    QCOMPARE(s.rows().size(), 3);
    QVERIFY(!s.h.find("Play"));

    m->OpenInGame();
    m->ShowCanvas();
    s.h.step(0.12);
    QCOMPARE(m->thisCanvas->opacity(), 1.0);
    QCOMPARE(s.rows().size(), 3);
    QVERIFY(!s.h.find("Own questions"));
    QVERIFY(!s.h.find("Language"));

    QVERIFY(s.h.press("Delete Bob"));
    QVERIFY(s.h.press("Delete Cy"));
    s.h.step(0.12);
    QVERIFY(s.h.press("Play"));
    s.h.step(0.12);
    // One player left: the canvas stays open with the warning.
    QCOMPARE(m->thisCanvas->opacity(), 1.0);
    QVERIFY(s.h.find(s.h.platform().localisation().term("Player/not enough player", 1)));
    QVERIFY(s.h.press("Got it"));

    QVERIFY(s.h.press("Add player"));
    QVERIFY(s.h.type("Name of new player", "Dee"));
    QVERIFY(s.h.press("Gender of Dee: not chosen"));
    QVERIFY(s.h.press("Play"));
    s.h.step(0.12);
    QCOMPARE(s.h.screenName(), QString("Gameplay"));
    QCOMPARE(m->thisCanvas->opacity(), 0.0);
    QVERIFY(!m->thisCanvas->interactive());
    QCOMPARE(s.savedNames(), (QStringList{"Ann", "Dee"}));

    // Opening it again rebuilds the rows from the list in memory and clears
    // the hidden rows of deleted players.
    m->OpenInGame();
    m->ShowCanvas();
    s.h.step(0.12);
    QCOMPARE(s.rows().size(), 2);
    QCOMPARE(m->rows()->size(), 2);
    QCOMPARE(s.h.findAll("Delete Ann").size(), 1);
    QCOMPARE(s.h.findAll("Delete Dee").size(), 1);
}

// The .moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
VELMO_TEST_MAIN(TestPlayerScreen)
#include "tst_playerscreen.moc"
