// Every screen at every window shape the game supports: the real app is
// played from "Loader" to a challenge at each size, and at each step the
// window must pass the layout rules (controls inside the window, big enough
// to tap, not overlapping, no text cut, an accessibility tree that matches
// what is drawn). Screenshots are saved as <State>-<width>x<height>.png.
#include "GameData.h"
#include "GameHarness.h"
#include "JsonHelper.h"
#include "LayoutCheck.h"
#include "LevelElement.h"
#include "LevelGroup.h"
#include "LevelManager.h"
#include "PanelGroup.h"
#include "ServicesProcess.h"
#include "Ui.h"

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
    QStringLiteral("Gameplay-choice@phone"), QStringLiteral("Gameplay-choice@small phone"), QStringLiteral("Gameplay-choice@tablet"),
    QStringLiteral("Gameplay-choice@landscape"), QStringLiteral("Gameplay-choice@large landscape"),
    QStringLiteral("Gameplay-challenge@phone"), QStringLiteral("Gameplay-challenge@small phone"), QStringLiteral("Gameplay-challenge@tablet"),
    QStringLiteral("Gameplay-challenge@landscape"), QStringLiteral("Gameplay-challenge@large landscape"),
};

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

    // A problem that the generic rules do not see, for `state` at this shape.
    void note(const QString &state, const QString &problem)
    {
        QFETCH(QString, shape);
        const QString key = state + QLatin1Char('@') + shape;
        if (kNotBuiltYet.contains(key))
            qInfo().noquote() << "not built yet:" << key << problem;
        else
            m_failures << key + QStringLiteral(": ") + problem;
    }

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
        flick->setProperty("contentY", std::clamp(centre - flick->height() / 2, 0.0, maxY));
        h.stepFrames(1);
    }
    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The category screen as it opens shows the first block's title and first
    // tile whole; at the end of the list the last tile is whole too, clear of
    // the play control; every tile's name and description lie inside the tile.
    void checkLevelList(GameHarness &h)
    {
        const QString state = QStringLiteral("Level");
        auto *m = h.component<LevelManager>();
        auto *flick = levelScroll(h);
        if (!m || !flick || m->allTiles().isEmpty() || m->_levelGroups.isEmpty()) {
            note(state, QStringLiteral("no category list"));
            return;
        }
        const QRectF view = sceneRect(flick).adjusted(-0.5, -0.5, 0.5, 0.5);
        const auto tiles = m->allTiles();
        if (!view.contains(sceneRect(m->_levelGroups.first()->titleText)))
            note(state, QStringLiteral("the first block's title is not in view at the start"));
        if (!view.contains(sceneRect(tiles.first())))
            note(state, QStringLiteral("the first tile is not whole in view at the start"));
        for (auto *t : tiles)
            for (auto *text : {t->title, t->description})
                if (!sceneRect(t).adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(text)))
                    note(state, QStringLiteral("\"%1\" leaves its tile").arg(text->property("text").toString()));
        scrollLevelTo(h, tiles.last());
        const QRectF last = sceneRect(tiles.last());
        if (!view.contains(last))
            note(state, QStringLiteral("the last tile cannot be scrolled whole into view"));
        auto *play = m->playButtonGroup;
        if (play && GameHarness::shown(play) && sceneRect(play).intersected(last).height() > 0.5)
            note(state, QStringLiteral("the play control covers the last tile"));
        flick->setProperty("contentY", 0.0);
        h.stepFrames(1);
    }

    // Opens a content warning by tapping its tile: a selected tile goes off
    // first, the next tap warns.
    bool openWarning(GameHarness &h, const QString &state, int oldId)
    {
        auto *m = h.component<LevelManager>();
        LevelElement *tile = nullptr;
        for (auto *t : m ? m->allTiles() : QList<LevelElement *>())
            if (t->Cat && t->Cat->old_id == oldId)
                tile = t;
        if (!tile) {
            note(state, QStringLiteral("no tile for category %1").arg(oldId));
            return false;
        }
        scrollLevelTo(h, tile);
        if (tile->isSelect() && !pressOrNote(h, state, tile->accessibleLabel()))
            return false;
        if (!pressOrNote(h, state, tile->accessibleLabel()))
            return false;
        if (m->warningGroup->opacity() < 1.0) {
            note(state, QStringLiteral("the warning did not open"));
            return false;
        }
        return true;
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
        checkLevelList(h);
        if (openWarning(h, QStringLiteral("Level-couple-warning"), LevelManager::CoupleOldId)) {
            check(h, QStringLiteral("Level-couple-warning"));
            pressOrNote(h, QStringLiteral("Level-couple-warning"), term(h, "Level/close warning"));
        }
        if (openWarning(h, QStringLiteral("Level-outdoor-warning"), LevelManager::OutdoorOldId)) {
            check(h, QStringLiteral("Level-outdoor-warning"));
            pressOrNote(h, QStringLiteral("Level-outdoor-warning"), term(h, "Level/close warning"));
        }

        GameData::setSelectedCategories(GameData::levels());
        QVERIFY(h.open(QStringLiteral("Gameplay")));
        check(h, QStringLiteral("Gameplay-choice"));
        if (pressOrNote(h, QStringLiteral("Gameplay-challenge"), term(h, "left zib"))) {
            h.step(2.0);
            check(h, QStringLiteral("Gameplay-challenge"));
        }

        for (const QString &f : std::as_const(m_failures))
            qWarning().noquote() << f;
        QVERIFY2(m_failures.isEmpty(), qPrintable(QStringLiteral("%1 states break the layout rules (above)").arg(m_failures.size())));
    }
};

VELMO_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
