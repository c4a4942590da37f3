// Every screen at every window shape the game supports: the real app is
// played from "Loader" to a challenge at each size, and at each step the
// window must pass the layout rules (controls inside the window, big enough
// to tap, not overlapping, no text cut, an accessibility tree that matches
// what is drawn). Screenshots are saved as <State>-<width>x<height>.png.
#include "GameData.h"
#include "GameHarness.h"
#include "GameplayKeys.h"
#include "Clock.h"
#include "ContentPanelManager.h"
#include "GameplayManager.h"
#include "JsonHelper.h"
#include "LayoutCheck.h"
#include "LevelElement.h"
#include "LevelGroup.h"
#include "LevelManager.h"
#include "LoaderAnimator.h"
#include "LoaderManager.h"
#include "PanelGroup.h"
#include "ServicesProcess.h"
#include "ShellKeys.h"
#include "Waiting.h"
#include "Ui.h"
#include "ZibPanelManager.h"

#include <QQuickItem>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Writes the player-list file: one player per name, genders in turn, each
// with an avatar of its own.
bool writePlayers(const QString &dataDir, const QStringList &names, bool withGenders = true)
{
    QList<PlayerPtr> players;
    for (const QString &name : names) {
        auto p = std::make_shared<ZibClass::Player>();
        p->strname = name;
        if (withGenders)
            p->gender = players.size() % 2 ? QStringLiteral("M") : QStringLiteral("W");
        p->iavatar = int(players.size()) % 14;
        players << p;
    }
    QFile file(dataDir + GameData::PlayerListFile);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(JsonHelper::ToJson(players).toUtf8()) > 0;
}

// The item's rectangle in the scene.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Whether `inner` lies whole inside `outer`, give or take a pixel of rounding.
bool within(const QRectF &inner, const QRectF &outer)
{
    return outer.adjusted(-1, -1, 1, 1).contains(inner);
}


// The game screen's own rules, beyond the generic ones: no text or control
// of the game overlaps another (a text over a chip, the strip over the
// choices, the player over the bar), whatever is shown of a panel lies
// inside it, and the strip shows the marked tile whole.
QRectF shownPart(const QQuickItem *item)
{
    QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (auto *a = item->parentItem(); a; a = a->parentItem())
        if (a->clip())
            r = r.intersected(a->mapRectToScene(QRectF(0, 0, a->width(), a->height())));
    return r;
}
bool holds(const QQuickItem *outer, const QQuickItem *inner)
{
    for (auto *i = inner; i; i = i->parentItem())
        if (i == outer)
            return true;
    return false;
}
QStringList gameProblems(QQuickWindow *window)
{
    QStringList out;
    auto *game = GameplayManager::Instance.data();
    auto *screen = game ? game->parentItem() : nullptr;
    auto *choice = screen ? screen->findChild<ZibPanelManager *>() : nullptr;
    auto *challenge = screen ? screen->findChild<ContentPanelManager *>() : nullptr;
    if (!choice || !challenge)
        return {QStringLiteral("no game screen")};
    // Each panel's group: the panel item's own.
    auto groupOf = [](QQuickItem *panel) { return panel->findChild<PanelGroup *>(QString(), Qt::FindDirectChildrenOnly); };
    QList<QQuickItem *> panels;
    for (QQuickItem *g : {static_cast<QQuickItem *>(groupOf(choice)), static_cast<QQuickItem *>(groupOf(challenge))})
        if (g && GameHarness::shown(g))
            panels << g;
    QList<layoutcheck::Node> nodes;
    for (const auto &n : layoutcheck::exposed(window))
        if (n.item && GameHarness::shown(n.item) && !shownPart(n.item).isEmpty()
            && (n.role == QAccessible::StaticText || layoutcheck::isControl(n.role)) && holds(screen, n.item))
            nodes << n;
    for (int i = 0; i < nodes.size(); ++i) {
        for (QQuickItem *panel : std::as_const(panels)) {
            const QRectF inside = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).adjusted(-1, -1, 1, 1);
            if (holds(panel, nodes[i].item) && !inside.contains(shownPart(nodes[i].item)))
                out << QStringLiteral("\"%1\" lies outside its panel").arg(nodes[i].name);
        }
        for (int j = i + 1; j < nodes.size(); ++j) {
            if (holds(nodes[i].item, nodes[j].item) || holds(nodes[j].item, nodes[i].item))
                continue;
            const QRectF both = shownPart(nodes[i].item).intersected(shownPart(nodes[j].item));
            if (both.width() > 1 && both.height() > 1)
                out << QStringLiteral("\"%1\" and \"%2\" overlap").arg(nodes[i].name, nodes[j].name);
        }
    }
    if (panels.contains(groupOf(choice))) {
        // The marked tile shows whole in the strip's view.
        QQuickItem *strip = ui::findChildItem(screen, QStringLiteral("stripView"));
        const int marked = choice->levelElementList()->currentIndex();
        QList<QQuickItem *> tiles;
        for (QQuickItem *row : ui::findChildItem(strip, QStringLiteral("stripTiles"))->childItems())
            for (QQuickItem *tile : row->childItems())
                if (tile->objectName().startsWith(QLatin1String("lvl_")))
                    tiles << tile;
        if (strip && marked >= 0 && marked < tiles.size()) {
            const QRectF view = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height())).adjusted(-1, -1, 1, 1);
            QQuickItem *tile = tiles.at(marked);
            if (!view.contains(tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()))))
                out << QStringLiteral("the marked tile \"%1\" is not wholly in the strip's view")
                           .arg(choice->levelElementList()->at(marked).name());
        }
    }
    return out;
}

}  // namespace

class TestLayouts : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    QStringList m_failures;

    QString term(GameHarness &h, const char *key) { return h.platform().localisation().term(QString::fromLatin1(key)); }

    // Checks the window as it is now for `state` and saves its screenshot. In
    // a row that resizes live, every state is reached at the size the window
    // opened at, then the window is resized to the row's size and checked,
    // and it goes back for the next state: each screen and panel must follow
    // a rotation without being opened again.
    // `settle` is the time given to transitions and fades; a state that runs
    // on by itself (the loader) is checked after a few frames instead.
    void check(GameHarness &h, const QString &state, const std::function<QStringList()> &more = {}, double settle = 0.5)
    {
        note(state, checkedAtRowSize(h, state, [&] { return layoutcheck::problems(h.window()) + (more ? more() : QStringList()); }, settle));
    }
    QStringList checkedAtRowSize(GameHarness &h, const QString &state, const std::function<QStringList()> &problems,
                                 double settle = 0.5)
    {
        QFETCH(QSize, size);
        QFETCH(QSize, openedAt);
        h.step(settle);
        if (openedAt.isValid() && !h.resize(size))
            return {QStringLiteral("the window could not be resized")};
        h.step(settle);
        h.screenshot(QStringLiteral("%1-%2x%3%4.png").arg(state).arg(size.width()).arg(size.height())
                         .arg(openedAt.isValid() ? QStringLiteral("-resized") : QString()));
        const QStringList found = problems();
        if (openedAt.isValid()) {
            h.resize(openedAt);
            h.step(settle);
        }
        return found;
    }

    // What the player list's own rules see: its first row shows whole in the
    // list's viewport and in the window, and scrolled to its end the list
    // shows its last row whole, so every row can be reached.
    QStringList playerListProblems(GameHarness &h)
    {
        h.step(0.5);
        QQuickItem *viewport = ui::findChildItem(h.window()->contentItem(), QStringLiteral("playerList"));
        auto *content = viewport ? qvariant_cast<QQuickItem *>(viewport->property("contentItem")) : nullptr;
        if (!content || content->childItems().isEmpty())
            return {QStringLiteral("no player list")};
        QList<QQuickItem *> rows;
        for (QQuickItem *row : content->childItems().first()->childItems())
            if (row->isVisible() && !row->inherits("QQuickRepeater"))
                rows << row;
        if (rows.isEmpty())
            return {QStringLiteral("the player list shows no rows")};
        QStringList out;
        const QRectF window(QPointF(0, 0), QSizeF(h.window()->size()));
        auto seen = [&](QQuickItem *row) {
            return within(sceneRect(row), sceneRect(viewport)) && within(sceneRect(row), window);
        };
        auto name = [](QQuickItem *row) { return row->property("strname").toString(); };
        if (!seen(rows.first()))
            out << QStringLiteral("the first row \"%1\" is not shown whole: at %2,%3 in a list viewport of %4,%5 %6x%7")
                       .arg(name(rows.first())).arg(sceneRect(rows.first()).x()).arg(sceneRect(rows.first()).y())
                       .arg(sceneRect(viewport).x()).arg(sceneRect(viewport).y())
                       .arg(sceneRect(viewport).width()).arg(sceneRect(viewport).height());
        const double end = std::max(0.0, viewport->property("contentHeight").toDouble() - viewport->height());
        ui::setProperty(viewport, "contentY", end);
        h.stepFrames(1);
        if (!seen(rows.last()))
            out << QStringLiteral("the last row \"%1\" cannot be scrolled into view").arg(name(rows.last()));
        ui::setProperty(viewport, "contentY", 0.0);
        h.stepFrames(1);
        return out;
    }

    void note(const QString &state, const QStringList &problems)
    {
        QFETCH(QString, shape);
        if (problems.isEmpty())
            return;
        m_failures << state + QLatin1Char('@') + shape + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "));
    }

    // A problem that the generic rules do not see, for `state` at this shape.
    void note(const QString &state, const QString &problem) { note(state, QStringList{problem}); }

    // The category list: scrolls it so that `item` is in the middle of its view.
    static QQuickItem *levelScroll(GameHarness &h)
    {
        return ui::findChildItem(h.platform().screens().currentScreen(), QStringLiteral("levelScroll"));
    }
    static void scrollLevelTo(GameHarness &h, QQuickItem *item)
    {
        auto *flick = levelScroll(h);
        auto *content = flick ? qvariant_cast<QQuickItem *>(flick->property("contentItem")) : nullptr;
        if (!item || !content)
            return;
        const double centre = item->mapToItem(content, QPointF(0, item->height() / 2)).y();
        const double maxY = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        ui::setProperty(flick, "contentY", std::clamp(centre - flick->height() / 2, 0.0, maxY));
        h.stepFrames(1);
    }

    // The drawn tiles of the category screen in screen order (blocks top to
    // bottom, each in the order of its tiles).
    static QList<QQuickItem *> levelTiles(GameHarness &h)
    {
        QList<QQuickItem *> out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (auto *child : item->childItems()) {
                if (child->objectName() == QLatin1String("categoryTile"))
                    out << child;
                walk(child);
            }
        };
        if (auto *screen = h.platform().screens().currentScreen())
            walk(screen);
        auto *m = h.component<LevelManager>();
        QList<QQuickItem *> ordered;
        for (const auto &tile : m ? m->allTiles() : QList<LevelElement>())
            for (auto *item : std::as_const(out))
                if (tile.Cat && item->property("old_id").toInt() == tile.Cat->old_id)
                    ordered << item;
        return ordered;
    }
    static QQuickItem *tileText(QQuickItem *tile, const char *name)
    {
        return tile->findChild<QQuickItem *>(QLatin1String(name));
    }

    // The category screen as it opens shows the first block's title and first
    // tile whole; at the end of the list the last tile is whole too, clear of
    // the play control or the line in its place; every tile's name and
    // description lie inside the tile.
    QStringList levelListProblems(GameHarness &h)
    {
        QStringList out;
        auto *m = h.component<LevelManager>();
        auto *flick = levelScroll(h);
        const auto tiles = levelTiles(h);
        if (!m || !flick || tiles.isEmpty() || m->_levelGroups.size() == 0)
            return {QStringLiteral("no category list")};
        const QRectF view = sceneRect(flick).adjusted(-0.5, -0.5, 0.5, 0.5);
        auto *firstTitle = h.find(m->_levelGroups.at(0).groupTitle);
        if (!firstTitle || !view.contains(sceneRect(firstTitle)))
            out << QStringLiteral("the first block's title is not in view at the start");
        if (!view.contains(sceneRect(tiles.first())))
            out << QStringLiteral("the first tile is not whole in view at the start");
        for (auto *t : tiles)
            for (auto *text : {tileText(t, "tileName"), tileText(t, "tileDescription")})
                if (!text || !sceneRect(t).adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(text)))
                    out << QStringLiteral("\"%1\" leaves its tile").arg(text ? text->property("text").toString() : QString());
        scrollLevelTo(h, tiles.last());
        const QRectF last = sceneRect(tiles.last());
        if (!view.contains(last))
            out << QStringLiteral("the last tile cannot be scrolled whole into view");
        for (auto *foot : {h.find(term(h, "Level/play")), h.find(term(h, "Level/pick one"))})
            if (foot && sceneRect(foot).intersected(last).height() > 0.5)
                out << QStringLiteral("\"%1\" covers the last tile").arg(foot->property("text").toString());
        ui::setProperty(flick, "contentY", 0.0);
        h.stepFrames(1);
        return out;
    }

    // Opens a content warning by tapping its tile: a selected tile goes off
    // first, the next tap warns.
    bool openWarning(GameHarness &h, const QString &state, int oldId)
    {
        auto *m = h.component<LevelManager>();
        QQuickItem *drawn = nullptr;
        for (auto *t : levelTiles(h))
            if (t->property("old_id").toInt() == oldId)
                drawn = t;
        if (!m || !drawn) {
            note(state, QStringLiteral("no tile for category %1").arg(oldId));
            return false;
        }
        scrollLevelTo(h, drawn);
        if (drawn->property("isSelect").toBool() && !pressOrNote(h, state, drawn->property("accessibleLabel").toString()))
            return false;
        if (!pressOrNote(h, state, drawn->property("accessibleLabel").toString()))
            return false;
        if (m->warningGroup()->opacity() < 1.0) {
            note(state, QStringLiteral("the warning did not open"));
            return false;
        }
        return true;
    }

    // The generic check and the game screen's own rules.
    void checkGame(GameHarness &h, const QString &state)
    {
        note(state, checkedAtRowSize(h, state, [&] { return layoutcheck::problems(h.window()) + gameProblems(h.window()); }));
    }

    // Presses a control on the way to `state`; a missing one counts against it.
    bool pressOrNote(GameHarness &h, const QString &state, const QString &control)
    {
        if (h.press(control)) {
            h.step(0.5);
            return true;
        }
        note(state, QStringLiteral("no control \"%1\" to press").arg(control));
        return false;
    }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
    }
    void cleanupTestCase() { services.reset(); }

    void everyScreenFits_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("openedAt");  // valid: each state is reached at this size, then resized live
        QTest::newRow("phone") << QStringLiteral("phone") << false << QSize(432, 936) << QSize();
        QTest::newRow("small phone") << QStringLiteral("small phone") << false << QSize(360, 640) << QSize();
        QTest::newRow("tablet") << QStringLiteral("tablet") << true << QSize(768, 1000) << QSize();
        QTest::newRow("landscape") << QStringLiteral("landscape") << true << QSize(1024, 768) << QSize();
        QTest::newRow("large landscape") << QStringLiteral("large landscape") << true << QSize(1920, 1200) << QSize();
        QTest::newRow("phone, resized from large landscape")
            << QStringLiteral("phone, resized from large landscape") << true << QSize(432, 936) << QSize(1920, 1200);
        QTest::newRow("tablet, rotated to landscape")
            << QStringLiteral("tablet, rotated to landscape") << true << QSize(1024, 768) << QSize(768, 1000);
        QTest::newRow("landscape, rotated to portrait")
            << QStringLiteral("landscape, rotated to portrait") << true << QSize(768, 1000) << QSize(1024, 768);
        QTest::newRow("large landscape, resized from small phone")
            << QStringLiteral("large landscape, resized from small phone") << false << QSize(1920, 1200) << QSize(360, 640);
    }
    void everyScreenFits()
    {
        QFETCH(bool, tablet);
        QFETCH(QSize, size);
        QFETCH(QSize, openedAt);
        m_failures.clear();
        GameHarness::Options o;
        o.windowSize = openedAt.isValid() ? openedAt : size;
        o.device = tablet ? DeviceInfo::tablet() : DeviceInfo::phone();
        GameData::resetForTests();
        {
            // Without any service: the fatal-error panel.
            GameHarness h(o);
            QVERIFY(h.open(QStringLiteral("Loader")));
            QVERIFY(h.runUntil([&] { return h.find(term(h, "Loader/retry")) != nullptr; }, 60.0, 30000));
            check(h, QStringLiteral("Loader-fatal-error"));
        }

        // Each later state is reached on its own (saved players, screens
        // opened by name), so one screen's layout never blocks the check of
        // another's.
        GameData::resetForTests();
        o.servicesBase = services->baseUrl();
        QTemporaryDir data;
        o.dataDir = data.path();
        const QStringList three{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
        QVERIFY(writePlayers(data.path(), three));
        GameHarness h(o);
        QVERIFY(h.open(QStringLiteral("Loader")));
        // The loader in its second pose (the crew and the tagline in), while
        // the last icons still load.
        auto secondPose = [&] {
            auto *m = h.component<LoaderManager>();
            return m && m->animeAnim && m->animeAnim->pose() >= 1.0;
        };
        QVERIFY(h.runUntil([&] { return secondPose() || h.screenName() != QLatin1String("Loader"); }, 60.0, 30000));
        QCOMPARE(h.screenName(), QStringLiteral("Loader"));
        // The loader goes on by itself as its pauses pass on the clock: it is
        // checked a few frames after each size change, so the check itself
        // does not run it to the player list.
        check(h, QStringLiteral("Loader"), {}, 3 * Clock::FrameSeconds);
        QCOMPARE(h.screenName(), QStringLiteral("Loader"));
        QVERIFY2(h.runUntil([&] { return h.screenName() == QLatin1String("Player_New"); }, 60.0, 30000),
                 qPrintable(h.screenName()));
        check(h, QStringLiteral("Player_New"), [&] { return playerListProblems(h); });
        // The waiting overlay over the player list, as while a request runs.
        Waiting::ShowWaiting([](bool) {});
        check(h, QStringLiteral("Waiting-overlay"));
        Waiting::HideWaiting();
        if (pressOrNote(h, QStringLiteral("Player_New-avatar-picker"), term(h, "Player/avatar of").arg(QStringLiteral("Ann")))) {
            check(h, QStringLiteral("Player_New-avatar-picker"));
            pressOrNote(h, QStringLiteral("Player_New-avatar-picker"), term(h, "Avatar/close"));
        }
        h.open(QStringLiteral("Player_New"));
        if (pressOrNote(h, QStringLiteral("Player_New-language-panel"), term(h, "Player/language"))) {
            check(h, QStringLiteral("Player_New-language-panel"));
            if (pressOrNote(h, QStringLiteral("Player_New-language-confirmation"), QStringLiteral("Italiano")))
                check(h, QStringLiteral("Player_New-language-confirmation"));
        }
        // Both warnings: one player (the count still needed), then a player without gender.
        QVERIFY(writePlayers(data.path(), {QStringLiteral("Ann")}));
        h.open(QStringLiteral("Player_New"));
        if (pressOrNote(h, QStringLiteral("Player_New-player-warning"), term(h, "Player/play")))
            check(h, QStringLiteral("Player_New-player-warning"));
        QVERIFY(writePlayers(data.path(), three, false));
        h.open(QStringLiteral("Player_New"));
        if (pressOrNote(h, QStringLiteral("Player_New-gender-warning"), term(h, "Player/play")))
            check(h, QStringLiteral("Player_New-gender-warning"));
        // A list longer than any window: it opens at its first row and scrolls to its last.
        QStringList many;
        for (int i = 1; i <= 16; ++i)
            many << QStringLiteral("Player %1").arg(i);
        QVERIFY(writePlayers(data.path(), many));
        h.open(QStringLiteral("Player_New"));
        check(h, QStringLiteral("Player_New-long-list"), [&] { return playerListProblems(h); });
        // A couple, a name of the longest kind, the partner picker, and a
        // new row whose name has reached the limit.
        const QString longest = QStringLiteral("Annegret-Sophie Müllerschön-Ku");
        QVERIFY(writePlayers(data.path(), {QStringLiteral("Ann"), QStringLiteral("Bob"), longest}));
        h.platform().preferences().setString(GameData::PartnersKey,
            QStringLiteral(R"({"array":[{"name":"Ann","nth":0,"partner":"%1","partnerNth":0}]})").arg(longest));
        h.open(QStringLiteral("Player_New"));
        check(h, QStringLiteral("Player_New-partners"), [&] { return playerListProblems(h); });
        if (pressOrNote(h, QStringLiteral("Player_New-partner-picker"), term(h, "Player/partner of").arg(QStringLiteral("Ann"), longest))) {
            check(h, QStringLiteral("Player_New-partner-picker"));
            pressOrNote(h, QStringLiteral("Player_New-partner-picker"), term(h, "Partner/close"));
        }
        if (pressOrNote(h, QStringLiteral("Player_New-name-limit"), term(h, "Player/add"))) {
            h.type(term(h, "Player/name field"), longest, false);
            check(h, QStringLiteral("Player_New-name-limit"), [&] {
                return h.find(term(h, "Player/name limit").arg(30)) ? QStringList() : QStringList{QStringLiteral("no word on the limit")};
            });
        }
        h.platform().preferences().deleteKey(GameData::PartnersKey);
        QVERIFY(writePlayers(data.path(), three));
        h.open(QStringLiteral("Player_New"));

        // The own-question editor over the player list, its list and its add
        // screen. A writer without questions lands on the add screen: one is
        // saved first, so the list has a row.
        const QString ownList = QStringLiteral("Player_New-own-questions");
        const QString ownAdd = QStringLiteral("Player_New-own-question-add");
        const QString question = QStringLiteral("Which song would {Player1} sing at a wedding, and why?");
        auto ownShown = [&](const char *control) {
            return h.runUntil([&] { return h.find(term(h, control)) != nullptr; }, 10.0);
        };
        if (pressOrNote(h, ownList, term(h, "Player/own questions"))) {
            h.runUntil([&] { return h.find(term(h, "Own/field")) || h.find(term(h, "Own/add")); }, 10.0);
            if (h.find(term(h, "Own/field"))) {
                h.type(term(h, "Own/field"), question, false);
                if (pressOrNote(h, ownList, term(h, "left zib")))
                    pressOrNote(h, ownList, term(h, "Own/save"));
            }
            if (ownShown("Own/add"))
                check(h, ownList);
            else
                note(ownList, QStringLiteral("the list did not show"));
            if (pressOrNote(h, ownAdd, term(h, "Own/add")) && ownShown("Own/field")) {
                h.type(term(h, "Own/field"), question, false);
                check(h, ownAdd);
                pressOrNote(h, ownAdd, term(h, "Own/discard"));
            }
            pressOrNote(h, ownList, term(h, "Own/back"));
        }

        // The day's warning over the category screen, not yet seen today.
        h.platform().preferences().deleteKey(ShellKeys::WarningShownDate);
        QVERIFY(h.open(QStringLiteral("Level")));
        check(h, QStringLiteral("Level-daily-warning"));
        pressOrNote(h, QStringLiteral("Level-daily-warning"), term(h, "Prompt/warning ok"));
        check(h, QStringLiteral("Level"), [&] { return levelListProblems(h); });
        if (openWarning(h, QStringLiteral("Level-couple-warning"), LevelManager::CoupleOldId)) {
            check(h, QStringLiteral("Level-couple-warning"));
            pressOrNote(h, QStringLiteral("Level-couple-warning"), term(h, "Level/close warning"));
        }
        if (openWarning(h, QStringLiteral("Level-outdoor-warning"), LevelManager::OutdoorOldId)) {
            check(h, QStringLiteral("Level-outdoor-warning"));
            pressOrNote(h, QStringLiteral("Level-outdoor-warning"), term(h, "Level/close warning"));
        }
        // Every tile off: play is gone and a line asks for a category in its place.
        for (auto *t : levelTiles(h))
            if (t->property("isSelect").toBool()) {
                scrollLevelTo(h, t);
                pressOrNote(h, QStringLiteral("Level-nothing-selected"), t->property("accessibleLabel").toString());
            }
        if (!h.find(term(h, "Level/pick one")))
            note(QStringLiteral("Level-nothing-selected"), QStringLiteral("no line in place of play"));
        ui::setProperty(levelScroll(h), "contentY", 0.0);
        check(h, QStringLiteral("Level-nothing-selected"), [&] { return levelListProblems(h); });

        GameData::setSelectedCategories(GameData::levels());
        // The day's tip over the game screen, not yet shown today.
        h.platform().preferences().deleteKey(ShellKeys::TipShownDate);
        QVERIFY(h.open(QStringLiteral("Gameplay")));
        check(h, QStringLiteral("Gameplay-daily-tip"));
        pressOrNote(h, QStringLiteral("Gameplay-daily-tip"), term(h, "Prompt/tip ok"));
        checkGame(h, QStringLiteral("Gameplay-choice"));
        if (pressOrNote(h, QStringLiteral("Gameplay-challenge"), term(h, "left zib"))) {
            h.step(2.0);
            checkGame(h, QStringLiteral("Gameplay-challenge"));
            // Another challenge in its place, on the open panel.
            if (pressOrNote(h, QStringLiteral("Gameplay-another"), term(h, "Gameplay/another name"))) {
                h.step(2.0);
                checkGame(h, QStringLiteral("Gameplay-another"));
            }
            pressOrNote(h, QStringLiteral("Gameplay-timed-dare"), term(h, "Gameplay/done"));
        }
        // A dare with a time: its countdown running, then over. For this
        // turn the categories hold their timed dares alone.
        QList<std::pair<CategoryPtr, QList<ChalengePtr>>> kept;
        for (const auto &cat : *GameData::selectedCategories()) {
            kept.append({cat, cat->challenges});
            QList<ChalengePtr> timed;
            for (const auto &c : std::as_const(cat->challenges))
                if (c->truth || c->timer > 0)
                    timed << c;
            cat->challenges = timed;
        }
        if (pressOrNote(h, QStringLiteral("Gameplay-timed-dare"), term(h, "right zib"))
            && pressOrNote(h, QStringLiteral("Gameplay-timed-dare"), term(h, "Gameplay/countdown start name"))) {
            checkGame(h, QStringLiteral("Gameplay-timed-dare"));
            auto *game = GameplayManager::Instance.data();
            h.step(game && game->currentChallenge ? game->currentChallenge->timer : 0);
            if (!h.find(term(h, "Gameplay/countdown over")))
                note(QStringLiteral("Gameplay-time-up"), QStringLiteral("no time's-up sign"));
            checkGame(h, QStringLiteral("Gameplay-time-up"));
            // "Again" runs the same time once more.
            if (pressOrNote(h, QStringLiteral("Gameplay-time-again"), term(h, "Gameplay/countdown again name")))
                checkGame(h, QStringLiteral("Gameplay-time-again"));
            pressOrNote(h, QStringLiteral("Gameplay-rate-dare"), term(h, "Gameplay/done"));
        }
        for (const auto &[cat, challenges] : std::as_const(kept))
            cat->challenges = challenges;
        // The rate-the-app dare: the eleventh challenge, a dare, when the
        // daily prompt has asked for it.
        h.platform().preferences().setInt(GameplayKeys::ShowRateDare, 1);
        if (auto *game = GameplayManager::Instance.data())
            GameData::setTotalQuestion(game->rateUsAt - 1);
        if (pressOrNote(h, QStringLiteral("Gameplay-rate-dare"), term(h, "right zib"))) {
            checkGame(h, QStringLiteral("Gameplay-rate-dare"));
            pressOrNote(h, QStringLiteral("Gameplay-player-canvas"), term(h, "Gameplay/rate now"));
        }
        // The player canvas opened over the game, and the avatar picker over it.
        if (pressOrNote(h, QStringLiteral("Gameplay-player-canvas"), term(h, "Gameplay/add players"))) {
            check(h, QStringLiteral("Gameplay-player-canvas"));
            if (pressOrNote(h, QStringLiteral("Gameplay-player-canvas-avatar-picker"),
                            term(h, "Player/avatar of").arg(QStringLiteral("Ann"))))
                check(h, QStringLiteral("Gameplay-player-canvas-avatar-picker"));
        }

        for (const QString &f : std::as_const(m_failures))
            qWarning().noquote() << f;
        QVERIFY2(m_failures.isEmpty(), qPrintable(QStringLiteral("%1 states break the layout rules (above)").arg(m_failures.size())));
    }
};

VELMO_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
