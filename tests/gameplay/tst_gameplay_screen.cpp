// The real "Gameplay" screen on the offscreen platform with the virtual clock:
// turns, the strip, the counts, the rate dare, names shown as typed, the
// layout of the strip and the cases that must not hang.
#include "ContentPanelManager.h"
#include "Countdown.h"
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "LevelElementInGame.h"
#include "LevelPanelInGameManager.h"
#include "PlayerScreenManager.h"
#include "LayoutCheck.h"
#include "ShellKeys.h"
#include "Ui.h"
#include "ZibPanelManager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace fixture;

// Plays the real game screen by pressing controls by their accessible names and then compares what
// the screen, GameData and the preferences hold. A typical test calls startHarness(), puts
// categories and players into GameData, calls openGame() and then moves time on with h->step().
// That order matters: startHarness() resets GameData, so data set before it is lost, and the
// screen needs its players and categories in place when it opens. The small helpers reach the
// panels through the running GameplayManager, so they need an open game screen. cleanup() drops
// the harness and the shared data after every test row.
class TestGameplayScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    // zib() and content() dereference this pointer unchecked, so they may be called only once
    // openGame() has found an instance.
    GameplayManager *game() const { return GameplayManager::Instance.data(); }
    ZibPanelManager *zib() const { return game()->zibPanelManager; }
    ContentPanelManager *content() const { return game()->contentPanelManager; }

    // The fixed default seed makes the game's draws repeat from run to run, which tests depending
    // on the drawn category rely on.
    void startHarness(const QString &language = QStringLiteral("English"), quint32 seed = 7)
    {
        GameHarness::Options o;
        o.language = language;
        o.seed = seed;
        // The harness has to exist before installAvatars(), which loads its pictures through
        // Platform::current().
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        installAvatars();
    }
    // Opens the game screen and lets the first turn's choice panel settle
    // (its fade and the delayed mark of the strip).
    void openGame()
    {
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        h->step(0.3);
        QVERIFY(game());
        QCOMPARE(h->screenName(), QStringLiteral("Gameplay"));
    }
    // Avatar indexes 0 to 2 are looked up in the table that startHarness() installs; without that
    // table player() leaves the avatar unset. Cy has an empty gender on purpose of variety in the
    // data, so code paths for a player without one are met too.
    static QList<PlayerPtr> threePlayers()
    {
        return {player("Ann", "W", 0), player("Bob", "M", 1), player("Cy", "", 2)};
    }
    // One category holding only `challenges`, selected alone.
    static CategoryPtr only(QList<ChalengePtr> challenges)
    {
        auto cat = category(1, 1, "Warm-up", "4FC3F7", std::move(challenges));
        // The levels and the selection share this one Category object, and so does the caller. A
        // test can therefore replace cat->challenges during a game and the next draw sees the new
        // list, as quickTurnKeepsCountsOfItsOwn() does.
        setCategories({cat}, {cat});
        return cat;
    }
    // Both halves are needed: the result is false when the two panels take input together as well
    // as when neither does.
    bool choosing() const { return zib()->thisGroup->interactive() && !content()->thisGroup->interactive(); }

    // Plays one whole turn: the choice, then the control that closes the challenge. On return the
    // next turn is up, so GameData::CurrentPlayer() read afterwards is the player who follows, not
    // the one who just played.
    void playTurn(const QString &choice, const QString &close = QStringLiteral("Done"))
    {
        QVERIFY2(h->press(choice), qPrintable(choice));
        h->step(0.2);
        QVERIFY(content()->thisGroup->interactive());
        QVERIFY2(h->press(close), qPrintable(close));
        h->step(0.2);
    }

    // Every text the screen shows, with the contrast it reaches against what
    // is drawn behind it: the pixels just inside the corners of its box
    // (rotation included), of which the second worst counts, so that one
    // corner touched by a glyph does not decide. A text is large (3:1 is
    // enough) when even its smallest fitted size is 24 px, or 18.7 px bold.
    struct TextContrast {
        QString text;
        // As a number to one, so 1.0 means text and background cannot be told apart and 21.0 is
        // black on white.
        double ratio;
        // 3.0 for large text and 4.5 for the rest.
        double needed;
    };
    // Scene positions are used directly as pixel positions, so the image has to be a grab of this
    // window in its present state. If something moves between the screenshot and this call, the
    // wrong pixels are measured.
    QList<TextContrast> textContrasts(const QImage &image) const
    {
        QList<TextContrast> out;
        // A std::function is used because the lambda calls itself. An item that is not shown ends
        // the walk for everything below it as well.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!GameHarness::shown(item))
                return;
            const QString text = item->property("text").toString();
            // The size limit keeps the four sample points apart: they lie 1.5 px inside the edges,
            // so a box much smaller than this would have them meet or cross over.
            if (item->inherits("QQuickText") && !text.trimmed().isEmpty() && item->width() > 4 && item->height() > 4) {
                // In Qt Quick an item's opacity property does not include that of its parents, so
                // the factors are multiplied up to the root. A text of opacity 1.0 in a tile whose
                // group stands at 0.75 is thus measured at 0.75, the way it is drawn.
                double opacity = 1.0;
                for (QQuickItem *i = item; i; i = i->parentItem())
                    opacity *= i->opacity();
                QColor fg = item->property("color").value<QColor>();
                fg.setAlphaF(fg.alphaF() * opacity);
                const QFont font = item->property("font").value<QFont>();
                const bool fits = item->property("fontSizeMode").toInt() != 0;
                // With fitting on, the text may shrink to minimumPixelSize, so the strictest case
                // is judged. A 40 px font that may shrink to 20 px counts as 20: not large when
                // regular, large when bold. The minimum also covers a font that is already smaller
                // than its limit.
                const int size = fits ? std::min(font.pixelSize(), item->property("minimumPixelSize").toInt())
                                      : font.pixelSize();
                // The size is a whole number here, so in effect bold text is large from 19 px on.
                const bool large = size >= 24 || (font.bold() && size >= 18.66);
                QList<double> ratios;
                const double w = item->width(), hgt = item->height();
                for (const QPointF corner : {QPointF(1.5, 1.5), QPointF(w - 1.5, 1.5), QPointF(1.5, hgt - 1.5),
                                             QPointF(w - 1.5, hgt - 1.5)}) {
                    // Mapping each corner on its own keeps the samples inside the box of a tilted
                    // text; the corners of an upright bounding box would fall outside it.
                    const QPoint at = item->mapToScene(corner).toPoint();
                    // A strip tile scrolled partly out of the window has corners with no pixel in
                    // the image.
                    if (!image.rect().contains(at))
                        continue;
                    ratios << layoutcheck::contrast(fg, image.pixelColor(at));
                }
                std::sort(ratios.begin(), ratios.end());
                // Sorted upwards, index 1 is the second worst: corners at 1.2, 5.0, 5.1 and 5.1
                // give 5.0. A text with fewer than two corners in the image is left out of the
                // result.
                if (ratios.size() >= 2)
                    out.append({text, ratios.at(1), large ? 3.0 : 4.5});
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(h->window()->contentItem());
        return out;
    }

    // The colour codes of every shipped content document.
    static QStringList shippedColours()
    {
        // Reads the files directly instead of through shippedContent(), as the data function calls
        // this before a harness exists. A document that cannot be opened is passed over, so the
        // list may come back empty.
        QStringList codes;
        for (const QString language : {"English", "French", "Italian", "Spanish", "German"}) {
            QFile f(QStringLiteral(VELMO_SHIPPED_CONTENT "/%1.json").arg(language));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonArray categories = QJsonDocument::fromJson(f.readAll()).array();
            for (const QJsonValue &cat : categories) {
                // Upper case makes codes that differ only in letter case count as one, which
                // avoids running the same colour twice.
                const QString code = cat.toObject().value(QStringLiteral("color_code")).toString().toUpper();
                if (!code.isEmpty() && !codes.contains(code))
                    codes << code;
            }
        }
        return codes;
    }

private slots:
    void cleanup()
    {
        // The screen goes first, while the data it works on is still in place. QtTest calls this
        // after a failed row too, so one failure does not leave players or categories behind for
        // the next row.
        h.reset();
        GameData::resetForTests();
    }

    void screenshotsOfBothPanels()
    {
        startHarness();
        const auto levels = shippedContent();
        // The indexes need at least six shipped categories. The whole content stays in the levels
        // while four categories are selected, which is enough to make the strip scroll.
        setCategories(*levels, {levels->at(0), levels->at(1), levels->at(5), levels->at(3)});
        setPlayers(threePlayers());
        openGame();
        h->screenshot(QStringLiteral("Gameplay-screen-choice.png"));
        QVERIFY(h->press(QStringLiteral("Truth")));
        // The counts finish 1.8 s after the choice (0.3 s delay and 1.5 s run), so the picture
        // shows their end values.
        h->step(2.0);
        h->screenshot(QStringLiteral("Gameplay-screen-challenge.png"));
    }

    // What the panels show is bound: every property the layout binds
    // changes with its change signal, or the screen would go stale.
    void boundValuesNotify_data()
    {
        // The component picks the object to look at, the action is a key into the action table of
        // the test, and the last three columns give the property, its value after the action and
        // the exact signal that must announce it.
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QByteArray>("signal");
        // The same colour as the code "FF7043" that the test gives to Party.
        const QColor party(0xFF, 0x70, 0x43);
        // Bob has avatar 1, which is Bear in the fixture's table, and he is up after Ann's turn.
        const QString bear = QStringLiteral("qrc:/resources/Avatars/Bear.svg");
        QTest::newRow("choice: next player's name") << "zib" << "next turn" << QByteArray("playerName") << QVariant("Bob") << QByteArray("playerChanged");
        QTest::newRow("choice: next player's avatar") << "zib" << "next turn" << QByteArray("avatarSource") << QVariant(QUrl(bear)) << QByteArray("playerChanged");
        QTest::newRow("choice: tapped category's colour") << "zib" << "tap Party" << QByteArray("backgroundColor") << QVariant(party) << QByteArray("backgroundChanged");
        QTest::newRow("challenge: text with names") << "content" << "choose truth" << QByteArray("challengeText") << QVariant("Ann asks Bob") << QByteArray("challengeChanged");
        QTest::newRow("challenge: kind") << "content" << "choose truth" << QByteArray("kindLabel") << QVariant("Truth") << QByteArray("challengeChanged");
        QTest::newRow("challenge: player's name") << "content" << "choose truth" << QByteArray("playerName") << QVariant("Ann") << QByteArray("playerChanged");
        QTest::newRow("challenge: like count") << "content" << "choose truth" << QByteArray("likeCount") << QVariant("500") << QByteArray("countsChanged");
        QTest::newRow("challenge: dislike count") << "content" << "choose truth" << QByteArray("dislikeCount") << QVariant("300") << QByteArray("countsChanged");
        QTest::newRow("challenge: tapped category's colour") << "content" << "tap Party" << QByteArray("backgroundColor") << QVariant(party) << QByteArray("backgroundChanged");
        QTest::newRow("challenge: rate dare") << "content" << "choose the rate dare" << QByteArray("rateDareShown") << QVariant(true) << QByteArray("challengeChanged");
        QTest::newRow("game: buttons hide while a challenge shows") << "game" << "choose truth" << QByteArray("rateAndAddPlayerShown") << QVariant(false) << QByteArray("rateAndAddPlayerShownChanged");
        QTest::newRow("game: and come back with the next turn") << "game" << "next turn" << QByteArray("rateAndAddPlayerShown") << QVariant(true) << QByteArray("rateAndAddPlayerShownChanged");
        QTest::newRow("game: tapped category's name") << "game" << "tap Party" << QByteArray("currentCategoryName") << QVariant("Party") << QByteArray("turnChanged");
        QTest::newRow("tile: marked") << "Party tile" << "tap Party" << QByteArray("isCurrentCat") << QVariant(true) << QByteArray("isCurrentCatChanged");
        QTest::newRow("tile: spoken as current") << "Party tile" << "tap Party" << QByteArray("accessibleName") << QVariant("Category Party, current") << QByteArray("accessibleNameChanged");
        QTest::newRow("tile: opaque") << "Party tile" << "tap Party" << QByteArray("tileOpacity") << QVariant(1.0) << QByteArray("transparencyChanged");
        QTest::newRow("tile: glowing") << "Party tile" << "tap Party" << QByteArray("glowOn") << QVariant(true) << QByteArray("transparencyChanged");
        QTest::newRow("tile: the other one veiled") << "Warm-up tile" << "tap Party" << QByteArray("veilOpacity") << QVariant(1.0) << QByteArray("transparencyChanged");
    }
    // Checks the property through the meta-object, as a QML binding would see it: it exists, has a
    // notify signal with the expected name, and that signal really fires when the action changes
    // the value.
    void boundValuesNotify()
    {
        QFETCH(QString, component);
        QFETCH(QString, action);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QFETCH(QByteArray, signal);
        startHarness();
        // Both categories hold one truth and one dare, and the truths have the same text and
        // counts. The expected values therefore hold whichever category the opening draw picks.
        // The counts 5 and 3 are shown as 500 and 300.
        auto warmUp = category(1, 1, "Warm-up", "4FC3F7", {challenge(1, true, "{Player1} asks {Player2}", false, {}, {}, 5, 3), challenge(2, false)});
        auto party = category(2, 2, "Party", "FF7043", {challenge(3, true, "{Player1} asks {Player2}", false, {}, {}, 5, 3), challenge(4, false)});
        setCategories({warmUp, party}, {warmUp, party});
        // With two players the second one is fixed, so the text must read "Ann asks Bob" in the
        // first turn.
        setPlayers({player("Ann", "W", 0), player("Bob", "M", 1)});
        if (action == QLatin1String("choose the rate dare"))
            h->platform().preferences().setInt(GameplayKeys::ShowRateDare, 1);
        openGame();
        // Party must be a change: the turn starts on Warm-up.
        if (game()->currentCat == party) {
            QVERIFY(h->press(QStringLiteral("Category Warm-up")));
            h->step(0.2);
        }
        // The next challenge raises the total to rateUsAt, so one press reaches the rate dare
        // without ten turns being played first.
        if (action == QLatin1String("choose the rate dare"))
            GameData::setTotalQuestion(game()->rateUsAt - 1);

        // Tile components are named after their category, for example "Party tile". A name that
        // matches nothing leaves the target null, and the check below stops the row.
        QObject *target = nullptr;
        if (component == QLatin1String("zib"))
            target = zib();
        else if (component == QLatin1String("content"))
            target = content();
        else if (component == QLatin1String("game"))
            target = game();
        else
            for (const auto &tile : std::as_const(zib()->levelElementList))
                if (component == tile->categoryName() + QStringLiteral(" tile"))
                    target = tile;
        QVERIFY(target);
        const QMetaObject *meta = target->metaObject();
        // For an unknown name indexOfProperty() gives -1 and property() then returns an invalid
        // QMetaProperty, so a misspelt or renamed property is reported by isValid().
        const QMetaProperty prop = meta->property(meta->indexOfProperty(property.constData()));
        QVERIFY2(prop.isValid(), property.constData());
        QVERIFY2(prop.hasNotifySignal(), property.constData());
        QCOMPARE(prop.notifySignal().name(), signal);
        // The spy starts only now, after the opening and the possible change to Warm-up, so
        // signals from that preparation are not counted for the action.
        QSignalSpy spy(target, prop.notifySignal());

        // The waits differ by need: a truth gets 2.0 s because the count rows expect the end
        // values, while the others only need the panel to change. A row with an action that is not
        // listed here makes at() throw.
        const std::map<QString, std::function<void()>> actions{
            {QStringLiteral("next turn"), [&] { playTurn(QStringLiteral("Truth")); }},
            {QStringLiteral("choose truth"), [&] { QVERIFY(h->press(QStringLiteral("Truth"))); h->step(2.0); }},
            {QStringLiteral("choose the rate dare"), [&] { QVERIFY(h->press(QStringLiteral("Dare"))); h->step(0.2); }},
            {QStringLiteral("tap Party"), [&] { QVERIFY(h->press(QStringLiteral("Category Party"))); h->step(0.2); }},
        };
        actions.at(action)();
        // At least one signal is asked for, not exactly one, since a running count may notify many
        // times on its way to the end value.
        QVERIFY2(spy.count() > 0, signal.constData());
        QCOMPARE(prop.read(target), expected);
    }

    // Every text of both panels reads on every shipped category colour: the
    // turn's category takes each colour in turn, and the strip shows all of
    // them (its dimmed tiles included).
    void textsReadOnEveryCategoryColour_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("panel");  // "choice", "challenge" or "timed dare" (its countdown running)
        const QStringList codes = shippedColours();
        // Three rows for every colour, named for example "FF7043 timed dare".
        for (const QString &code : codes)
            for (const char *panel : {"choice", "challenge", "timed dare"})
                QTest::addRow("%s %s", qPrintable(code), panel) << code << QString::fromLatin1(panel);
        // The empty colour makes the test fail at its first check, so missing content shows up as
        // a failure and not as a test without rows.
        if (codes.isEmpty())
            QTest::newRow("no shipped colour") << QString() << QStringLiteral("choice");
    }
    void textsReadOnEveryCategoryColour()
    {
        QFETCH(QString, colour);
        QFETCH(QString, panel);
        QVERIFY2(!colour.isEmpty(), "no shipped content document was read");
        startHarness();
        const auto levels = shippedContent();
        QVERIFY(levels->size() >= 2);
        // A reference to the shared category, so the new colour is seen by the strip and the
        // panels alike. Both fields are set because color is worked out from color_code when the
        // content is loaded and does not follow later changes of the code.
        auto &cat = (*levels)[0];
        cat->color_code = colour;
        cat->color = Special::GetColorFromString(colour);
        if (panel == QLatin1String("timed dare")) {
            auto dare = fixture::challenge(900, false, "Hold a plank for 45 seconds");
            dare->timer = 45;
            // As the category's only challenge, this dare is certain to be the one drawn by the
            // press on "Dare" below.
            cat->challenges = {dare};
        }
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        // Tiles follow the order of the selection, so the first belongs to the recoloured
        // category. The tap runs its button directly, since the strip may have been scrolled to
        // another tile when the screen opened.
        LevelElementInGame *tile = zib()->levelElementList.first();
        ui::invokeClick(tile->btnArea);
        QCOMPARE(game()->currentCat, cat);
        h->step(0.3);
        if (panel == QLatin1String("challenge")) {
            QVERIFY(h->press(QStringLiteral("Truth")));
            // Longer than the 1.8 s that the counts take, so their final texts are measured.
            h->step(2.5);
        } else if (panel == QLatin1String("timed dare")) {
            QVERIFY(h->press(QStringLiteral("Dare")));
            h->step(0.3);
            QVERIFY(h->press(QStringLiteral("Start the countdown")));
            // After 2.5 s of 45 the countdown has 42.5 s left, shown rounded up as 0:43, which is
            // checked further down.
            h->step(2.5);
            QVERIFY(h->find(QStringLiteral("Pause the countdown")));
        }
        // Every row gets a picture of its own, with spaces made into dashes: "timed dare" ends as
        // "timed-dare.png".
        const QString name = QStringLiteral("Gameplay-contrast-%1-%2.png").arg(colour, QString(panel).replace(' ', '-'));
        const QImage image = h->screenshot(name);
        QVERIFY(!image.isNull());
        const auto texts = textContrasts(image);
        // Guards against a walk that finds little or nothing, which would leave the list of
        // failures empty and let the row pass.
        QVERIFY(texts.size() >= 5);
        QStringList low;
        // Starts at the highest contrast there is. Each text is then rated by its ratio over its
        // need, so a value below 1 is a failure: 3.6 against a need of 4.5 gives 0.80.
        double least = 21.0;
        for (const auto &t : texts) {
            least = std::min(least, t.ratio / t.needed);
            if (t.ratio < t.needed)
                low << QStringLiteral("\"%1\" %2:1 (needs %3)").arg(t.text).arg(t.ratio, 0, 'f', 2).arg(t.needed);
        }
        if (panel == QLatin1String("timed dare")) {
            // The countdown's own texts were among those measured.
            QStringList shown;
            for (const auto &t : texts)
                shown << t.text;
            QVERIFY2(shown.contains(QStringLiteral("0:43")) && shown.contains(QStringLiteral("Pause")), qPrintable(shown.join(" | ")));
        }
        qInfo().noquote() << colour << panel << "texts:" << texts.size()
                          << "least ratio over its need:" << QString::number(least, 'f', 2);
        // Failures are gathered first and reported together, so one run names every text that is
        // too faint on this colour.
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));
    }

    // A dare with a time counts it down on the virtual clock once started,
    // holds while paused, ends once with the time's-up sign, and stops with
    // the turn (Done, the next turn, leaving the screen). Each row is a
    // script of presses ("press NAME") and waits ("wait SECONDS") on a 45 s
    // dare; the expected state is what the panel shows at its end.
    void countdown_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("state");  // Countdown::State key
        QTest::addColumn<int>("remaining");
        QTest::addColumn<QString>("shownTime");
        QTest::addColumn<QString>("control");  // the start/pause/resume control's name, "" when none
        QTest::addColumn<int>("finishes");
        const QString start = "press Start the countdown", pause = "press Pause the countdown",
                      resume = "press Resume the countdown";
        QTest::newRow("waits for the tap") << QStringList{"wait 5"} << "Ready" << 45 << "0:45" << "Start the countdown" << 0;
        // 10.5 s of 45 leave 34.5, and the remaining seconds are rounded up to 35.
        QTest::newRow("counts once started") << QStringList{start, "wait 10.5"} << "Running" << 35 << "0:35" << "Pause the countdown" << 0;
        QTest::newRow("rounds the last second up") << QStringList{start, "wait 44.9"} << "Running" << 1 << "0:01" << "Pause the countdown" << 0;
        // The 60 s after the pause do not count: 45 - 10 leaves 35.
        QTest::newRow("holds while paused") << QStringList{start, "wait 10", pause, "wait 60"} << "Paused" << 35 << "0:35" << "Resume the countdown" << 0;
        // Only the running stretches add up: 10 + 5.5 = 15.5 s leaves 29.5, shown as 30.
        QTest::newRow("goes on when resumed") << QStringList{start, "wait 10", pause, "wait 60", resume, "wait 5.5"} << "Running" << 30 << "0:30" << "Pause the countdown" << 0;
        QTest::newRow("ends at zero") << QStringList{start, "wait 45.1"} << "Over" << 0 << "Time's up!" << "" << 1;
        // 20 + 25.1 = 45.1 s of running pass the end, and the further 60 s must not report a
        // second finish.
        QTest::newRow("ends once, after a pause") << QStringList{start, "wait 20", pause, "wait 5", resume, "wait 25.1", "wait 60"} << "Over" << 0 << "Time's up!" << "" << 1;
        // For "Off" the test returns before it reads the remaining seconds, so the 45 in this row
        // is not compared. The same goes for the 0 in the "Gone" row.
        QTest::newRow("Done stops it") << QStringList{start, "wait 5", "press Done", "wait 60"} << "Off" << 45 << "" << "" << 0;
        // Done hands the turn to the next player, whose dare is the same one, as the category
        // holds no other. It must show the full 45 s and wait for a tap again.
        QTest::newRow("the next timed dare starts afresh") << QStringList{start, "wait 30", "press Done", "wait 0.3", "press Dare", "wait 60"} << "Ready" << 45 << "0:45" << "Start the countdown" << 0;
        // "Gone" is not a key of Countdown::State but this table's word for a countdown that was
        // destroyed with its screen.
        QTest::newRow("leaving the screen ends it") << QStringList{start, "wait 5", "press Back to categories", "wait 60"} << "Gone" << 0 << "" << "" << 0;
    }
    void countdown()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, state);
        QFETCH(int, remaining);
        QFETCH(QString, shownTime);
        QFETCH(QString, control);
        QFETCH(int, finishes);
        startHarness();
        auto plank = challenge(21, false, "Hold a plank for 45 seconds");
        plank->timer = 45;
        // The single dare is drawn again in every turn, which the script with a second "press
        // Dare" needs.
        only({plank});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        // A QPointer turns null when its object is destroyed. The "Gone" row depends on that, as a
        // plain pointer could not be tested after the screen is left.
        QPointer<Countdown> countdown = content()->countdown();
        // Created before the script runs so that no finish is missed.
        QSignalSpy finished(content(), &ContentPanelManager::countdownFinished);
        for (const QString &line : std::as_const(script)) {
            // Everything after the first space: "press Start the countdown" gives "Start the
            // countdown", and "wait 10.5" gives "10.5", later read as seconds.
            const QString arg = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("press ")))
                QVERIFY2(h->press(arg), qPrintable(line));
            else
                h->step(arg.toDouble());
        }
        QCOMPARE(finished.count(), finishes);
        // Handled before anything else reads the countdown, which no longer exists in this case.
        if (state == QLatin1String("Gone")) {
            QCOMPARE(h->screenName(), QStringLiteral("Level"));
            QVERIFY(!countdown);  // went with its panel, and its ticks with it
            QVERIFY(!h->platform().clock().hasPending());
            return;
        }
        // The state is compared by its key name, so a failure prints a word such as "Paused" and
        // not a number.
        const auto key = QMetaEnum::fromType<Countdown::State>().valueToKey(int(countdown->state()));
        QCOMPARE(QString::fromLatin1(key), state);
        // Only a running countdown (or its pulse) wakes the clock: at rest
        // the screen costs nothing.
        const auto atRest = [&] { return !h->platform().clock().hasPending(); };
        // With the countdown off, the card has no time or control left to compare.
        if (state == QLatin1String("Off")) {
            QVERIFY(atRest());
            return;
        }
        QCOMPARE(countdown->remaining(), remaining);
        // What the card shows and says.
        QQuickItem *time = h->find(countdown->spokenText());
        QVERIFY2(time && GameHarness::shown(time), qPrintable(countdown->spokenText()));
        QCOMPARE(time->property("text").toString(), shownTime);
        // The spoken text is a sentence while the visible one is a clock: 35 gives "35 seconds
        // left" beside "0:35", and 1 gives "1 second left" without the s.
        if (state != QLatin1String("Over"))
            QCOMPARE(countdown->spokenText(), QStringLiteral("%1 second%2 left").arg(remaining).arg(remaining == 1 ? "" : "s"));
        // Exactly the control named in the row may be shown. An empty name matches none of the
        // three, so for that row all of them must be missing or hidden.
        for (const QString name : {"Start the countdown", "Pause the countdown", "Resume the countdown"}) {
            QQuickItem *button = h->find(name);
            QCOMPARE(button && GameHarness::shown(button), name == control);
        }
        if (state == QLatin1String("Over")) {
            // The sign pulses and then rests at its own size, with no tween left behind.
            h->step(Countdown::PulseCount * Countdown::PulseSeconds);
            QCOMPARE(countdown->pulse(), 1.0);
            QCOMPARE(h->platform().tweens().activeCount(), 0);
        }
        QCOMPARE(atRest(), state != QLatin1String("Running"));
    }

    // The time's-up sign pulses a few beats after the end, then rests.
    void countdownPulsesAtTheEnd()
    {
        startHarness();
        auto dare = challenge(22, false, "Sing for 10 seconds");
        dare->timer = 10;
        only({dare});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Start the countdown")));
        // Stops half a pulse after the end, inside the first beat, where the sign is clearly
        // enlarged. Waiting exactly 10 s would catch it at its own size.
        h->step(10.0 + Countdown::PulseSeconds / 2);
        QCOMPARE(content()->countdown()->state(), Countdown::State::Over);
        QVERIFY(content()->countdown()->pulse() > 1.1);
        QVERIFY(content()->countdown()->pulse() <= Countdown::PulsePeak);
        h->screenshot(QStringLiteral("Gameplay-screen-time-up.png"));
        // A full set of pulses on top of the half already played, so the pulsing is certainly
        // over.
        h->step(Countdown::PulseCount * Countdown::PulseSeconds);
        QCOMPARE(content()->countdown()->pulse(), 1.0);
    }

    // A challenge without a time (or with a nonsense one) shows no countdown
    // and its card looks as it always did.
    void noCountdownWithoutTime_data()
    {
        QTest::addColumn<int>("timer");
        QTest::newRow("timer 0") << 0;
        QTest::newRow("negative timer") << -30;
    }
    void noCountdownWithoutTime()
    {
        QFETCH(int, timer);
        startHarness();
        auto dare = challenge(23, false, "Do your best robot dance");
        dare->timer = timer;
        only({dare});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        // Checked in two ways: the countdown object says it is not shown, and its start control
        // cannot be found on the screen.
        QVERIFY(!content()->countdown()->shown());
        QVERIFY(!h->find(QStringLiteral("Start the countdown")));
        QQuickItem *text = h->find(QStringLiteral("Do your best robot dance"));
        QVERIFY(text);
        // The text reaches down to the card's foot, as on a card without a countdown.
        QQuickItem *card = text->parentItem();
        // Position and height are relative to the card, the text's parent. The foot margin is 50
        // reference units, turned into window pixels by unit().
        QCOMPARE(text->y() + text->height(), card->height() - 50.0 * h->platform().metrics().unit());
    }

    // Players take turns in list order from the first; the second player is
    // never the current one (with two players always the other one).
    void turnOrder_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QStringList>("order");
        // Seven turns go through the list twice and begin a third round, so the step from the last
        // player back to the first is tested as well.
        QTest::newRow("three players") << 3 << QStringList{"Ann", "Bob", "Cy", "Ann", "Bob", "Cy", "Ann"};
        QTest::newRow("two players") << 2 << QStringList{"Ann", "Bob", "Ann", "Bob"};
    }
    void turnOrder()
    {
        QFETCH(int, players);
        QFETCH(QStringList, order);
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, {levels->at(0), levels->at(1)});
        // Takes the first two or all three of Ann, Bob and Cy.
        setPlayers(threePlayers().mid(0, players));
        openGame();

        QStringList seen;
        QSet<QString> seconds;
        for (int turn = 0; turn < order.size(); ++turn) {
            // Both players are read before a choice is pressed, so they must be settled as soon as
            // the turn begins.
            const auto current = GameData::CurrentPlayer();
            const auto second = GameData::SecondPlayer();
            QVERIFY(current && second);
            QVERIFY(second->strname != current->strname);
            if (players == 2)
                QCOMPARE(second->strname, current->strname == "Ann" ? QStringLiteral("Bob") : QStringLiteral("Ann"));
            seconds.insert(second->strname);
            QCOMPARE(zib()->playerName(), current->strname);
            QVERIFY(h->find(QStringLiteral("Turn of ") + current->strname));
            seen << current->strname;
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(0.2);
            // The challenge panel must name the same player as the choice panel did, so choosing
            // does not move the turn on.
            QCOMPARE(content()->playerName(), current->strname);
            QVERIFY(h->press(QStringLiteral("Done")));
            h->step(0.2);
        }
        QCOMPARE(seen, order);
        // With three players everybody must have been the second one at least once within the
        // seven turns, so the second cannot be stuck on one person.
        if (players == 3)
            QCOMPARE(seconds.size(), 3);
    }

    // A tap on a tile makes its category the turn's: the next challenge comes
    // from it, its tile is marked and the others dimmed.
    void stripTapChangesCategory()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, {levels->at(0), levels->at(1), levels->at(2)});
        setPlayers(threePlayers());
        openGame();

        const auto tiles = zib()->levelElementList;
        QCOMPARE(tiles.size(), 3);
        // From the start the mark has to sit on the tile of the turn's category and on no other.
        for (const auto &t : tiles)
            QCOMPARE(t->isCurrentCat(), t->Category == game()->currentCat);

        // Picks a category that is not the turn's, whichever one the opening draw took, so the tap
        // below is a real change.
        CategoryPtr other;
        for (const auto &t : tiles)
            if (t->Category != game()->currentCat)
                other = t->Category;
        QVERIFY(other);
        QVERIFY(h->press(QStringLiteral("Category ") + other->name));
        QCOMPARE(game()->currentCat, other);
        for (const auto &t : tiles) {
            const bool marked = t->Category == other;
            QCOMPARE(t->isCurrentCat(), marked);
            // Three things tell a marked tile from the rest: the group's opacity (1.0 against
            // 0.75), the grey veil (0.0 against 1.0) and the glow. They must change together, or a
            // tile would look half marked.
            QCOMPARE(t->thisGroup->opacity(), marked ? 1.0 : 0.75);
            QCOMPARE(t->grayBlock->opacity(), marked ? 0.0 : 1.0);
            QCOMPARE(t->glowOn(), marked);
        }
        QVERIFY(h->find(QStringLiteral("Category ") + other->name + QStringLiteral(", current")));
        QCOMPARE(zib()->backgroundColor(), other->color.toQColor());

        QVERIFY(h->press(QStringLiteral("Dare")));
        // Compares shared pointers, so this is the very challenge object of the tapped category
        // and not one with an equal text.
        QVERIFY(other->challenges.contains(game()->currentChallenge));
        QCOMPARE(content()->backgroundColor(), other->color.toQColor());
    }

    // The counts start at "0", run up after 0.3 s over 1.5 s and end at the
    // scaled values; a zero leaves both empty.
    void counts_data()
    {
        QTest::addColumn<int>("like");
        QTest::addColumn<int>("dislike");
        QTest::addColumn<QString>("likeText");
        QTest::addColumn<QString>("dislikeText");
        // Both counts of a row are scaled by the same factor: 5 and 3 by 100; 150 and 20 by 10,
        // where 1500 is written 1.5k; 1200 and 40 stay as they are, with 1200 written 1.2k.
        QTest::newRow("5 and 3") << 5 << 3 << "500" << "300";
        QTest::newRow("150 and 20") << 150 << 20 << "1.5k" << "200";
        QTest::newRow("1200 and 40") << 1200 << 40 << "1.2k" << "40";
        QTest::newRow("no likes") << 0 << 9 << "" << "";
        QTest::newRow("no dislikes") << 7 << 0 << "" << "";
    }
    void counts()
    {
        QFETCH(int, like);
        QFETCH(int, dislike);
        QFETCH(QString, likeText);
        QFETCH(QString, dislikeText);
        startHarness();
        only({challenge(11, true, "Tell us a secret", false, {}, {}, like, dislike)});
        setPlayers(threePlayers());
        openGame();

        QVERIFY(h->press(QStringLiteral("Truth")));
        // One zero is enough to leave both texts empty, as in the last two rows.
        const bool running = like != 0 && dislike != 0;
        // Still inside the 0.3 s delay, so a running count must read "0" and not have moved yet.
        h->step(0.25);
        QCOMPARE(content()->likeCount(), running ? QStringLiteral("0") : QString());
        QCOMPARE(content()->dislikeCount(), running ? QStringLiteral("0") : QString());
        // Brings the total to 1.05 s: the 0.3 s delay and half of the 1.5 s run.
        h->step(0.3 + 0.75 - 0.25);
        if (running)
            QVERIFY(content()->likeCount() != likeText);  // halfway
        // The total is now 1.85 s, just past the end at 1.8 s.
        h->step(0.8);
        QCOMPARE(content()->likeCount(), likeText);
        QCOMPARE(content()->dislikeCount(), dislikeText);
        // Like and dislike stay on offer even when their counts are empty.
        QVERIFY(GameHarness::shown(content()->likeBtn));
        QVERIFY(GameHarness::shown(content()->dislikeBtn));
        QVERIFY(!content()->rateDareShown());
        QVERIFY(!GameHarness::shown(content()->rateBtn));
    }

    // A quick turn's running counts never overwrite the next turn's empty ones.
    void quickTurnKeepsCountsOfItsOwn()
    {
        startHarness();
        const auto cat = only({challenge(1, true, "First", false, {}, {}, 5, 3)});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Truth")));
        // The run lasts from 0.3 s to 1.8 s after the choice, so at 0.8 s it is under way and the
        // turn is closed in the middle of it.
        h->step(0.8);  // the counts are running
        QVERIFY(!content()->likeCount().isEmpty());
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.2);
        // The game holds this same category object, so the next truth can only be the new one. Its
        // zero likes must leave both counts empty, which would show up any text written by the
        // first turn's run.
        cat->challenges = {challenge(2, true, "Second", false, {}, {}, 0, 4)};
        QVERIFY(h->press(QStringLiteral("Truth")));
        QCOMPARE(game()->currentChallenge->id, 2);
        // The first run had about 0.8 s left when the second turn began, so 2.0 s is long enough
        // for a leftover to appear.
        h->step(2.0);
        QCOMPARE(content()->likeCount(), QString());
        QCOMPARE(content()->dislikeCount(), QString());
    }

    // Every turn rebinds the panel's buttons: each keeps exactly one handler,
    // a like counts once per press and the next turn starts without waiting
    // for the (unreachable) content server.
    void handlersNeverBoundTwice()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, {levels->at(0), levels->at(4)});
        setPlayers(threePlayers());
        openGame();
        auto &prefs = h->platform().preferences();
        for (int turn = 1; turn <= 4; ++turn) {
            QVERIFY(h->press(turn % 2 ? QStringLiteral("Truth") : QStringLiteral("Dare")));
            h->step(0.2);
            const QString before = GameData::CurrentPlayer()->strname;
            QVERIFY(h->press(QStringLiteral("Like")));
            // One frame: the next turn is already up.
            QVERIFY(choosing());
            QVERIFY(GameData::CurrentPlayer()->strname != before);
            // The stored number of likes equals the number of turns so far. A handler bound again
            // in every turn would count 1, then 3, and miss this at the second turn.
            QCOMPARE(prefs.getInt(GameplayKeys::ChallengeLiked), turn);
            // Buttons of both panels and of the screen itself are checked in every turn, because a
            // second handler would only show after a rebinding.
            for (QObject *b : {content()->likeBtn.data(), content()->dislikeBtn.data(), content()->doneBtn.data(),
                               zib()->leftBtn.data(), zib()->rightBtn.data(), game()->backBtn.data(),
                               game()->addPlayerButton.data()})
                QCOMPARE(ui::clickHandlerCount(b), 1);
            // The rate button has no handler in an ordinary turn; its control belongs to the rate
            // dare.
            QCOMPARE(ui::clickHandlerCount(content()->rateBtn), 0);
            h->step(0.2);
        }
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.2);
        QVERIFY(h->press(QStringLiteral("Dislike")));
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeDislike), 1);
        // The dislike of the fifth turn must leave the four likes as they were.
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeLiked), 4);
    }

    // The rate and add-player buttons are offered while choosing only.
    void rateAndAddPlayerOnlyWhileChoosing()
    {
        startHarness();
        only(plainChallenges(0, 5, 5));
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->find(QStringLiteral("Rate the app")));
        QVERIFY(h->find(QStringLiteral("Add players")));
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QVERIFY(!h->find(QStringLiteral("Rate the app")));
        QVERIFY(!h->find(QStringLiteral("Add players")));
        // Unlike the two above, these controls stay within reach while a challenge shows.
        QVERIFY(h->find(QStringLiteral("Back to categories")));
        QVERIFY(h->find(QStringLiteral("Write your own questions")));
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.2);
        QVERIFY(h->press(QStringLiteral("Rate the app")));
        QCOMPARE(h->platform().browsers().opened().size(), 1);
        // Exactly one page was opened and it is the store address from the settings, so the press
        // neither failed nor ran twice.
        QCOMPARE(h->platform().browsers().opened().first().url.toString(), h->platform().settings().storeUrl());
        // The own-question editor is not built: the button only logs so.
        QVERIFY(h->press(QStringLiteral("Write your own questions")));
        QVERIFY(choosing());
    }

    // The 11th challenge, a dare with "showratedare" 1, is the rate dare: rate
    // control instead of like and dislike, the preference back to 0, and rate
    // opens the store page and starts the next turn.
    void rateDareOnTheEleventhDare()
    {
        startHarness();
        // More dares than the twelve this test plays.
        only(plainChallenges(0, 5, 30));
        setPlayers(threePlayers());
        h->platform().preferences().setInt(GameplayKeys::ShowRateDare, 1);
        openGame();
        // Ten ordinary dares come first; even with the preference at 1 none of them may turn into
        // the rate dare.
        for (int i = 1; i <= 10; ++i) {
            playTurn(QStringLiteral("Dare"));
            QVERIFY(!h->find(QStringLiteral("Rate Velmo now")));
        }
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.2);
        QCOMPARE(GameData::TotalQuestion(), 11);
        QCOMPARE(content()->challengeText(), game()->rateDareString);
        // Without this the comparison above would also pass with both texts empty.
        QVERIFY(!game()->rateDareString.isEmpty());
        QVERIFY(h->find(QStringLiteral("Rate Velmo now")));
        QVERIFY(!h->find(QStringLiteral("Like")));
        QVERIFY(!h->find(QStringLiteral("Dislike")));
        // The stored preference and the game's own flag are both cleared, so the rate dare does
        // not come back on the next turn or the next start.
        QCOMPARE(h->platform().preferences().getInt(GameplayKeys::ShowRateDare), 0);
        QVERIFY(!game()->showratedare);
        h->screenshot(QStringLiteral("Gameplay-screen-rate-dare.png"));

        const QString player = GameData::CurrentPlayer()->strname;
        QVERIFY(h->press(QStringLiteral("Rate Velmo now")));
        QCOMPARE(h->platform().browsers().opened().size(), 1);
        QCOMPARE(h->platform().preferences().getInt(ShellKeys::RateClicked), 1);
        QVERIFY(choosing());
        // Rating closes the turn just as Done does, so somebody else is up.
        QVERIFY(GameData::CurrentPlayer()->strname != player);
        h->step(0.2);

        // The next challenge is an ordinary one again, with like and dislike.
        playTurn(QStringLiteral("Dare"), QStringLiteral("Like"));
        QCOMPARE(GameData::TotalQuestion(), 12);
    }

    // Names and challenge texts show as typed: no markup is read from them.
    void namesAndTextsShowAsTyped()
    {
        startHarness();
        // The text carries an ampersand and tags of its own and uses the second name twice, so
        // both the names and the text around them are tested for markup.
        only({challenge(5, true, "{Player1} & {Player2}: <i>whisper</i> {Player2}")});
        setPlayers({player("<font size=99>", "W"), player("<b>Bo</b>", "M")});
        openGame();
        QCOMPARE(zib()->playerName(), QStringLiteral("<font size=99>"));
        QQuickItem *choiceName = h->find(QStringLiteral("Turn of <font size=99>"));
        QVERIFY(choiceName);
        // Qt Quick's default text format guesses rich text from the content, so the plain format
        // has to be set on the item for a name like this to show its brackets.
        QCOMPARE(choiceName->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        const QString shown = QStringLiteral("<font size=99> & <b>Bo</b>: <i>whisper</i> <b>Bo</b>");
        QCOMPARE(content()->challengeText(), shown);
        QQuickItem *text = h->find(shown);
        QVERIFY(text);
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        // On the challenge panel the name stands alone as the accessible name, without the "Turn
        // of" of the choice panel.
        QQuickItem *name = h->find(QStringLiteral("<font size=99>"));
        QVERIFY(name);
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
        // The long literal text still fits the card.
        QVERIFY(text->property("contentHeight").toDouble() <= text->height() + 1);
        h->screenshot(QStringLiteral("Gameplay-screen-literal-names.png"));
    }

    // Tints follow the language name, actions "Settings/server left", labels
    // "left zib" and "right zib".
    void choiceButtonsByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dareTintOnLeft");
        QTest::addColumn<QString>("leftLabel");
        // Opposite to dareTintOnLeft in all five rows: the side with the dare's tint must also
        // draw the dare. They are separate columns because colour and action are checked
        // separately.
        QTest::addColumn<bool>("leftDrawsTruth");
        QTest::newRow("English") << "English" << false << "Truth" << true;
        QTest::newRow("French") << "French" << true << "Action" << false;
        QTest::newRow("Italian") << "Italian" << true << "Obbligo" << false;
        QTest::newRow("Spanish") << "Spanish" << false << "Verdad" << true;
        QTest::newRow("German") << "German" << false << "Wahrheit" << true;
    }
    void choiceButtonsByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, dareTintOnLeft);
        QFETCH(QString, leftLabel);
        QFETCH(bool, leftDrawsTruth);
        startHarness(language);
        only(plainChallenges(0, 10, 10));
        setPlayers(threePlayers());
        openGame();
        const QColor left = zib()->leftBtn->property("accentColor").value<QColor>();
        const QColor right = zib()->rightBtn->property("accentColor").value<QColor>();
        QCOMPARE(left, dareTintOnLeft ? zib()->dareColor : zib()->truthColor);
        QCOMPARE(right, dareTintOnLeft ? zib()->truthColor : zib()->dareColor);
        QCOMPARE(zib()->leftLabel(), leftLabel);
        // Repeated over three turns so that a button drawing truths and dares at random would
        // hardly pass.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(h->press(leftLabel));
            QCOMPARE(game()->currentChallenge->truth, leftDrawsTruth);
            h->step(0.2);
            // Pressed as an item because the label "Done" is different in the other languages.
            QVERIFY(h->pressItem(content()->doneBtn));
            h->step(0.2);
        }
        QVERIFY(h->pressItem(zib()->rightBtn));
        QCOMPARE(game()->currentChallenge->truth, !leftDrawsTruth);
    }

    // Few tiles sit 30 units apart without side padding and never scroll;
    // many make the container fit its tiles so that the strip scrolls.
    void stripLayout_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << false;
        QTest::newRow("four") << 4 << true;
        QTest::newRow("eight") << 8 << true;
    }
    void stripLayout()
    {
        QFETCH(int, categories);
        QFETCH(bool, scrolls);
        startHarness();
        const auto levels = shippedContent();
        // The last row needs at least eight shipped categories.
        setCategories(*levels, levels->mid(0, categories));
        setPlayers(threePlayers());
        openGame();
        auto *row = zib()->lvlContainerParent.data();
        QCOMPARE(zib()->levelElementList.size(), categories);
        QCOMPARE(row->property("fitToContent").toBool(), scrolls);
        QCOMPARE(zib()->levellistparent->width(), zib()->LevelList->width());
        QCOMPARE(zib()->levellistparent->y(), 0.0);
        auto *flick = game()->zibPanelManager->levelPanelManager->scrollRect.data();
        // Spacings are reference units; the items measure window pixels.
        const double unit = h->platform().metrics().unit();
        if (scrolls) {
            // The row is wider than the view, so there is something to scroll; in the other case
            // the two widths are equal.
            QVERIFY(row->width() > flick->width());
            QCOMPARE(row->property("spacing").toDouble(), 24.0 * unit);
        } else {
            QCOMPARE(row->width(), flick->width());
            QCOMPARE(row->property("spacing").toDouble(), 30.0 * unit);
            QCOMPARE(row->property("leftPadding").toDouble(), 0.0);
            QCOMPARE(row->property("rightPadding").toDouble(), 0.0);
            const auto first = zib()->levelElementList.at(0), second = zib()->levelElementList.at(1);
            // The gap runs from the right edge of the first tile to the left edge of the second,
            // measured in window pixels.
            QCOMPARE(second->x() - (first->x() + first->width()), 30.0 * unit);
        }
        // Tile names are "lvl_" + old_id, in the order of the selection.
        for (int i = 0; i < categories; ++i)
            QCOMPARE(zib()->levelElementList.at(i)->objectName(),
                     QStringLiteral("lvl_%1").arg(levels->at(i)->old_id));

        // Marking another category moves the strip only when it scrolls.
        auto *strip = zib()->levelPanelManager.data();
        // Taken before the tap because opening the screen may already have moved the strip.
        const int snaps = strip->snapCount();
        const auto last = zib()->levelElementList.last();
        // A tap on the current tile does not scroll, so the count could not rise and the check
        // below would mean nothing.
        if (last->Category == game()->currentCat)
            QSKIP("the seeded draw marked the last tile");
        // A tap as the tile's button runs it (the last tile may lie outside the view).
        ui::invokeClick(last->btnArea);
        QCOMPARE(game()->currentCat, last->Category);
        QCOMPARE(strip->snapCount(), snaps + (scrolls ? 1 : 0));
        // The tile that is already current: no scroll.
        ui::invokeClick(last->btnArea);
        QCOMPARE(strip->snapCount(), snaps + (scrolls ? 1 : 0));
    }

    // A jump to a tile right of the content's origin sets the content's
    // anchored x to the difference plus 400; a target at or left of it gets
    // the difference alone; the vertical offset ends at 0.
    void snapToMarkedTile()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        auto *strip = zib()->levelPanelManager.data();
        auto *flick = strip->scrollRect.data();
        auto *contentItem = strip->contentPanel.data();
        QVERIFY(zib()->lvlContainerParent->property("fitToContent").toBool());

        // The tile must not be the current one, since a tap on that does not move the strip; the
        // next one stands in if it is.
        LevelElementInGame *target = zib()->levelElementList.at(5);
        if (target->Category == game()->currentCat)
            target = zib()->levelElementList.at(6);
        // Measured inside the content item, so the value does not depend on how far the strip is
        // scrolled at the moment.
        const double offset = target->mapToItem(contentItem, QPointF(0, 0)).x();
        QVERIFY(offset > 0);
        ui::invokeClick(target->btnArea);  // it lies outside the view: a tap as its button runs it
        QCOMPARE(game()->currentCat, target->Category);
        const double inset = 400.0 * h->platform().metrics().unit();  // reference units to pixels
        // With one pixel to a unit and a tile at 1500, the anchored x becomes -1500 + 400 = -1100.
        QCOMPARE(strip->lastAnchoredPosition().x(), -offset + inset);
        const double maxX = flick->property("contentWidth").toDouble() - flick->width();
        // The view scrolls the opposite way, to 1100 in that example, but is kept between 0 and
        // the last position that still fills it.
        QCOMPARE(flick->property("contentX").toDouble(), std::clamp(offset - inset, 0.0, maxX));
        QCOMPARE(flick->property("contentY").toDouble(), 0.0);
        // The marked tile is in view.
        const QPointF inView = target->mapToItem(flick, QPointF(target->width() / 2, 0));
        QVERIFY(inView.x() > 0 && inView.x() < flick->width());
        h->screenshot(QStringLiteral("Gameplay-screen-strip-scrolled.png"));

        // A stand-alone item placed left of the content's origin, which no real tile is. It is
        // destroyed at the end of the test, before the content item that is its parent.
        QQuickItem left(contentItem);
        left.setPosition(QPointF(-50, 0));
        left.setSize(QSizeF(10, 10));
        ui::setProperty(flick, "contentX", 0.0);
        strip->SnapTo(&left);
        // The difference alone: 0 - (-50) = 50, without the 400 units added.
        QCOMPARE(strip->lastAnchoredPosition().x(), 50.0);
    }

    // Every tile is tilted by 5.2 degrees counter-clockwise; the outdoor
    // category's icon (old_id 6) sits 40 units lower.
    void tilesTiltAndOutdoorIcon()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, {levels->at(4), levels->at(5)});
        setPlayers(threePlayers());
        openGame();
        const auto tiles = zib()->levelElementList;
        // The lower icon depends on old_id, not on the position in the list, so this confirms that
        // the sixth shipped category is the outdoor one.
        QCOMPARE(tiles.at(1)->Category->old_id, 6);
        // Qt Quick turns clockwise for positive angles, so the tilt is negative.
        for (const auto &t : tiles)
            QCOMPARE(t->picture->rotation(), -5.2);
        QCOMPARE(tiles.at(0)->iconDrop(), 0.0);
        QCOMPARE(tiles.at(1)->iconDrop(), 40.0 * h->platform().metrics().unit());
        QCOMPARE(tiles.at(1)->categoryName(), levels->at(5)->name);
    }

    // With one selected category the strip's only tile is never marked.
    void oneCategoryIsNeverMarked()
    {
        startHarness();
        only(plainChallenges(0, 4, 4));
        setPlayers(threePlayers());
        openGame();
        QCOMPARE(zib()->levelElementList.size(), 1);
        // A whole turn is played so that the change to the next turn, which marks the tile when
        // there are several, has run as well.
        playTurn(QStringLiteral("Truth"));
        QVERIFY(!zib()->levelElementList.first()->isCurrentCat());
        // Not dimmed either: an unmarked tile among others would stand at 0.75.
        QCOMPARE(zib()->levelElementList.first()->thisGroup->opacity(), 1.0);
    }

    // Categories without challenges are never the turn's; with none left
    // (or none selected) the game goes back to the category screen.
    void emptyCategoriesAreSkipped()
    {
        startHarness();
        auto empty = category(2, 2, "Empty", "FF7043");
        auto full = category(3, 3, "Full", "66BB6A", plainChallenges(0, 20, 20));
        setCategories({empty, full}, {empty, full});
        setPlayers(threePlayers());
        openGame();
        // Six turns, since a draw that also took the empty category would very likely land on it
        // within that many.
        for (int turn = 0; turn < 6; ++turn) {
            QCOMPARE(game()->currentCat, full);
            if (turn == 0) {
                // A tap on the empty tile keeps the turn's category.
                QVERIFY(h->press(QStringLiteral("Category Empty")));
                QCOMPARE(game()->currentCat, full);
            }
            playTurn(QStringLiteral("Truth"));
        }
    }
    void noPlayableCategoryGoesBack_data()
    {
        QTest::addColumn<int>("selected");  // -1: absent list
        QTest::newRow("absent selection") << -1;
        QTest::newRow("empty selection") << 0;
        QTest::newRow("only empty categories") << 2;
    }
    void noPlayableCategoryGoesBack()
    {
        QFETCH(int, selected);
        startHarness();
        QList<CategoryPtr> cats{category(2, 2, "A", "FF7043"), category(3, 3, "B", "66BB6A")};
        // Set directly and not through setCategories(), which would always set a selection; for -1
        // the selection has to stay absent.
        GameData::setLevels(std::make_shared<QList<CategoryPtr>>(cats));
        if (selected >= 0)
            GameData::setSelectedCategories(std::make_shared<QList<CategoryPtr>>(cats.mid(0, selected)));
        setPlayers(threePlayers());
        // openGame() cannot be used here because it expects the game screen to stay open.
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        h->stepFrames(3);
        QCOMPARE(h->screenName(), QStringLiteral("Level"));
    }

    void backOpensCategoryScreen()
    {
        startHarness();
        only(plainChallenges(0, 3, 3));
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Back to categories")));
        h->stepFrames(2);
        QCOMPARE(h->screenName(), QStringLiteral("Level"));
    }

    // With fewer than two players the player canvas opens with its warning;
    // the first turn starts once a second player was added and play pressed.
    void fewerThanTwoPlayersOpensTheCanvas()
    {
        startHarness();
        only(plainChallenges(0, 5, 5));
        setPlayers({player("Ann", "W")});
        openGame();
        auto *canvas = game()->playerScreenManager.data();
        QVERIFY(canvas);
        QVERIFY(game()->waitingForPlayers());
        // The game screen is open but its choice panel takes no input, so nobody can start a turn
        // behind the canvas.
        QVERIFY(!zib()->thisGroup->interactive());
        QCOMPARE(canvas->thisCanvas->opacity(), 1.0);
        QVERIFY(canvas->warningPanelGroup->opacity() > 0.9);
        QVERIFY(!h->find(QStringLiteral("Truth")));
        h->screenshot(QStringLiteral("Gameplay-screen-not-enough-players.png"));
        // Two seconds without a press show that the wait does not end on a timer.
        h->step(2.0);
        QVERIFY(game()->waitingForPlayers());  // nothing moves by itself

        QVERIFY(h->press(QStringLiteral("Got it")));
        QVERIFY(h->press(QStringLiteral("Add player")));
        h->step(0.2);
        QVERIFY(h->type(QStringLiteral("Name of new player"), QStringLiteral("Zoe")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.3);
        if (h->find(QStringLiteral("Got it"))) {  // the gender warning, once
            QVERIFY(h->press(QStringLiteral("Got it")));
            QVERIFY(h->press(QStringLiteral("Play")));
        }
        h->step(0.6);
        QVERIFY(!game()->waitingForPlayers());
        QCOMPARE(GameData::PlayerList()->size(), 2);
        // Ann keeps the first place, as the new player was added behind her.
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Ann"));
        QCOMPARE(GameData::SecondPlayer()->strname, QStringLiteral("Zoe"));
        QVERIFY(h->find(QStringLiteral("Truth")));
    }

    // A player added through the canvas during a game takes turns from the
    // next turn on.
    void playerAddedInGameJoinsNextTurn()
    {
        startHarness();
        only(plainChallenges(0, 10, 10));
        // setPlayers() also writes the player-list file. The canvas reloads that file, so players
        // set only in GameData would be missing once it opens.
        setPlayers({player("Ann", "W"), player("Bob", "M")});
        openGame();
        QVERIFY(h->press(QStringLiteral("Add players")));
        h->step(0.2);
        QVERIFY(h->press(QStringLiteral("Add player")));
        h->step(0.2);
        QVERIFY(h->type(QStringLiteral("Name of new player"), QStringLiteral("Cy")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.3);
        if (h->find(QStringLiteral("Got it"))) {
            QVERIFY(h->press(QStringLiteral("Got it")));
            QVERIFY(h->press(QStringLiteral("Play")));
        }
        h->step(0.3);
        // Opening and closing the canvas uses up no turn: Ann is still the one to play.
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Ann"));
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            playTurn(QStringLiteral("Truth"));
            // Read after the turn, so each entry is the player who follows: Ann plays and Bob is
            // up, then Cy, then Ann again.
            order << GameData::CurrentPlayer()->strname;
        }
        QCOMPARE(order, (QStringList{"Bob", "Cy", "Ann"}));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output is included right after this
// line; without it the meta-object that QtTest runs the slots through is not defined.
VELMO_TEST_MAIN(TestGameplayScreen)
#include "tst_gameplay_screen.moc"
