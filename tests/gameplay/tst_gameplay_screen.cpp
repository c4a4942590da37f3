// The real "Gameplay" screen on the offscreen platform with the virtual clock:
// turns, the strip, the counts, the rate dare, names shown as typed, the
// layout of the strip and the cases that must not hang.
#include "ContentPanelManager.h"
#include "Countdown.h"
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "PlayerScreenManager.h"
#include "LayoutCheck.h"
#include "PanelGroup.h"
#include "ScriptedServer.h"
#include "ShellKeys.h"
#include "Ui.h"
#include "ZibPanelManager.h"

#include <QAbstractItemModelTester>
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
#include <QtQuickTest/quicktest.h>
#include <functional>

using namespace fixture;

class TestGameplayScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    GameplayManager *game() const { return GameplayManager::Instance.data(); }
    ZibPanelManager *zib() const { return gameComponent<ZibPanelManager>(); }
    ContentPanelManager *content() const { return gameComponent<ContentPanelManager>(); }
    // The strip's tiles as the model holds them, and as they are drawn.
    QList<LevelElementInGame> tileRows() const { return zib()->levelElementList()->rows(); }
    static QQuickItem *tilePicture(QQuickItem *tile) { return ui::findChildItem(tile, QStringLiteral("tilePicture")); }
    static double contentX() { return stripView()->property("contentX").toDouble(); }
    static void scrollStripTo(double x) { stripView()->setProperty("contentX", x); }
    // Lets the window lay out what changed (a tile added or removed) as a
    // drawn frame does.
    void settleLayout() const
    {
        if (QQuickTest::qIsPolishScheduled(h->window()))
            QVERIFY(QQuickTest::qWaitForPolish(h->window()));
    }
    // The whole tile shows in the strip's view.
    static bool inStripView(QQuickItem *tile)
    {
        QQuickItem *view = stripView();
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).adjusted(-1, -1, 1, 1);
        return shown.contains(tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())));
    }

    void startHarness(const QString &language = QStringLiteral("English"), quint32 seed = 7,
                      QSize size = QSize(432, 936), bool tablet = false)
    {
        GameHarness::Options o;
        o.language = language;
        o.seed = seed;
        o.windowSize = size;
        o.device = tablet ? DeviceInfo::tablet() : DeviceInfo::phone();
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
    static QList<PlayerPtr> threePlayers()
    {
        return {player("Ann", "W", 0), player("Bob", "M", 1), player("Cy", "", 2)};
    }
    // The game of three players over one category of five plain truths and
    // five plain dares, its first turn settled.
    void openPlainGame()
    {
        startHarness();
        only(plainChallenges(0, 5, 5));
        setPlayers(threePlayers());
        openGame();
    }
    // One category holding only `challenges`, selected alone.
    static CategoryPtr only(QList<ChalengePtr> challenges)
    {
        auto cat = category(1, 1, "Warm-up", "4FC3F7", std::move(challenges));
        setCategories({cat}, {cat});
        return cat;
    }
    bool choosing() const { return zib()->panel()->interactive() && !content()->panel()->interactive(); }

    void playTurn(const QString &choice, const QString &close = QStringLiteral("Done"))
    {
        QVERIFY2(h->press(choice), qPrintable(choice));
        h->step(0.2);
        QVERIFY(content()->panel()->interactive());
        QVERIFY2(h->press(close), qPrintable(close));
        // A like or dislike shows before the next turn.
        h->step(close == QLatin1String("Done") ? 0.2 : ContentPanelManager::AcknowledgeSeconds + 0.2);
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

    // Rows of every language at every window shape (columns language, size, tablet).
    static void languagesAndShapes()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        const QList<std::tuple<const char *, QSize, bool>> shapes = {
            {"small phone", QSize(360, 640), false}, {"phone", QSize(432, 936), false},
            {"tablet", QSize(768, 1000), true},      {"landscape", QSize(1024, 768), true},
            {"large landscape", QSize(1920, 1200), true},
        };
        for (const char *language : {"English", "French", "Italian", "Spanish", "German"})
            for (const auto &[shape, size, tablet] : shapes)
                QTest::addRow("%s, %s", language, shape) << QString::fromLatin1(language) << size << tablet;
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

    // What each panel draws: the choice panel's card in the turn's category
    // colour with the current player and both choices on it, then, after
    // truth, the challenge card in the same colour with the challenge on it
    // and the choices gone. Screenshots of both are saved.
    void bothPanelsAsDrawn()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, {levels->at(0), levels->at(1), levels->at(5), levels->at(3)});
        setPlayers(threePlayers());
        openGame();
        const QColor colour = game()->currentCat->color.toQColor();
        // The pixel just inside a card's rim is the category colour itself.
        const auto rimColour = [&](const QImage &shot, QQuickItem *card) {
            const QPointF at = card->mapToScene(QPointF(card->width() / 2, card->height() - 2.0));
            return shot.pixelColor(at.toPoint());
        };
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
        };
        const QImage choice = h->screenshot(QStringLiteral("Gameplay-screen-choice.png"));
        auto *choiceGroup = zib()->findChild<PanelGroup *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(choiceGroup);
        QVERIFY2(near(rimColour(choice, choiceGroup), colour), qPrintable(rimColour(choice, choiceGroup).name()));
        QVERIFY(h->find(QStringLiteral("Turn of ") + GameData::CurrentPlayer()->strname));
        QVERIFY(h->find(QStringLiteral("Truth")) && h->find(QStringLiteral("Dare")));

        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(2.0);
        const QImage shown = h->screenshot(QStringLiteral("Gameplay-screen-challenge.png"));
        QQuickItem *card = ui::findChildItem(content(), QStringLiteral("challengeCard"));
        QVERIFY(card);
        QVERIFY2(near(rimColour(shown, card), colour), qPrintable(rimColour(shown, card).name()));
        QVERIFY(h->find(content()->challengeText()));
        QCOMPARE(choiceGroup->opacity(), 0.0);
        QVERIFY(!h->find(QStringLiteral("Dare")));
    }

    // Opening the game screen counts the opening ("Scene_Game_Opened") and
    // starts the game's count of challenges ("ChallengeProgressInGame") at 0.
    void openingCountsAndResetsTheGamesProgress()
    {
        startHarness();
        only(plainChallenges(0, 5, 5));
        setPlayers(threePlayers());
        auto &prefs = h->platform().preferences();
        prefs.setInt(GameplayKeys::SceneGameOpened, 2);
        prefs.setInt(GameplayKeys::ChallengeProgressInGame, 7);
        openGame();
        QCOMPARE(prefs.getInt(GameplayKeys::SceneGameOpened), 3);
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeProgressInGame), 0);
        playTurn(QStringLiteral("Truth"));
        playTurn(QStringLiteral("Dare"));
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeProgressInGame), 2);
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        h->step(0.3);
        QCOMPARE(prefs.getInt(GameplayKeys::SceneGameOpened), 4);
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeProgressInGame), 0);
    }

    // A choice hides the choice panel at once (nothing of it is drawn in the
    // next frame) while the challenge panel fades in over 0.1 s.
    void choicePanelGoesAtOnce()
    {
        openPlainGame();
        auto *choiceGroup = zib()->findChild<PanelGroup *>(QString(), Qt::FindDirectChildrenOnly);
        auto *challengeGroup = content()->findChild<PanelGroup *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(choiceGroup->opacity(), 1.0);
        QVERIFY(h->press(QStringLiteral("Dare")));  // and one frame
        QCOMPARE(choiceGroup->opacity(), 0.0);
        QVERIFY(!h->find(QStringLiteral("Truth")));
        QVERIFY(challengeGroup->opacity() > 0.0 && challengeGroup->opacity() < 1.0);
        h->step(0.1);
        QCOMPARE(challengeGroup->opacity(), 1.0);
        QVERIFY(content()->panel()->takesTaps());
    }

    // A turn marks its category in the strip 0.1 s after it starts; until
    // then the strip still marks the category of the turn before.
    void theStripMarksTheTurnATenthLater()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, levels->mid(0, 3));
        setPlayers(threePlayers());
        openGame();
        const auto marked = [this]() -> CategoryPtr {
            const int i = zib()->levelElementList()->currentIndex();
            return i < 0 ? nullptr : tileRows().at(i).Category;
        };
        QCOMPARE(marked(), game()->currentCat);
        int changes = 0;
        for (int turn = 0; turn < 12 && changes < 2; ++turn) {
            const CategoryPtr before = marked();
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(0.2);
            QVERIFY(h->press(QStringLiteral("Done")));  // the next turn starts, one frame in
            if (game()->currentCat == before) {
                h->step(0.2);
                continue;
            }
            ++changes;
            QCOMPARE(marked(), before);
            h->step(0.05);
            QCOMPARE(marked(), before);
            h->step(0.06);
            QCOMPARE(marked(), game()->currentCat);
        }
        QVERIFY2(changes == 2, "the seeded turns kept their category");
    }

    // With a strip that scrolls, a turn of another category scrolls to its
    // tile; a turn of the same category as the turn before leaves the strip
    // where the players left it.
    void aTurnOfTheSameCategoryDoesNotScroll()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        QVERIFY(zib()->levelPanelManager()->fitToContent());
        int same = 0, other = 0;
        for (int turn = 0; turn < 40 && (same < 1 || other < 1); ++turn) {
            const CategoryPtr before = game()->currentCat;
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(0.2);
            // The players swipe the strip to the end away from the turn's
            // tile, where a jump to that tile would move it.
            if (zib()->levelElementList()->currentIndex() < 4)
                swipeStripToEnd();
            else
                scrollStripTo(0.0);
            const double swiped = contentX();
            QVERIFY(h->press(QStringLiteral("Done")));
            h->step(0.3);
            if (game()->currentCat == before) {
                ++same;
                QCOMPARE(contentX(), swiped);
            } else {
                ++other;
                QVERIFY(inStripView(stripTiles().at(zib()->levelElementList()->currentIndex())));
            }
        }
        QVERIFY2(same >= 1 && other >= 1, qPrintable(QStringLiteral("same %1, other %2").arg(same).arg(other)));
    }

    // What the panels show is bound: every property the layout binds
    // changes with its change signal, or the screen would go stale.
    void boundValuesNotify_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QByteArray>("signal");
        const QColor party(0xFF, 0x70, 0x43);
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
        QTest::newRow("tile: spoken as current") << "Party tile" << "tap Party" << QByteArray("accessibleName") << QVariant("Category Party, current") << QByteArray("accessibleNameChanged");
        QTest::newRow("tile: opaque") << "Party tile" << "tap Party" << QByteArray("tileOpacity") << QVariant(1.0) << QByteArray("tileOpacityChanged");
        QTest::newRow("tile: glowing") << "Party tile" << "tap Party" << QByteArray("glowOn") << QVariant(true) << QByteArray("glowOnChanged");
        QTest::newRow("tile: the other one veiled") << "Warm-up tile" << "tap Party" << QByteArray("veilOpacity") << QVariant(1.0) << QByteArray("veilOpacityChanged");
    }
    void boundValuesNotify()
    {
        QFETCH(QString, component);
        QFETCH(QString, action);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QFETCH(QByteArray, signal);
        startHarness();
        auto warmUp = category(1, 1, "Warm-up", "4FC3F7", {challenge(1, true, "{Player1} asks {Player2}", false, {}, {}, 5, 3), challenge(2, false)});
        auto party = category(2, 2, "Party", "FF7043", {challenge(3, true, "{Player1} asks {Player2}", false, {}, {}, 5, 3), challenge(4, false)});
        setCategories({warmUp, party}, {warmUp, party});
        setPlayers({player("Ann", "W", 0), player("Bob", "M", 1)});
        if (action == QLatin1String("choose the rate dare"))
            h->platform().preferences().setInt(GameplayKeys::ShowRateDare, 1);
        openGame();
        // Party must be a change: the turn starts on Warm-up.
        if (game()->currentCat == party) {
            QVERIFY(h->press(QStringLiteral("Category Warm-up")));
            h->step(0.2);
        }
        if (action == QLatin1String("choose the rate dare"))
            GameData::setTotalQuestion(game()->rateUsAt - 1);

        QObject *target = nullptr;
        if (component == QLatin1String("zib"))
            target = zib();
        else if (component == QLatin1String("content"))
            target = content();
        else if (component == QLatin1String("game"))
            target = game();
        else  // a tile as the strip draws it
            for (QQuickItem *tile : stripTiles())
                if (component == tile->property("name").toString() + QStringLiteral(" tile"))
                    target = tile;
        QVERIFY(target);
        const QMetaObject *meta = target->metaObject();
        const QMetaProperty prop = meta->property(meta->indexOfProperty(property.constData()));
        QVERIFY2(prop.isValid(), property.constData());
        QVERIFY2(prop.hasNotifySignal(), property.constData());
        QCOMPARE(prop.notifySignal().name(), signal);
        QSignalSpy spy(target, prop.notifySignal());

        const std::map<QString, std::function<void()>> actions{
            {QStringLiteral("next turn"), [&] { playTurn(QStringLiteral("Truth")); }},
            {QStringLiteral("choose truth"), [&] { QVERIFY(h->press(QStringLiteral("Truth"))); h->step(2.0); }},
            {QStringLiteral("choose the rate dare"), [&] { QVERIFY(h->press(QStringLiteral("Dare"))); h->step(0.2); }},
            {QStringLiteral("tap Party"), [&] { QVERIFY(h->press(QStringLiteral("Category Party"))); h->step(0.2); }},
        };
        actions.at(action)();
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
        for (const QString &code : codes)
            for (const char *panel : {"choice", "challenge", "timed dare"})
                QTest::addRow("%s %s", qPrintable(code), panel) << code << QString::fromLatin1(panel);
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
        auto &cat = (*levels)[0];
        cat->color_code = colour;
        cat->color = Special::GetColorFromString(colour);
        if (panel == QLatin1String("timed dare")) {
            auto dare = fixture::challenge(900, false, "Hold a plank for 45 seconds");
            dare->timer = 45;
            cat->challenges = {dare};
        }
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        zib()->SelectCatInGame(0);  // what a tap on the first tile runs
        QCOMPARE(game()->currentCat, cat);
        h->step(0.3);
        if (panel == QLatin1String("challenge")) {
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(2.5);
        } else if (panel == QLatin1String("timed dare")) {
            QVERIFY(h->press(QStringLiteral("Dare")));
            h->step(0.3);
            QVERIFY(h->press(QStringLiteral("Start the countdown")));
            h->step(2.5);
            QVERIFY(h->find(QStringLiteral("Pause the countdown")));
        }
        const QString name = QStringLiteral("Gameplay-contrast-%1-%2.png").arg(colour, QString(panel).replace(' ', '-'));
        const QImage image = h->screenshot(name);
        QVERIFY(!image.isNull());
        const auto texts = textContrasts(image);
        QVERIFY(texts.size() >= 5);
        QStringList low;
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
            const QString pauseLabel = h->find(QStringLiteral("Pause the countdown"))->property("text").toString();
            QVERIFY(pauseLabel.endsWith(QLatin1String("Pause")));
            QVERIFY2(shown.contains(QStringLiteral("0:43")) && shown.contains(pauseLabel), qPrintable(shown.join(" | ")));
        }
        qInfo().noquote() << colour << panel << "texts:" << texts.size()
                          << "least ratio over its need:" << QString::number(least, 'f', 2);
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("; "))));
    }

    // A dare with a time counts it down on the virtual clock once started,
    // holds while paused, ends once with the time's-up sign, runs the same
    // time again from "Again", and stops with the turn (Done, the next turn,
    // leaving the screen). Each row is a
    // script of presses ("press NAME") and waits ("wait SECONDS") on a 45 s
    // dare; the expected state is what the panel shows at its end.
    void countdown_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("state");  // Countdown::State key
        QTest::addColumn<int>("remaining");
        QTest::addColumn<QString>("shownTime");
        QTest::addColumn<QString>("control");  // the countdown control's name, "" when none
        QTest::addColumn<int>("finishes");
        const QString start = "press Start the countdown", pause = "press Pause the countdown",
                      resume = "press Resume the countdown", again = "press Start the countdown again";
        QTest::newRow("waits for the tap") << QStringList{"wait 5"} << "Ready" << 45 << "0:45" << "Start the countdown" << 0;
        QTest::newRow("counts once started") << QStringList{start, "wait 10.5"} << "Running" << 35 << "0:35" << "Pause the countdown" << 0;
        QTest::newRow("rounds the last second up") << QStringList{start, "wait 44.9"} << "Running" << 1 << "0:01" << "Pause the countdown" << 0;
        QTest::newRow("holds while paused") << QStringList{start, "wait 10", pause, "wait 60"} << "Paused" << 35 << "0:35" << "Resume the countdown" << 0;
        QTest::newRow("goes on when resumed") << QStringList{start, "wait 10", pause, "wait 60", resume, "wait 5.5"} << "Running" << 30 << "0:30" << "Pause the countdown" << 0;
        QTest::newRow("ends at zero") << QStringList{start, "wait 45.1"} << "Over" << 0 << "Time's up!" << "Start the countdown again" << 1;
        QTest::newRow("ends once, after a pause") << QStringList{start, "wait 20", pause, "wait 5", resume, "wait 25.1", "wait 60"} << "Over" << 0 << "Time's up!" << "Start the countdown again" << 1;
        QTest::newRow("again runs the whole time") << QStringList{start, "wait 45.1", again, "wait 10.5"} << "Running" << 35 << "0:35" << "Pause the countdown" << 1;
        QTest::newRow("again, while the sign pulses") << QStringList{start, "wait 45.2", again, "wait 0.5"} << "Running" << 45 << "0:45" << "Pause the countdown" << 1;
        QTest::newRow("again ends again") << QStringList{start, "wait 45.1", again, "wait 20", pause, resume, "wait 25.1"} << "Over" << 0 << "Time's up!" << "Start the countdown again" << 2;
        QTest::newRow("Done stops it") << QStringList{start, "wait 5", "press Done", "wait 60"} << "Off" << 45 << "" << "" << 0;
        QTest::newRow("the next timed dare starts afresh") << QStringList{start, "wait 30", "press Done", "wait 0.3", "press Dare", "wait 60"} << "Ready" << 45 << "0:45" << "Start the countdown" << 0;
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
        only({plank});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        QPointer<Countdown> countdown = content()->countdown();
        QSignalSpy finished(content(), &ContentPanelManager::countdownFinished);
        for (const QString &line : std::as_const(script)) {
            const QString arg = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("press ")))
                QVERIFY2(h->press(arg), qPrintable(line));
            else
                h->step(arg.toDouble());
        }
        QCOMPARE(finished.count(), finishes);
        if (state == QLatin1String("Gone")) {
            QCOMPARE(h->screenName(), QStringLiteral("Level"));
            QVERIFY(!countdown);  // went with its panel, and its ticks with it
            QVERIFY(!h->platform().clock().hasPending());
            return;
        }
        const auto key = QMetaEnum::fromType<Countdown::State>().valueToKey(int(countdown->state()));
        QCOMPARE(QString::fromLatin1(key), state);
        // Only a running countdown (or its pulse) wakes the clock: at rest
        // the screen costs nothing.
        const auto atRest = [&] { return !h->platform().clock().hasPending(); };
        if (state == QLatin1String("Off")) {
            QVERIFY(atRest());
            return;
        }
        QCOMPARE(countdown->remaining(), remaining);
        // What the card shows and says.
        QQuickItem *time = h->find(countdown->spokenText());
        QVERIFY2(time && GameHarness::shown(time), qPrintable(countdown->spokenText()));
        QCOMPARE(time->property("text").toString(), shownTime);
        if (state != QLatin1String("Over"))
            QCOMPARE(countdown->spokenText(), QStringLiteral("%1 second%2 left").arg(remaining).arg(remaining == 1 ? "" : "s"));
        for (const QString name : {"Start the countdown", "Pause the countdown", "Resume the countdown", "Start the countdown again"}) {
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

    // Players deleted on the canvas over the game while the choice panel is
    // up: the turn keeps its player where the list now has them; a deleted
    // current player hands the turn to the next one in list order still
    // listed; the turns after go on in list order, from the first again after
    // the last.
    void playersDeletedDuringATurn_data()
    {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<int>("turnsBefore");  // whole turns played before the canvas opens
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QString>("turnAfter");  // who has the turn once the canvas closed
        QTest::addColumn<QStringList>("nextTurns");
        QTest::newRow("the current player") << QStringList{"Ann", "Bob", "Cy"} << 1 << QStringList{"Bob"} << "Cy" << QStringList{"Ann", "Cy"};
        QTest::newRow("the current and the next") << QStringList{"Ann", "Bob", "Cy", "Dee"} << 1 << QStringList{"Bob", "Cy"} << "Dee" << QStringList{"Ann", "Dee"};
        QTest::newRow("the last one, current") << QStringList{"Ann", "Bob", "Cy"} << 2 << QStringList{"Cy"} << "Ann" << QStringList{"Bob", "Ann"};
        QTest::newRow("one before the current") << QStringList{"Ann", "Bob", "Cy", "Dee"} << 2 << QStringList{"Ann"} << "Cy" << QStringList{"Dee", "Bob"};
        QTest::newRow("one before the last, current") << QStringList{"Ann", "Bob", "Cy", "Dee"} << 3 << QStringList{"Bob"} << "Dee" << QStringList{"Ann", "Cy"};
    }
    void playersDeletedDuringATurn()
    {
        QFETCH(QStringList, players);
        QFETCH(int, turnsBefore);
        QFETCH(QStringList, deleted);
        QFETCH(QString, turnAfter);
        QFETCH(QStringList, nextTurns);
        startHarness();
        only(plainChallenges(0, 10, 10));
        QList<PlayerPtr> list;
        for (const QString &name : players)
            list << player(name, list.size() % 2 ? "M" : "W", int(list.size()));
        setPlayers(list);
        openGame();
        for (int i = 0; i < turnsBefore; ++i)
            playTurn(QStringLiteral("Truth"));
        QCOMPARE(GameData::CurrentPlayer()->strname, players.at(turnsBefore));

        QVERIFY(h->press(QStringLiteral("Add players")));
        h->step(0.3);
        for (const QString &name : deleted) {
            QVERIFY2(h->press(QStringLiteral("Delete ") + name), qPrintable(h->accessibleNames().join(u'|')));
            h->step(0.5);
        }
        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.5);
        QVERIFY(choosing());
        const auto listed = *GameData::PlayerList();
        QCOMPARE(int(listed.size()), int(players.size() - deleted.size()));
        QCOMPARE(GameData::CurrentPlayer()->strname, turnAfter);
        QVERIFY(h->find(QStringLiteral("Turn of ") + turnAfter));
        QVERIFY(listed.contains(GameData::SecondPlayer()));
        QVERIFY(GameData::SecondPlayer() != GameData::CurrentPlayer());
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QCOMPARE(content()->playerName(), turnAfter);
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.3);
        QStringList order;
        for (int i = 0; i < nextTurns.size(); ++i) {
            order << GameData::CurrentPlayer()->strname;
            QVERIFY(listed.contains(GameData::SecondPlayer()));
            playTurn(QStringLiteral("Truth"));
        }
        QCOMPARE(order, nextTurns);
    }

    // A second player deleted during the turn is drawn anew among those listed.
    void secondPlayerDeletedDuringATurn()
    {
        startHarness();
        only(plainChallenges(0, 10, 10));
        setPlayers(threePlayers());
        openGame();
        const QString second = GameData::SecondPlayer()->strname;
        QVERIFY(h->press(QStringLiteral("Add players")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Delete ") + second));
        h->step(0.5);
        QVERIFY(h->press(QStringLiteral("Play")));
        h->step(0.5);
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Ann"));
        QVERIFY(GameData::SecondPlayer()->strname != second);
        QVERIFY(GameData::PlayerList()->contains(GameData::SecondPlayer()));
    }

    // The strip's tiles are a model: its roles are the tile's fields, each row
    // reads its category, and every change (a tap marks a tile, "Our
    // questions" comes and goes) keeps to the model contract, which
    // QAbstractItemModelTester checks throughout.
    void stripTilesAreAModel()
    {
        ScriptedServer questions;
        const QByteArray record = R"({"content":"Sing","id":4,"type":"Dare","user":"1","language":"English","onn":1})";
        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json", "[]"});
        GameHarness::Options o;
        o.seed = 7;
        o.servicesBase = questions.baseUrl();
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        installAvatars();
        const auto levels = shippedContent();
        setCategories(*levels, levels->mid(0, 3));
        setPlayers(threePlayers());
        QVERIFY(h->open(QStringLiteral("Gameplay")));
        LevelElementList *model = zib()->levelElementList();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        h->step(0.3);
        QVERIFY(h->runUntil([&] { return h->platform().web().inFlight() == 0; }, 10.0));
        QCOMPARE(model->rowCount(), 3);
        const QStringList roles{"name", "sprite", "color", "bandColor", "iconDrop", "tilt", "isCurrentCat",
                                "glowOn", "tileOpacity", "veilOpacity", "accessibleName", "tileName"};
        QStringList names;
        for (const QByteArray &role : model->roleNames())
            names << QString::fromLatin1(role);
        names.sort();
        QStringList expected = roles;
        expected.sort();
        QCOMPARE(names, expected);
        const auto role = [&](int row, const char *name) {
            return model->data(model->index(row), model->roleNames().key(name));
        };
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(role(row, "name").toString(), levels->at(row)->name);
            QCOMPARE(role(row, "color").value<QColor>(), levels->at(row)->color.toQColor());
            QCOMPARE(role(row, "tileName").toString(), QStringLiteral("lvl_%1").arg(levels->at(row)->old_id));
        }
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const int other = tileRows().at(0).Category == game()->currentCat ? 1 : 0;
        zib()->SelectCatInGame(other);
        QVERIFY(changed.count() > 0);
        QCOMPARE(role(other, "isCurrentCat").toBool(), true);
        QCOMPARE(role(other, "accessibleName").toString(), QStringLiteral("Category %1, current").arg(levels->at(other)->name));

        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json", "[" + record + "]"});
        game()->RefreshOwnQuestion();
        QVERIFY(h->runUntil([&] { return model->rowCount() == 4; }, 10.0));
        QCOMPARE(role(3, "name").toString(), game()->ownCategory->name);
        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json", "[]"});
        game()->RefreshOwnQuestion();
        QVERIFY(h->runUntil([&] { return model->rowCount() == 3; }, 10.0));
    }

    // The strip follows a live resize: opened wide enough for all eight tiles
    // it centres them; narrowed to a phone it scrolls, keeps the marked tile
    // in view and lets the last tile be reached; widened again it fits.
    void theStripFollowsALiveResize()
    {
        startHarness(QStringLiteral("English"), 7, QSize(1920, 1200), true);
        const auto levels = shippedContent();
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        auto *strip = zib()->levelPanelManager();
        auto *container = ui::findChildItem(stripView(), QStringLiteral("stripTiles"));
        QVERIFY(!strip->fitToContent());
        QCOMPARE(container->width(), stripView()->width());
        zib()->SelectCatInGame(6);
        h->step(0.2);

        QVERIFY(h->resize(QSize(432, 936)));
        h->step(0.3);
        QVERIFY(strip->fitToContent());
        QVERIFY(container->width() > stripView()->width());
        QVERIFY(inStripView(stripTiles().at(6)));
        swipeStripToEnd();
        h->stepFrames(1);
        QVERIFY(inStripView(stripTiles().last()));

        QVERIFY(h->resize(QSize(1920, 1200)));
        h->step(0.3);
        QVERIFY(!strip->fitToContent());
        QCOMPARE(container->width(), stripView()->width());
        QCOMPARE(contentX(), 0.0);
        for (QQuickItem *tile : stripTiles())
            QVERIFY(inStripView(tile));
    }

    // "Our questions" comes and goes with the own-question loads; after each
    // change every tile can be reached: on a phone the strip still scrolls
    // once the tile went, in landscape the eight left fit and sit centred.
    void everyTileReachableAfterOurQuestionsComeAndGo_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("secondAnswer");
        QTest::addColumn<bool>("eightScroll");
        QTest::newRow("phone, no questions any more") << QSize(432, 936) << QByteArray("[]") << true;
        QTest::newRow("phone, the load fails") << QSize(432, 936) << QByteArray("oops") << true;
        QTest::newRow("landscape, no questions any more") << QSize(1024, 768) << QByteArray("[]") << false;
    }
    void everyTileReachableAfterOurQuestionsComeAndGo()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, secondAnswer);
        QFETCH(bool, eightScroll);
        ScriptedServer questions;
        const QByteArray record = R"({"content":"Sing","id":4,"type":"Dare","user":"1","language":"English","onn":1})";
        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json", "[" + record + "]"});
        GameHarness::Options o;
        o.seed = 7;
        o.servicesBase = questions.baseUrl();
        o.windowSize = size;
        o.device = size.width() > size.height() ? DeviceInfo::tablet() : DeviceInfo::phone();
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        installAvatars();
        const auto levels = shippedContent();
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->runUntil([&] { return tileRows().size() == 9; }, 10.0));
        h->step(0.2);
        settleLayout();
        QCOMPARE(tileRows().last().Category, game()->ownCategory);
        QVERIFY(zib()->levelPanelManager()->fitToContent());
        swipeStripToEnd();
        h->stepFrames(1);
        QVERIFY(inStripView(stripTiles().last()));

        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json", secondAnswer});
        game()->RefreshOwnQuestion();
        QVERIFY(h->runUntil([&] { return tileRows().size() == 8; }, 10.0));
        h->step(0.2);
        settleLayout();
        QCOMPARE(zib()->levelPanelManager()->fitToContent(), eightScroll);
        QCOMPARE(stripTiles().size(), 8);
        QCOMPARE(stripTiles().last()->property("name").toString(), levels->last()->name);
        swipeStripToEnd();
        h->stepFrames(1);
        QVERIFY(inStripView(stripTiles().last()));
        if (!eightScroll)
            for (QQuickItem *tile : stripTiles())
                QVERIFY(inStripView(tile));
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

        QCOMPARE(tileRows().size(), 3);
        for (const auto &t : tileRows())
            QCOMPARE(t.IsCurrentCat, t.Category == game()->currentCat);

        CategoryPtr other;
        for (const auto &t : tileRows())
            if (t.Category != game()->currentCat)
                other = t.Category;
        QVERIFY(other);
        QVERIFY(h->press(QStringLiteral("Category ") + other->name));
        QCOMPARE(game()->currentCat, other);
        const auto drawn = stripTiles();
        QCOMPARE(drawn.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto &t = tileRows().at(i);
            const bool marked = t.Category == other;
            QCOMPARE(t.IsCurrentCat, marked);
            QCOMPARE(tilePicture(drawn.at(i))->opacity(), marked ? 1.0 : 0.75);
            QCOMPARE(drawn.at(i)->property("veilOpacity").toDouble(), marked ? 0.0 : 1.0);
            QCOMPARE(drawn.at(i)->property("glowOn").toBool(), marked);
        }
        QVERIFY(h->find(QStringLiteral("Category ") + other->name + QStringLiteral(", current")));
        QCOMPARE(zib()->backgroundColor(), other->color.toQColor());

        QVERIFY(h->press(QStringLiteral("Dare")));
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
        const bool running = like != 0 && dislike != 0;
        h->step(0.25);
        QCOMPARE(content()->likeCount(), running ? QStringLiteral("0") : QString());
        QCOMPARE(content()->dislikeCount(), running ? QStringLiteral("0") : QString());
        h->step(0.3 + 0.75 - 0.25);
        if (running)
            QVERIFY(content()->likeCount() != likeText);  // halfway
        h->step(0.8);
        QCOMPARE(content()->likeCount(), likeText);
        QCOMPARE(content()->dislikeCount(), dislikeText);
        QVERIFY(h->find(QStringLiteral("Like")));
        QVERIFY(h->find(QStringLiteral("Dislike")));
        QVERIFY(!content()->rateDareShown());
        QVERIFY(!h->find(QStringLiteral("Rate Velmo now")));
    }

    // The card comes in from below as the challenge appears and rests in its
    // place; once everything has settled nothing animates any more.
    void challengeCardComesIn()
    {
        startHarness();
        only({challenge(11, true, "Tell us a secret", false, {}, {}, 5, 3)});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->stepFrames(1);
        auto *card = ui::findChildItem(content(), QStringLiteral("challengeCard"));
        QVERIFY(card);
        const double early = card->mapToScene(QPointF(0, 0)).y();
        QVERIFY(content()->cardReveal() < 0.5);
        QVERIFY(card->opacity() < 0.7);
        h->step(ContentPanelManager::RevealSeconds / 2);
        const double halfway = card->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(halfway < early, qPrintable(QStringLiteral("%1 then %2").arg(early).arg(halfway)));
        QVERIFY(content()->cardReveal() > 0.5 && content()->cardReveal() < 1.0);
        // On its way the card's texts are told where they are drawn.
        h->screenshot(QStringLiteral("Gameplay-screen-card-coming-in.png"));
        const QStringList extents = layoutcheck::problems(h->window()).filter(QStringLiteral("but is drawn at"));
        QVERIFY2(extents.isEmpty(), qPrintable(extents.join(QLatin1Char('\n'))));
        h->step(ContentPanelManager::RevealSeconds);
        QCOMPARE(content()->cardReveal(), 1.0);
        QCOMPARE(card->opacity(), 1.0);
        const double rest = card->mapToScene(QPointF(0, 0)).y();
        QVERIFY(rest < halfway);
        h->step(0.5);
        QCOMPARE(card->mapToScene(QPointF(0, 0)).y(), rest);
        h->step(2.0);  // the counts have run up too
        QCOMPARE(h->platform().tweens().activeCount(), 0);
    }

    // A like or dislike shows before the panel closes: the pressed count
    // steps up by one vote at the scale it is shown at, the button pulses,
    // and a second press meanwhile counts nothing. A challenge without
    // counts gets the pulse alone.
    void reviewShowsBeforeTheNextTurn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("like");
        QTest::addColumn<int>("dislike");
        QTest::addColumn<double>("pressAfter");  // seconds after the panel opened
        QTest::addColumn<QString>("likeText");
        QTest::addColumn<QString>("dislikeText");
        QTest::newRow("like") << "Like" << 5 << 3 << 2.5 << "600" << "300";
        QTest::newRow("dislike") << "Dislike" << 5 << 3 << 2.5 << "500" << "400";
        QTest::newRow("like while the counts run") << "Like" << 5 << 3 << 0.8 << "600" << "300";
        QTest::newRow("like at scale ten") << "Like" << 150 << 20 << 2.5 << "1.5k" << "200";
        QTest::newRow("dislike at scale one") << "Dislike" << 1200 << 999 << 2.5 << "1.2k" << "1.0k";
        QTest::newRow("no counts") << "Like" << 0 << 9 << 2.5 << "" << "";
    }
    void reviewShowsBeforeTheNextTurn()
    {
        QFETCH(QString, button);
        QFETCH(int, like);
        QFETCH(int, dislike);
        QFETCH(double, pressAfter);
        QFETCH(QString, likeText);
        QFETCH(QString, dislikeText);
        startHarness();
        only({challenge(11, true, "Tell us a secret", false, {}, {}, like, dislike)});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(pressAfter);
        auto &prefs = h->platform().preferences();
        const QString counter = button == QLatin1String("Like") ? QStringLiteral("ChallengeLiked")
                                                                 : QStringLiteral("ChallengeDislike");
        const auto pressed = button == QLatin1String("Like") ? ContentPanelManager::Review::Like
                                                              : ContentPanelManager::Review::Dislike;

        const auto players = *GameData::PlayerList();
        const PlayerPtr next = players.at((players.indexOf(GameData::CurrentPlayer()) + 1) % players.size());
        QVERIFY(h->press(button));
        QCOMPARE(prefs.getInt(counter), 1);
        QVERIFY(content()->acknowledging());
        QCOMPARE(content()->pulsed(), pressed);
        QVERIFY(h->press(button));  // a second tap while it shows
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(ContentPanelManager::AcknowledgeSeconds / 2);
        QCOMPARE(prefs.getInt(counter), 1);
        QVERIFY(content()->reviewPulse() > 0.3 && content()->reviewPulse() < 0.7);
        h->screenshot(QStringLiteral("Gameplay-screen-review-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(content()->likeCount(), likeText);
        QCOMPARE(content()->dislikeCount(), dislikeText);
        QVERIFY(!choosing());
        QVERIFY(content()->panel()->shown());

        h->step(ContentPanelManager::AcknowledgeSeconds / 2 + 0.05);
        QVERIFY(choosing());
        QVERIFY(!content()->acknowledging());
        QCOMPARE(content()->reviewPulse(), 0.0);
        QCOMPARE(content()->pulsed(), ContentPanelManager::Review::None);
        QCOMPARE(GameData::CurrentPlayer(), next);  // one turn on, none skipped
        h->step(0.5);
        QCOMPARE(h->platform().tweens().activeCount(), 0);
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

    // One press is one action, every turn of a game: a like counts once,
    // sends one review and starts one turn (the next player, none skipped);
    // done sends none. The reviews go to a server that counts them, and the
    // next turn does not wait for its answer.
    void onePressIsOneActionEveryTurn()
    {
        ScriptedServer reviews;
        GameHarness::Options o;
        o.seed = 7;
        o.servicesBase = reviews.baseUrl();
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        installAvatars();
        only(plainChallenges(100, 10, 10));
        setPlayers(threePlayers());
        openGame();
        const auto sent = [&] {
            int n = 0;
            for (int id = 101; id <= 120; ++id)
                for (const char *verdict : {"great", "bad"})
                    n += reviews.requests("/api/zib/review/" + QByteArray::number(id) + "/Velmo/" + verdict);
            return n;
        };
        auto &prefs = h->platform().preferences();
        const QStringList order{"Ann", "Bob", "Cy", "Ann", "Bob"};
        for (int turn = 1; turn <= 4; ++turn) {
            QCOMPARE(GameData::CurrentPlayer()->strname, order.at(turn - 1));
            QVERIFY(h->press(turn % 2 ? QStringLiteral("Truth") : QStringLiteral("Dare")));
            h->step(0.2);
            QVERIFY(h->press(QStringLiteral("Like")));
            h->step(ContentPanelManager::AcknowledgeSeconds);
            QVERIFY(choosing());
            QCOMPARE(GameData::CurrentPlayer()->strname, order.at(turn));
            QCOMPARE(prefs.getInt(GameplayKeys::ChallengeLiked), turn);
            QVERIFY(h->runUntil([&] { return h->platform().web().inFlight() == 0; }, 5.0));
            QCOMPARE(sent(), turn);
            h->step(0.2);
        }
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.2);
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.5);
        QVERIFY(h->runUntil([&] { return h->platform().web().inFlight() == 0; }, 5.0));
        QCOMPARE(sent(), 4);
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QVERIFY(h->press(QStringLiteral("Dislike")));
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeDislike), 1);
        QCOMPARE(prefs.getInt(GameplayKeys::ChallengeLiked), 4);
    }

    // The rate and add-player buttons are offered while choosing only.
    void rateAndAddPlayerOnlyWhileChoosing()
    {
        openPlainGame();
        QVERIFY(h->find(QStringLiteral("Rate the app")));
        QVERIFY(h->find(QStringLiteral("Add players")));
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QVERIFY(!h->find(QStringLiteral("Rate the app")));
        QVERIFY(!h->find(QStringLiteral("Add players")));
        QVERIFY(h->find(QStringLiteral("Back to categories")));
        QVERIFY(h->find(QStringLiteral("Write your own questions")));
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.2);
        // The press is counted ("RateClicked") before the store page opens.
        int openedWhenCounted = -1;
        QObject watch;
        connect(&h->platform().preferences(), &Preferences::changed, &watch, [&](const QString &key) {
            if (key == ShellKeys::RateClicked)
                openedWhenCounted = int(h->platform().browsers().opened().size());
        });
        QVERIFY(h->press(QStringLiteral("Rate the app")));
        QCOMPARE(openedWhenCounted, 0);
        QCOMPARE(h->platform().preferences().getInt(ShellKeys::RateClicked), 1);
        QCOMPARE(h->platform().browsers().opened().size(), 1);
        QCOMPARE(h->platform().browsers().opened().first().url.toString(), h->platform().settings().storeUrl());
        QVERIFY(choosing());
    }

    // The own-question button opens the editor over the game, which leaves
    // the game beneath out of reach while it is up; closing it brings the
    // game back and loads the group's own questions again (the push tag is
    // sent once more). Each press opens a new editor.
    void ownQuestionEditorOpensOverTheGame()
    {
        openPlainGame();
        const auto loads = [&] {
            int n = 0;
            for (const auto call : h->platform().push().calls())
                n += call.toObject().value(QStringLiteral("key")).toString() == GameplayKeys::OwnQuestionAmount;
            return n;
        };
        QVERIFY(h->runUntil([&] { return loads() == 1; }, 10.0));
        const QString close = QStringLiteral("Close own questions");
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(!h->find(close));
            QVERIFY(h->press(QStringLiteral("Write your own questions")));
            QVERIFY2(h->runUntil([&] { return h->find(close) != nullptr; }, 10.0), qPrintable(h->accessibleNames().join(u'|')));
            // The game beneath is covered: a screen reader does not reach it.
            const auto offered = layoutcheck::exposed(h->window());
            for (const QString &beneath : {QStringLiteral("Truth"), QStringLiteral("Back to categories")})
                QVERIFY(std::none_of(offered.begin(), offered.end(), [&](const layoutcheck::Node &n) { return n.name == beneath; }));
            QVERIFY(h->press(close));
            QVERIFY(h->runUntil([&] { return loads() == 1 + opening; }, 10.0));
            h->step(0.2);
            QVERIFY(!h->find(close));
            QVERIFY(h->find(QStringLiteral("Truth")));
            QVERIFY(choosing());
        }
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
    // Every category name of every language shows whole wherever the game
    // shows it (the choice panel's header, the card, the strip) at every
    // window shape, and each strip tile is spoken with the language's term.
    void categoryNamesWhole_data()
    {
        languagesAndShapes();
    }
    void categoryNamesWhole()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        startHarness(language, 7, size, tablet);
        const auto levels = shippedContent(language);
        QCOMPARE(levels->size(), 8);
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        const auto &loc = h->platform().localisation();
        auto cut = [this] { return layoutcheck::problems(h->window()).filter(QStringLiteral("is cut")); };
        QCOMPARE(tileRows().size(), levels->size());
        for (int i = 0; i < levels->size(); ++i) {
            const QString name = tileRows().at(i).name();
            zib()->SelectCatInGame(i);  // what a tap on the tile runs
            h->step(0.5);
            QCOMPARE(game()->currentCategoryName(), name);
            QCOMPARE(stripTiles().at(i)->property("accessibleName").toString(),
                     loc.term(QStringLiteral("Gameplay/tile current")).arg(name));
            QVERIFY(h->find(loc.term(QStringLiteral("Gameplay/category")) + QLatin1Char(' ') + name));
            QStringList problems = cut();
            QVERIFY2(problems.isEmpty(), qPrintable(name + ", choosing: " + problems.join(QStringLiteral("; "))));
            QVERIFY(h->press(zib()->leftLabel()));
            h->step(0.5);
            problems = cut();
            QVERIFY2(problems.isEmpty(), qPrintable(name + ", challenge: " + problems.join(QStringLiteral("; "))));
            QVERIFY(h->press(loc.term(QStringLiteral("Gameplay/done"))));
            h->step(0.3);
        }
        const auto drawn = stripTiles();
        for (int i = 0; i < drawn.size(); ++i)
            if (!tileRows().at(i).IsCurrentCat)
                QCOMPARE(drawn.at(i)->property("accessibleName").toString(),
                         loc.term(QStringLiteral("Gameplay/tile")).arg(tileRows().at(i).name()));
    }

    void choiceButtonsByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dareTintOnLeft");
        QTest::addColumn<QString>("leftLabel");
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
        QQuickItem *leftButton = h->find(zib()->leftLabel());
        QQuickItem *rightButton = h->find(zib()->rightLabel());
        QVERIFY(leftButton && rightButton);
        QVERIFY(leftButton->mapToScene(QPointF(0, 0)).x() < rightButton->mapToScene(QPointF(0, 0)).x());
        const QColor left = leftButton->property("accentColor").value<QColor>();
        const QColor right = rightButton->property("accentColor").value<QColor>();
        QCOMPARE(left, dareTintOnLeft ? zib()->dareColor : zib()->truthColor);
        QCOMPARE(right, dareTintOnLeft ? zib()->truthColor : zib()->dareColor);
        QCOMPARE(zib()->leftLabel(), leftLabel);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(h->press(leftLabel));
            QCOMPARE(game()->currentChallenge->truth, leftDrawsTruth);
            h->step(0.2);
            QVERIFY(h->press(h->platform().localisation().term(QStringLiteral("Gameplay/done"))));
            h->step(0.2);
        }
        QVERIFY(h->press(zib()->rightLabel()));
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
        setCategories(*levels, levels->mid(0, categories));
        setPlayers(threePlayers());
        openGame();
        auto *strip = zib()->levelPanelManager();
        auto *flick = stripView();
        QVERIFY(flick);
        QCOMPARE(tileRows().size(), categories);
        QCOMPARE(strip->fitToContent(), scrolls);
        // The strip's outer rectangle stands at the top of its area, as wide.
        QQuickItem *outer = flick->parentItem();
        QCOMPARE(outer->width(), outer->parentItem()->width());
        QCOMPARE(outer->y(), 0.0);
        QQuickItem *container = ui::findChildItem(flick, QStringLiteral("stripTiles"));
        const auto tiles = stripTiles();
        QCOMPARE(tiles.size(), categories);
        // Spacings are reference units; the items measure window pixels.
        const double unit = h->platform().metrics().unit();
        const double gap = tiles.at(1)->x() - (tiles.at(0)->x() + tiles.at(0)->width());
        if (scrolls) {
            QVERIFY(container->width() > flick->width());
            QCOMPARE(gap, 24.0 * unit);
        } else {
            QCOMPARE(container->width(), flick->width());
            QCOMPARE(gap, 30.0 * unit);
            // No side padding: the tiles are centred as a row of their own.
            const double left = tiles.first()->mapToItem(container, QPointF(0, 0)).x();
            const double right = container->width() - tiles.last()->mapToItem(container, QPointF(tiles.last()->width(), 0)).x();
            QVERIFY(qAbs(left - right) <= 1.0);
        }
        // Tile names are "lvl_" + old_id, in the order of the selection.
        for (int i = 0; i < categories; ++i)
            QCOMPARE(tiles.at(i)->objectName(), QStringLiteral("lvl_%1").arg(levels->at(i)->old_id));

        // Marking another category moves the strip only when it scrolls.
        const int last = categories - 1;
        if (tileRows().at(last).Category == game()->currentCat)
            QSKIP("the seeded draw marked the last tile");
        zib()->SelectCatInGame(last);  // what a tap on the last tile runs (it may lie outside the view)
        h->stepFrames(1);
        QCOMPARE(game()->currentCat, tileRows().at(last).Category);
        const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height())).adjusted(-1, -1, 1, 1);
        QVERIFY(view.contains(tiles.at(last)->mapRectToScene(QRectF(0, 0, tiles.at(last)->width(), tiles.at(last)->height()))));
        QCOMPARE(contentX() > 0, scrolls);
        // The tile that is already current: no scroll.
        scrollStripTo(0.0);
        zib()->SelectCatInGame(last);
        h->stepFrames(1);
        QCOMPARE(contentX(), 0.0);
    }

    // A jump to a tile right of the content's start brings it to rest 400
    // units from the view's left edge (within the content); the first tile,
    // nearer the start than that, brings the view back to its start. The
    // view moves sideways only.
    void snapToMarkedTile()
    {
        startHarness();
        const auto levels = shippedContent();
        setCategories(*levels, *levels);
        setPlayers(threePlayers());
        openGame();
        auto *flick = stripView();
        QVERIFY(zib()->levelPanelManager()->fitToContent());
        auto *contentItem = qvariant_cast<QQuickItem *>(flick->property("contentItem"));

        int target = 5;
        if (tileRows().at(target).Category == game()->currentCat)
            target = 6;
        QQuickItem *tile = stripTiles().at(target);
        const double offset = tile->mapToItem(contentItem, QPointF(0, 0)).x();
        QVERIFY(offset > 0);
        zib()->SelectCatInGame(target);  // it lies outside the view: what a tap on it runs
        QCOMPARE(game()->currentCat, tileRows().at(target).Category);
        const double inset = 400.0 * h->platform().metrics().unit();  // reference units to pixels
        const double maxX = flick->property("contentWidth").toDouble() - flick->width();
        QCOMPARE(contentX(), std::clamp(offset - inset, 0.0, maxX));
        QCOMPARE(flick->property("contentY").toDouble(), 0.0);
        // The marked tile is in view.
        const QPointF inView = tile->mapToItem(flick, QPointF(tile->width() / 2, 0));
        QVERIFY(inView.x() > 0 && inView.x() < flick->width());
        h->screenshot(QStringLiteral("Gameplay-screen-strip-scrolled.png"));

        swipeStripToEnd();
        QVERIFY(contentX() > 0);
        const int first = tileRows().at(0).Category == game()->currentCat ? 1 : 0;
        zib()->SelectCatInGame(first);
        QCOMPARE(contentX(), std::clamp(stripTiles().at(first)->mapToItem(contentItem, QPointF(0, 0)).x() - inset, 0.0, maxX));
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
        const auto tiles = stripTiles();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(levels->at(5)->old_id, 6);
        QCOMPARE(tiles.at(1)->property("name").toString(), levels->at(5)->name);
        const auto iconTop = [](QQuickItem *tile) {
            for (QQuickItem *part : tilePicture(tile)->childItems())
                if (part->inherits("QQuickImage"))
                    return part->y();
            return -1.0;
        };
        for (QQuickItem *t : tiles)
            QCOMPARE(tilePicture(t)->rotation(), -5.2);
        QVERIFY(iconTop(tiles.at(0)) >= 0);
        QCOMPARE(iconTop(tiles.at(1)) - iconTop(tiles.at(0)), 40.0 * h->platform().metrics().unit());
    }

    // With one selected category the strip's only tile is never marked.
    void oneCategoryIsNeverMarked()
    {
        startHarness();
        only(plainChallenges(0, 4, 4));
        setPlayers(threePlayers());
        openGame();
        QCOMPARE(tileRows().size(), 1);
        playTurn(QStringLiteral("Truth"));
        QVERIFY(!tileRows().first().IsCurrentCat);
        QCOMPARE(tilePicture(stripTiles().first())->opacity(), 1.0);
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
        QVERIFY(!zib()->panel()->interactive());
        QCOMPARE(canvas->thisCanvas->opacity(), 1.0);
        QVERIFY(canvas->warningPanelGroup->opacity() > 0.9);
        QVERIFY(!h->find(QStringLiteral("Truth")));
        h->screenshot(QStringLiteral("Gameplay-screen-not-enough-players.png"));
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
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Ann"));
        QCOMPARE(GameData::SecondPlayer()->strname, QStringLiteral("Zoe"));
        QVERIFY(h->find(QStringLiteral("Truth")));
    }

    // ---- games of real groups ----------------------------------------------

    // Partners marked on the player canvas play the couples category
    // together: in its turns the second player is the current player's
    // partner, whom the card names; a player without a partner gets a turn
    // of the other category; a tap on the couples tile brings the partner in.
    // With no partners marked the couples category goes to anyone.
    void partnersPlayCouplesTurns_data()
    {
        QTest::addColumn<bool>("markPartners");
        QTest::addColumn<bool>("otherCategory");
        QTest::newRow("partners, beside another category") << true << true;
        QTest::newRow("partners, the couples category alone") << true << false;
        QTest::newRow("no partners") << false << true;
    }
    void partnersPlayCouplesTurns()
    {
        QFETCH(bool, markPartners);
        QFETCH(bool, otherCategory);
        startHarness();
        QList<ChalengePtr> love;
        for (int i = 1; i <= 12; ++i)
            love << challenge(300 + i, true, QStringLiteral("Make a declaration of love to {Player2} (%1)").arg(i));
        auto couples = category(103, GameplayManager::CoupleOldId, "Couples", "EC407A", love);
        auto warmUp = category(101, 1, "Warm-up", "4FC3F7", plainChallenges(0, 12, 0));
        setCategories({warmUp, couples}, otherCategory ? QList<CategoryPtr>{warmUp, couples} : QList<CategoryPtr>{couples});
        setPlayers({player("Ann", "W", 0), player("Bob", "M", 1), player("Cy", "W", 2), player("Dee", "M", 3)});
        openGame();
        if (markPartners) {
            QVERIFY(h->press(QStringLiteral("Add players")));
            h->step(0.3);
            QVERIFY2(h->press(QStringLiteral("Partner of Ann: none")), qPrintable(h->accessibleNames().join(u'|')));
            h->step(0.3);
            // The picker's choice, not the row's name.
            QQuickItem *bob = nullptr;
            for (const auto &node : layoutcheck::exposed(h->window()))
                if (node.name == QLatin1String("Bob") && node.role == QAccessible::Button)
                    bob = node.item;
            QVERIFY(h->pressItem(bob));
            h->step(0.3);
            QVERIFY(h->find(QStringLiteral("Partner of Bob: Ann")));
            QVERIFY(h->press(QStringLiteral("Play")));
            h->step(0.5);
            QVERIFY(choosing());
        }
        const QHash<QString, QString> partner =
            markPartners ? QHash<QString, QString>{{"Ann", "Bob"}, {"Bob", "Ann"}} : QHash<QString, QString>{};
        QSet<QString> coupleTurnsOf;
        for (int turn = 0; turn < 16; ++turn) {
            const QString current = GameData::CurrentPlayer()->strname;
            const QString second = GameData::SecondPlayer()->strname;
            QVERIFY(second != current);
            const bool coupleTurn = game()->currentCat == couples;
            if (coupleTurn) {
                coupleTurnsOf << current;
                if (partner.contains(current))
                    QCOMPARE(second, partner.value(current));
            }
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(0.2);
            if (coupleTurn)
                QVERIFY2(content()->challengeText().contains(QStringLiteral("love to ") + second), qPrintable(content()->challengeText()));
            QVERIFY(h->press(QStringLiteral("Done")));
            h->step(0.3);
        }
        if (!otherCategory) {
            // Nothing else to play: everyone's turns are the couples', the
            // others' with a second player at random.
            QCOMPARE(coupleTurnsOf, (QSet<QString>{"Ann", "Bob", "Cy", "Dee"}));
            return;
        }
        if (!markPartners) {
            QVERIFY(coupleTurnsOf.contains("Cy") || coupleTurnsOf.contains("Dee"));
            return;
        }
        QVERIFY(!coupleTurnsOf.isEmpty());
        QVERIFY(!coupleTurnsOf.contains("Cy") && !coupleTurnsOf.contains("Dee"));
        // A tap on the couples tile in a turn of the other category.
        for (int turn = 0; turn < 40 && (GameData::CurrentPlayer()->strname != "Ann" || game()->currentCat == couples); ++turn)
            playTurn(QStringLiteral("Truth"));
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Ann"));
        QCOMPARE(game()->currentCat, warmUp);
        QVERIFY(h->press(QStringLiteral("Category Couples")));
        h->step(0.2);
        QCOMPARE(GameData::SecondPlayer()->strname, QStringLiteral("Bob"));
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QVERIFY(content()->challengeText().contains(QStringLiteral("love to Bob")));
        h->screenshot(QStringLiteral("Gameplay-screen-couples-turn.png"));
    }

    // "Another" puts a new challenge of the same kind on the card for the
    // same two players, each fitting one once before any comes again: the
    // seen list records each, the game's count of challenges stays at the
    // turn's one, and done then closes the turn as usual.
    void anotherChallenge_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("truth") << "Truth";
        QTest::newRow("dare") << "Dare";
    }
    void anotherChallenge()
    {
        QFETCH(QString, choice);
        startHarness();
        only(plainChallenges(0, 4, 4));
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(choice));
        h->step(0.3);
        const bool truth = choice == QLatin1String("Truth");
        const PlayerPtr current = GameData::CurrentPlayer();
        const PlayerPtr second = GameData::SecondPlayer();
        QSet<int> shown{game()->currentChallenge->id};
        for (int press = 1; press <= 3; ++press) {
            const int before = game()->currentChallenge->id;
            QVERIFY(h->press(QStringLiteral("Another challenge")));
            // The new card comes in on the panel, which stays open.
            QVERIFY(content()->cardReveal() < 0.5);
            QVERIFY(content()->panel()->interactive() && content()->panel()->catchesTouches());
            h->step(0.5);
            const ChalengePtr now = game()->currentChallenge;
            QVERIFY(now->id != before);
            QCOMPARE(now->truth, truth);
            QVERIFY(h->find(now->text));
            QCOMPARE(GameData::CurrentPlayer(), current);
            QCOMPARE(GameData::SecondPlayer(), second);
            shown << now->id;
        }
        QCOMPARE(shown.size(), 4);
        const std::vector<int> seen = storedSeen(1);
        QCOMPARE(QSet<int>(seen.begin(), seen.end()), shown);
        QCOMPARE(int(seen.size()), 4);
        QCOMPARE(GameData::TotalQuestion(), 1);
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.3);
        QVERIFY(choosing());
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Bob"));
    }

    // Another timed dare in place of one whose countdown runs brings its own
    // time, ready to start; nothing ticks for the one that went.
    void anotherTimedDareHasItsOwnCountdown()
    {
        startHarness();
        auto plank = challenge(21, false, "Hold a plank for 45 seconds");
        plank->timer = 45;
        auto sing = challenge(22, false, "Sing for 20 seconds");
        sing->timer = 20;
        only({plank, sing});
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Start the countdown")));
        h->step(5.0);
        QCOMPARE(content()->countdown()->state(), Countdown::State::Running);
        QVERIFY(h->press(QStringLiteral("Another challenge")));
        h->step(0.5);
        const int timer = game()->currentChallenge->timer;
        QCOMPARE(content()->countdown()->state(), Countdown::State::Ready);
        QCOMPARE(content()->countdown()->remaining(), timer);
        QVERIFY(h->find(QStringLiteral("Start the countdown")));
        h->step(60.0);
        QCOMPARE(content()->countdown()->remaining(), timer);
        QVERIFY(!h->platform().clock().hasPending());
    }

    // "Another" is not offered where it would have nothing to give: the
    // rate-the-app dare, a challenge that is the only one of its kind, or
    // the only one that fits the players' genders.
    void anotherNotOffered_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("the rate-the-app dare") << "rate dare";
        QTest::newRow("the only truth") << "only truth";
        QTest::newRow("the only truth for a woman") << "only fitting truth";
    }
    void anotherNotOffered()
    {
        QFETCH(QString, situation);
        startHarness();
        setPlayers(threePlayers());  // Ann, a woman, has the first turn
        QList<ChalengePtr> challenges = plainChallenges(10, 0, 3);
        challenges << challenge(1, true);
        if (situation == QLatin1String("only fitting truth"))
            challenges << challenge(2, true, "For men only", false, "M");
        only(challenges);
        const QString choice = situation == QLatin1String("rate dare") ? QStringLiteral("Dare") : QStringLiteral("Truth");
        if (situation == QLatin1String("rate dare"))
            h->platform().preferences().setInt(GameplayKeys::ShowRateDare, 1);
        openGame();
        if (situation == QLatin1String("rate dare"))
            GameData::setTotalQuestion(game()->rateUsAt - 1);
        QVERIFY(h->press(choice));
        h->step(0.3);
        QCOMPARE(content()->rateDareShown(), situation == QLatin1String("rate dare"));
        QVERIFY(!content()->anotherShown());
        QVERIFY(!h->find(QStringLiteral("Another challenge")));
        // Done takes the whole foot of the card.
        QQuickItem *done = h->find(QStringLiteral("Done"));
        QVERIFY(done);
        QCOMPARE(done->width(), done->parentItem()->width());
        content()->ClickAnother();  // what the button would run
        QCOMPARE(game()->currentChallenge->id, situation == QLatin1String("rate dare") ? 0 : 1);
        // A dare of that category has others beside it.
        QVERIFY(h->press(QStringLiteral("Done")));
        h->step(0.3);
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.3);
        QVERIFY(h->find(QStringLiteral("Another challenge")));
    }

    // A like closes the turn: "Another" pressed while it shows changes
    // nothing, and the next turn comes as it would.
    void anotherAfterALikeChangesNothing()
    {
        startHarness();
        only(plainChallenges(0, 4, 0));
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.3);
        const int liked = game()->currentChallenge->id;
        QVERIFY(h->press(QStringLiteral("Like")));
        h->step(0.1);
        QVERIFY(h->press(QStringLiteral("Another challenge")));
        QCOMPARE(game()->currentChallenge->id, liked);
        QCOMPARE(storedSeen(1), std::vector<int>{liked});
        h->step(ContentPanelManager::AcknowledgeSeconds);
        QVERIFY(choosing());
        QCOMPARE(GameData::CurrentPlayer()->strname, QStringLiteral("Bob"));
    }

    // "Our questions" joins the turn draw while it holds a question not yet
    // shown in this game: beside one category, two own truths have a turn
    // each in sixteen turns (not one turn in two), each text once; its tile
    // still draws one after that.
    void ownQuestionsDrawnUntilEachWasShown()
    {
        ScriptedServer questions;
        questions.on("/Zib/jsonselect.php",
                     {ScriptedServer::Mode::Answer, 200, "application/json",
                      R"([{"content":"Who is the hero of <b>{Player2}</b>?","id":4,"type":"Truth","user":"1","language":"English","onn":1},)"
                      R"({"content":"What did you dream of last night?","id":5,"type":"Truth","user":"1","language":"English","onn":1}])"});
        GameHarness::Options o;
        o.seed = 7;
        o.servicesBase = questions.baseUrl();
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        installAvatars();
        only(plainChallenges(0, 20, 0));
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->runUntil([&] { return game()->ownQuestionCount() == 2; }, 10.0));
        h->step(0.3);
        QStringList ownShown;
        for (int turn = 0; turn < 16; ++turn) {
            const bool own = game()->currentCat == game()->ownCategory;
            QVERIFY(h->press(QStringLiteral("Truth")));
            h->step(0.2);
            QCOMPARE(game()->isOwnChallenge(), own);
            if (own)
                ownShown << content()->spokenContent();
            QVERIFY(h->press(QStringLiteral("Done")));
            h->step(0.3);
        }
        QCOMPARE(ownShown.size(), 2);
        QVERIFY(ownShown.at(0) != ownShown.at(1));
        QVERIFY(h->press(QStringLiteral("Category Our questions")));
        h->step(0.2);
        QCOMPARE(game()->currentCat, game()->ownCategory);
        QVERIFY(h->press(QStringLiteral("Truth")));
        h->step(0.2);
        QVERIFY(game()->isOwnChallenge());
    }

    // In French, "de" and "que" before a name that begins with a vowel sound
    // are elided as the names go in, in content texts and in bold own
    // questions, on the card and for a screen reader; other languages keep
    // the text as it is written.
    void namesElidedInFrench_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");  // as a screen reader says it
        QTest::addColumn<QString>("drawn");  // as the card's text holds it
        QTest::newRow("French") << "French" << false << "Fais le portrait chinois de {Player2}"
                                << "Fais le portrait chinois d'Inès" << "Fais le portrait chinois d'Inès";
        QTest::newRow("French, que") << "French" << false << "Devine ce que {Player2} pense de toi"
                                     << "Devine ce qu'Inès pense de toi" << "Devine ce qu'Inès pense de toi";
        QTest::newRow("French, own question") << "French" << true << "Tiens la main de <b>{Player2}</b>"
                                              << "Tiens la main d'Inès" << "Tiens la main d'<b>Inès</b>";
        QTest::newRow("Italian") << "Italian" << false << "Il ritratto de {Player2}" << "Il ritratto de Inès"
                                 << "Il ritratto de Inès";
        QTest::newRow("Spanish, own question") << "Spanish" << true << "La mano de <b>{Player2}</b>"
                                               << "La mano de Inès" << "La mano de <b>Inès</b>";
    }
    void namesElidedInFrench()
    {
        QFETCH(QString, language);
        QFETCH(bool, own);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, drawn);
        ScriptedServer questions;
        QJsonObject record{{"content", text}, {"id", 9}, {"type", "Truth"}, {"user", "1"}, {"language", language}, {"onn", 1}};
        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json",
                                             own ? QJsonDocument(QJsonArray{record}).toJson() : QByteArray("[]")});
        GameHarness::Options o;
        o.language = language;
        o.seed = 7;
        o.servicesBase = questions.baseUrl();
        h = std::make_unique<GameHarness>(o);
        GameData::resetForTests();
        installAvatars();
        only({challenge(1, true, own ? QStringLiteral("Une vérité") : text)});
        setPlayers({player("Ann", "W", 0), player("Inès", "W", 1)});
        openGame();
        const auto &loc = h->platform().localisation();
        if (own) {
            QVERIFY(h->runUntil([&] { return tileRows().size() == 2; }, 10.0));
            h->step(0.3);
            QVERIFY(h->press(loc.term(QStringLiteral("Gameplay/tile")).arg(game()->ownCategory->name)));
            h->step(0.2);
        }
        QVERIFY(h->press(zib()->leftDrawsTruth() ? zib()->leftLabel() : zib()->rightLabel()));
        h->step(0.3);
        QCOMPARE(game()->isOwnChallenge(), own);
        QCOMPARE(content()->challengeText(), drawn);
        QQuickItem *card = h->find(shown);
        QVERIFY2(card, qPrintable(h->accessibleNames().join(u'|')));
        QCOMPARE(card->property("text").toString(), drawn);
    }

    // The countdown's control is a button for a screen reader and to the
    // eye: in every state it is offered, on every shipped category colour,
    // its fill stands out from the card around it (at least 3:1, as a
    // control must against what surrounds it).
    void countdownControlIsAButton_data()
    {
        QTest::addColumn<QString>("colour");
        for (const QString &code : shippedColours())
            QTest::newRow(qPrintable(code)) << code;
    }
    void countdownControlIsAButton()
    {
        QFETCH(QString, colour);
        startHarness();
        auto dare = challenge(22, false, "Sing for 10 seconds");
        dare->timer = 10;
        auto cat = only({dare});
        cat->color_code = colour;
        cat->color = Special::GetColorFromString(colour);
        setPlayers(threePlayers());
        openGame();
        QVERIFY(h->press(QStringLiteral("Dare")));
        h->step(0.5);
        // Each state's control, and what brings the next state.
        const QList<std::pair<QString, std::function<void()>>> states{
            {"Start the countdown", [&] { QVERIFY(h->press(QStringLiteral("Start the countdown"))); h->step(0.2); }},
            {"Pause the countdown", [&] { QVERIFY(h->press(QStringLiteral("Pause the countdown"))); h->step(0.2); }},
            {"Resume the countdown", [&] { QVERIFY(h->press(QStringLiteral("Resume the countdown"))); h->step(10.5); }},
            {"Start the countdown again", [&] { QVERIFY(h->press(QStringLiteral("Start the countdown again"))); h->step(0.2); }},
        };
        for (const auto &[name, next] : states) {
            QQuickItem *control = h->find(name);
            QVERIFY2(control, qPrintable(name));
            bool aButton = false;
            for (const auto &node : layoutcheck::exposed(h->window()))
                aButton = aButton || (node.name == name && node.role == QAccessible::Button);
            QVERIFY2(aButton, qPrintable(name));
            const QImage shot = h->screenshot(QStringLiteral("Gameplay-countdown-%1-%2.png").arg(colour, QString(name).replace(' ', '-')));
            const QPointF fill = control->mapToScene(QPointF(8.0, control->height() / 2));
            const QPointF around = control->mapToScene(QPointF(control->width() / 2, -6.0));
            const double ratio = layoutcheck::contrast(shot.pixelColor(fill.toPoint()), shot.pixelColor(around.toPoint()));
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(ratio, 0, 'f', 2)));
            next();
        }
        QCOMPARE(content()->countdown()->state(), Countdown::State::Running);
    }

    // The controls of the card (another beside done, the countdown's control
    // up to "Again") keep the layout rules in every language at every window
    // shape: inside the window, large enough to tap, apart, their texts whole.
    void cardControlsKeepTheLayoutRules_data()
    {
        languagesAndShapes();
    }
    void cardControlsKeepTheLayoutRules()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        startHarness(language, 7, size, tablet);
        // The language's longest timed dare, beside another one.
        QList<ChalengePtr> timed;
        const auto levels = shippedContent(language);
        for (const auto &cat : std::as_const(*levels))
            for (const auto &c : std::as_const(cat->challenges))
                if (!c->truth && c->timer > 0)
                    timed << c;
        std::sort(timed.begin(), timed.end(), [](const ChalengePtr &a, const ChalengePtr &b) { return a->text.size() > b->text.size(); });
        QVERIFY(timed.size() >= 2);
        only(timed.mid(0, 2));
        setPlayers(threePlayers());
        openGame();
        const auto &loc = h->platform().localisation();
        const auto term = [&](const char *key) { return loc.term(QString::fromLatin1(key)); };
        QVERIFY(h->press(zib()->leftDrawsTruth() ? zib()->rightLabel() : zib()->leftLabel()));
        h->step(0.5);
        const QString shape = QStringLiteral("%1-%2x%3").arg(language).arg(size.width()).arg(size.height());
        for (const char *state : {"ready", "over"}) {
            if (QLatin1String(state) == QLatin1String("over")) {
                QVERIFY(h->press(term("Gameplay/countdown start name")));
                // Until the sign has pulsed and rests.
                h->step(game()->currentChallenge->timer + Countdown::PulseCount * Countdown::PulseSeconds + 0.2);
                QVERIFY(h->find(term("Gameplay/countdown again name")));
            }
            QVERIFY(h->find(term("Gameplay/another name")));
            h->screenshot(QStringLiteral("Gameplay-card-controls-%1-%2.png").arg(shape, QLatin1String(state)));
            const QStringList problems = layoutcheck::problems(h->window());
            QVERIFY2(problems.isEmpty(), qPrintable(QLatin1String(state) + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
        }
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
