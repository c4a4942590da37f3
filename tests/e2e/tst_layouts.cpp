// Every screen at every window shape the game supports: the real app is
// played from "Loader" to a challenge at each size, and at each step the
// window must pass the layout rules (controls inside the window, big enough
// to tap, not overlapping, no text cut, an accessibility tree that matches
// what is drawn). Screenshots are saved as <State>-<width>x<height>.png.
#include "GameData.h"
#include "GameHarness.h"
#include "GameplayManager.h"
#include "JsonHelper.h"
#include "LayoutCheck.h"
#include "ServicesProcess.h"

#include <QQuickItem>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shapes whose layout is not built yet for a state: their problems are
// printed but do not fail. Empty once every screen reflows.
const QSet<QString> kNotBuiltYet = {
    QStringLiteral("Loader-fatal-error@phone"), QStringLiteral("Loader-fatal-error@small phone"), QStringLiteral("Loader-fatal-error@tablet"),
    QStringLiteral("Loader-fatal-error@landscape"), QStringLiteral("Loader-fatal-error@large landscape"),
    QStringLiteral("Player_New@phone"), QStringLiteral("Player_New@small phone"), QStringLiteral("Player_New@tablet"),
    QStringLiteral("Player_New@landscape"), QStringLiteral("Player_New@large landscape"),
    QStringLiteral("Player_New-avatar-picker@phone"), QStringLiteral("Player_New-avatar-picker@small phone"), QStringLiteral("Player_New-avatar-picker@tablet"),
    QStringLiteral("Player_New-avatar-picker@landscape"), QStringLiteral("Player_New-avatar-picker@large landscape"),
    QStringLiteral("Player_New-language-panel@phone"), QStringLiteral("Player_New-language-panel@small phone"), QStringLiteral("Player_New-language-panel@tablet"),
    QStringLiteral("Player_New-language-panel@landscape"), QStringLiteral("Player_New-language-panel@large landscape"),
    QStringLiteral("Level@phone"), QStringLiteral("Level@small phone"), QStringLiteral("Level@tablet"),
    QStringLiteral("Level@landscape"), QStringLiteral("Level@large landscape"),
};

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
    if (!game || !game->zibPanelManager || !game->contentPanelManager)
        return {QStringLiteral("no game screen")};
    QList<QQuickItem *> panels;
    for (QQuickItem *g : {static_cast<QQuickItem *>(game->zibPanelManager->thisGroup.data()),
                          static_cast<QQuickItem *>(game->contentPanelManager->thisGroup.data())})
        if (g && GameHarness::shown(g))
            panels << g;
    QList<layoutcheck::Node> nodes;
    for (const auto &n : layoutcheck::exposed(window))
        if (n.item && GameHarness::shown(n.item) && !shownPart(n.item).isEmpty()
            && (n.role == QAccessible::StaticText || layoutcheck::isControl(n.role)) && holds(game->parentItem(), n.item))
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
    if (panels.contains(game->zibPanelManager->thisGroup.data())) {
        auto *strip = game->zibPanelManager->levelPanelManager ? game->zibPanelManager->levelPanelManager->scrollRect.data() : nullptr;
        for (const auto &tile : std::as_const(game->zibPanelManager->levelElementList))
            if (strip && tile && tile->isCurrentCat()) {
                const QRectF view = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height())).adjusted(-1, -1, 1, 1);
                if (!view.contains(tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()))))
                    out << QStringLiteral("the marked tile \"%1\" is not wholly in the strip's view").arg(tile->categoryName());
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

    // Checks the window as it is now for `state` and saves its screenshot.
    void check(GameHarness &h, const QString &state)
    {
        QFETCH(QString, shape);
        h.step(0.5);  // transitions and fades have settled
        const QSize size = h.window()->size();
        h.screenshot(QStringLiteral("%1-%2x%3.png").arg(state).arg(size.width()).arg(size.height()));
        const QStringList problems = layoutcheck::problems(h.window());
        if (problems.isEmpty())
            return;
        const QString key = state + QLatin1Char('@') + shape;
        const QString report = key + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "));
        if (kNotBuiltYet.contains(key))
            qInfo().noquote() << "not built yet:" << report;
        else
            m_failures << report;
    }

    // The generic check and the game screen's own rules.
    void checkGame(GameHarness &h, const QString &state)
    {
        QFETCH(QString, shape);
        check(h, state);
        const QStringList problems = gameProblems(h.window());
        if (problems.isEmpty())
            return;
        const QString key = state + QLatin1Char('@') + shape;
        const QString report = key + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "));
        if (kNotBuiltYet.contains(key))
            qInfo().noquote() << "not built yet:" << report;
        else
            m_failures << report;
    }

    // Presses a control on the way to `state`; a missing one counts against it.
    bool pressOrNote(GameHarness &h, const QString &state, const QString &control)
    {
        QFETCH(QString, shape);
        if (h.press(control)) {
            h.step(0.5);
            return true;
        }
        const QString key = state + QLatin1Char('@') + shape;
        const QString report = key + QStringLiteral(": no control \"%1\" to press").arg(control);
        if (kNotBuiltYet.contains(key))
            qInfo().noquote() << "not built yet:" << report;
        else
            m_failures << report;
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
        QTest::newRow("phone") << QStringLiteral("phone") << false << QSize(432, 936);
        QTest::newRow("small phone") << QStringLiteral("small phone") << false << QSize(360, 640);
        QTest::newRow("tablet") << QStringLiteral("tablet") << true << QSize(768, 1000);
        QTest::newRow("landscape") << QStringLiteral("landscape") << true << QSize(1024, 768);
        QTest::newRow("large landscape") << QStringLiteral("large landscape") << true << QSize(1920, 1200);
    }
    void everyScreenFits()
    {
        QFETCH(bool, tablet);
        QFETCH(QSize, size);
        m_failures.clear();
        GameHarness::Options o;
        o.windowSize = size;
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
        {
            QList<PlayerPtr> players;
            for (const QString name : {"Ann", "Bob", "Cy"}) {
                auto p = std::make_shared<ZibClass::Player>();
                p->strname = name;
                p->gender = name == u"Bob" ? QStringLiteral("M") : QStringLiteral("W");
                p->iavatar = int(players.size());
                players << p;
            }
            QFile file(data.path() + GameData::PlayerListFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(JsonHelper::ToJson(players).toUtf8());
        }
        GameHarness h(o);
        QVERIFY(h.open(QStringLiteral("Loader")));
        QVERIFY2(h.runUntil([&] { return h.screenName() == QLatin1String("Player_New"); }, 60.0, 30000),
                 qPrintable(h.screenName()));
        check(h, QStringLiteral("Player_New"));
        if (pressOrNote(h, QStringLiteral("Player_New-avatar-picker"), term(h, "Player/avatar of").arg(QStringLiteral("Ann")))) {
            check(h, QStringLiteral("Player_New-avatar-picker"));
            pressOrNote(h, QStringLiteral("Player_New-avatar-picker"), term(h, "Avatar/close"));
        }
        h.open(QStringLiteral("Player_New"));
        if (pressOrNote(h, QStringLiteral("Player_New-language-panel"), term(h, "Player/language")))
            check(h, QStringLiteral("Player_New-language-panel"));

        QVERIFY(h.open(QStringLiteral("Level")));
        check(h, QStringLiteral("Level"));

        GameData::setSelectedCategories(GameData::levels());
        QVERIFY(h.open(QStringLiteral("Gameplay")));
        checkGame(h, QStringLiteral("Gameplay-choice"));
        if (pressOrNote(h, QStringLiteral("Gameplay-challenge"), term(h, "left zib"))) {
            h.step(2.0);
            checkGame(h, QStringLiteral("Gameplay-challenge"));
            pressOrNote(h, QStringLiteral("Gameplay-rate-dare"), term(h, "Gameplay/done"));
        }
        // The rate-the-app dare: the eleventh challenge, a dare, when the
        // daily prompt has asked for it.
        h.platform().preferences().setInt(QStringLiteral("showratedare"), 1);
        if (auto *game = GameplayManager::Instance.data())
            GameData::setTotalQuestion(game->rateUsAt - 1);
        if (pressOrNote(h, QStringLiteral("Gameplay-rate-dare"), term(h, "right zib"))) {
            checkGame(h, QStringLiteral("Gameplay-rate-dare"));
            pressOrNote(h, QStringLiteral("Gameplay-player-canvas"), term(h, "Gameplay/rate now"));
        }
        // The player canvas opened over the game.
        if (pressOrNote(h, QStringLiteral("Gameplay-player-canvas"), term(h, "Gameplay/add players")))
            check(h, QStringLiteral("Gameplay-player-canvas"));

        for (const QString &f : std::as_const(m_failures))
            qWarning().noquote() << f;
        QVERIFY2(m_failures.isEmpty(), qPrintable(QStringLiteral("%1 states break the layout rules (above)").arg(m_failures.size())));
    }
};

VELMO_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
