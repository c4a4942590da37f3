// The layout of the "Level" screen: blocks of 1 to 9 categories built from the
// real templates with the random source seeded several ways (every category
// one tile, in block order; row positions and block heights as planned;
// nothing overlaps), the tablet rule, and screenshots with the shipped content.
#include "GameData.h"
#include "GameHarness.h"
#include "LevelFixture.h"
#include "LevelManager.h"
#include "VelmoPlugins.h"

#include <QFontMetricsF>
#include <QSet>
#include <QTest>

using namespace levelfixture;
using ZibClass::LevelObjType;

namespace {
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString plan(const LevelGroup &g)
{
    QStringList parts;
    for (const auto &e : g._levelStoreges)
        parts << QStringLiteral("%1%2").arg(int(e._levelObjType)).arg(e.storedCount);
    return parts.join(u' ');
}

// Drawn tiles never overlap, each lies in its block's row area, and the
// blocks stand one below the other.
void checkNoOverlap(GameHarness &h)
{
    QList<QRectF> rects;
    const auto blocks = blockItems(h);
    for (auto *block : blocks) {
        const QRectF area = sceneRect(item(block, "groupRect")).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (auto *t : items(block, "categoryTile")) {
            const QRectF r = sceneRect(t);
            QVERIFY2(area.contains(r), qPrintable(t->property("name").toString() + " leaves its block"));
            QVERIFY(r.width() > 100 && r.height() > 100);
            rects << r;
        }
    }
    for (int a = 0; a < rects.size(); ++a)
        for (int b = a + 1; b < rects.size(); ++b) {
            const QRectF both = rects[a].intersected(rects[b]);
            QVERIFY2(both.width() < 0.5 || both.height() < 0.5,
                     qPrintable(QStringLiteral("tiles %1 and %2 overlap").arg(a).arg(b)));
        }
    for (int g = 0; g + 1 < blocks.size(); ++g)
        QVERIFY(sceneRect(blocks[g]).bottom() <= sceneRect(blocks[g + 1]).top() + 0.5);
}
}  // namespace

class TestLevelLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    LevelManager *start(const QList<CategoryPtr> &levels, quint32 seed, bool tablet = false, QSize size = {})
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.seed = seed;
        if (tablet) {
            o.device = DeviceInfo::tablet();
            o.windowSize = QSize(640, 1025);
        }
        if (!size.isEmpty())
            o.windowSize = size;
        h = std::make_unique<GameHarness>(o);
        install(levels);
        GameData::setIsTablet(tablet);
        if (!h->open("Level"))
            return nullptr;
        return manager(*h);
    }

private slots:
    void cleanup() { h.reset(); }

    void blocks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<quint32>("seed");
        for (int n = 1; n <= 9; ++n)
            for (quint32 seed : {1u, 2u, 3u, 7u})
                QTest::addRow("%d categories, seed %u", n, seed) << n << seed;
    }
    void blocks()
    {
        QFETCH(int, n);
        QFETCH(quint32, seed);
        auto *m = start(madeUpContent(n), seed);
        QVERIFY(m);
        QCOMPARE(m->_levelGroups.size(), 1);
        const auto &g = m->_levelGroups.at(0);
        const auto &planned = g._levelStoreges;
        QCOMPARE(g.LevelStorageManagers.size(), planned.size());
        const double unit = h->platform().metrics().unit();
        auto *area = item(blockItems(*h).value(0), "groupRect");
        QVERIFY(area);

        // Every category once, in block order, row by row, left to right.
        QList<int> expectedIds;
        for (int i = 1; i <= n; ++i)
            expectedIds << i;
        QCOMPARE(tileIds(*h), expectedIds);
        for (int id : expectedIds)
            QCOMPARE(item(tileItem(*h, id), "tileName")->property("text").toString(), tile(*h, id).Cat->name);

        if (n == 1) {
            QCOMPARE(plan(g), QStringLiteral("01"));
            // The block's one row is its single storage: 680 high, at -400,
            // with one tall centred tile (not a Top row of one).
            QVERIFY(g.LevelStorageManagers[0].singleStorage);
            QCOMPARE(g.LevelStorageManagers[0].localPosition, QVector3D(0, -400, 0));
            // Block heights are reference units; the item measures window pixels.
            QCOMPARE(area->height(), 680.0 * unit);
            auto *only = tileItem(*h, 1);
            QCOMPARE(only->property("tileStyle").toInt(), 2);
            QCOMPARE(only->height(), 520.0 * unit);
            QCOMPARE(only->y(), (400.0 - 450.0 + 60.0) * unit);
        } else {
            int tiles = 0;
            for (const auto &e : planned)
                tiles += e.storedCount;
            QCOMPARE(tiles, n);
            QCOMPARE(planned.first()._levelObjType, LevelObjType::Top);
            for (int k = 1; k < planned.size(); ++k)
                QCOMPARE(int(planned[k]._levelObjType), (int(planned[k - 1]._levelObjType) + 1) % 3);
            // The rows whose count was drawn: the first of a block of three,
            // and every Top or Bottom row after it but the last. Planning again
            // with those counts gives the same plan.
            QList<int> draws;
            for (int k = 0; k < planned.size(); ++k) {
                const bool random = k == 0 ? n == 3
                                           : planned[k]._levelObjType != LevelObjType::Middle && k + 1 < planned.size();
                if (random)
                    draws << planned[k].storedCount;
            }
            const auto replay = LevelGroup::PlanRows(n, [&] { return draws.isEmpty() ? -1 : draws.takeFirst(); });
            QVERIFY(draws.isEmpty());
            QCOMPARE(replay, planned);
            QCOMPARE(area->height(), LevelGroup::BlockHeight(int(planned.size())) * unit);
            const auto ys = LevelGroup::RowPositions(planned);
            int next = 1;
            for (int k = 0; k < planned.size(); ++k) {
                const auto &row = g.LevelStorageManagers[k];
                QVERIFY(!row.singleStorage);
                QCOMPARE(row.localPosition, QVector3D(0, float(ys[k]), 0));
                QCOMPARE(row.catInStorage.size(), planned[k].storedCount);
                // The row's tiles are drawn at its position, side by side.
                for (int slot = 0; slot < planned[k].storedCount; ++slot, ++next) {
                    auto *drawn = tileItem(*h, next);
                    QCOMPARE(drawn->y(), (-ys[k] - 450.0 + 60.0) * unit);
                    QCOMPARE(drawn->width() < area->width() / 2, planned[k].storedCount == 2);
                    if (slot == 1)
                        QVERIFY(drawn->x() > tileItem(*h, next - 1)->x());
                }
            }
        }
        checkNoOverlap(*h);
    }

    // The random counts really vary with the seed, and a seed replays its plan.
    void randomCountsVary_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("3") << 3;
        QTest::newRow("6") << 6;
        QTest::newRow("8") << 8;
    }
    void randomCountsVary()
    {
        QFETCH(int, n);
        QSet<QString> plans;
        for (quint32 seed = 1; seed <= 16 && plans.size() < 2; ++seed) {
            auto *m = start(madeUpContent(n), seed);
            QVERIFY(m);
            const QString first = plan(m->_levelGroups.at(0));
            plans << first;
            // The Top row of two with the last category in a Middle row of one.
            if (n == 3 && first == QStringLiteral("02 11")) {
                h->step(0.2);
                h->screenshot("Level-phone-three-categories-top-pair.png");
            }
            m = start(madeUpContent(n), seed);
            QCOMPARE(plan(m->_levelGroups.at(0)), first);
        }
        QVERIFY2(plans.size() >= 2, qPrintable(QStringList(plans.values()).join(" / ")));
    }

    // Every name and description of every language fits its tile in every
    // row kind at every window shape: never cut, inside the tile, and the
    // description whole at its own size (shrinking is only a safety net).
    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        const QList<std::tuple<const char *, QSize, bool>> shapes = {
            {"small phone", QSize(360, 640), false}, {"phone", QSize(432, 936), false},
            {"tablet", QSize(768, 1000), true},      {"landscape", QSize(1024, 768), true},
            {"large landscape", QSize(1920, 1200), true},
        };
        for (const auto &language : shippedLanguages())
            for (const auto &[shape, size, tablet] : shapes)
                QTest::addRow("%s, %s", qPrintable(language), shape) << language << size << tablet;
    }
    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        const auto texts = levelfixture::shippedContent(language);
        QCOMPARE(texts.size(), 8);
        // Each text in each place of blocks of eight, alone, and in blocks of
        // three (whose last tile may be a Middle row of one).
        QList<std::pair<QString, int>> ids;
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < 8; ++j)
                ids.push_back({QStringLiteral("rotation %1").arg(k), 100 + k * 8 + j});
        for (int k = 0; k < 8; ++k)
            ids.push_back({QStringLiteral("alone %1").arg(k), 200 + k});
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < 3; ++j)
                ids.push_back({QStringLiteral("three %1").arg(k), 300 + k * 3 + j});
        auto levels = madeUpContent(ids);
        for (const auto &c : levels) {
            const int n = c->old_id;
            const int text = n >= 300 ? (n - 300) / 3 + (n - 300) % 3 : n >= 200 ? n - 200 : (n - 100) / 8 + (n - 100) % 8;
            c->name = texts[text % 8]->name;
            c->description = texts[text % 8]->description;
        }
        int shrunkNames = 0;
        for (quint32 seed : {1u, 2u}) {
            auto *m = start(levels, seed, tablet, size);
            QVERIFY(m);
            h->step(0.2);
            QCOMPARE(m->allTiles().size(), levels.size());
            const auto drawn = items(h->platform().screens().currentScreen(), "categoryTile");
            QCOMPARE(drawn.size(), levels.size());
            for (auto *t : drawn) {
                auto *title = item(t, "tileName");
                auto *description = item(t, "tileDescription");
                const QString name = t->property("name").toString();
                const QString descriptionText = t->property("description").toString();
                const QRectF tileRect = sceneRect(t).adjusted(-0.5, -0.5, 0.5, 0.5);
                for (auto *text : {title, description}) {
                    const QString what = QStringLiteral("\"%1\" (%2 tile %3x%4)")
                                             .arg(text->property("text").toString(), t->property("tileStyle").toString())
                                             .arg(t->width()).arg(t->height());
                    QVERIFY2(!text->property("truncated").toBool(), qPrintable(what + " is cut"));
                    QVERIFY2(tileRect.contains(sceneRect(text)), qPrintable(what + " leaves its tile"));
                    const double room = text->width() - text->property("leftPadding").toDouble()
                                        - text->property("rightPadding").toDouble();
                    QVERIFY2(text->property("contentWidth").toDouble() <= room + 0.5, qPrintable(what + " is too wide"));
                    QVERIFY2(text->property("contentHeight").toDouble() <= text->height() + 0.5,
                             qPrintable(what + " is too tall"));
                }
                // At its own size the description needs no more lines than its box holds.
                const QFont font = description->property("font").value<QFont>();
                const QFontMetricsF metrics(font);
                const double lines = metrics.boundingRect(QRectF(0, 0, description->width(), 1e6), Qt::TextWordWrap,
                                                          descriptionText).height() / metrics.lineSpacing();
                const double needed = std::round(lines) * metrics.lineSpacing() * 1.05;
                QVERIFY2(needed <= description->height() + 0.5,
                         qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                        .arg(descriptionText).arg(needed).arg(description->height())));
                const QFont nameFont = title->property("font").value<QFont>();
                if (QFontMetricsF(nameFont).horizontalAdvance(name) > title->width())
                    ++shrunkNames;
            }
        }
        if (shrunkNames)
            qInfo() << shrunkNames << "names drawn a little smaller to stay on one line";
    }

    void shippedContent_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("shot");
        QTest::newRow("phone") << false << "Level-phone.png";
        QTest::newRow("tablet") << true << "Level-tablet.png";
    }
    void shippedContent()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, shot);
        auto *m = start(levelfixture::shippedContent(), 1, tablet);
        QVERIFY(m);
        QCOMPARE(m->_levelGroups.size(), 2);
        const auto blocks = blockItems(*h);
        QCOMPARE(blocks.size(), 2);
        for (auto *block : blocks) {
            QCOMPARE(item(block, "bookMockup")->opacity(), tablet ? 0.0 : 1.0);
            QCOMPARE(item(block, "groupGlow")->isEnabled(), !tablet);
            QCOMPARE(GameHarness::shown(item(block, "groupGlow")), !tablet);
        }
        QCOMPARE(item(blocks[0], "groupTitle")->property("text").toString(), QStringLiteral("Game night"));
        QCOMPARE(item(blocks[1], "groupTitle")->property("text").toString(), QStringLiteral("Inner circle"));
        h->step(0.2);
        checkNoOverlap(*h);
        // Every tile shows its colour and picture.
        for (const auto &t : m->allTiles()) {
            auto *drawn = tileItem(*h, t.Cat->old_id);
            QCOMPARE(item(drawn, "tileColour")->property("color").value<QColor>(), t.Cat->color.toQColor());
            QCOMPARE(item(drawn, "tilePicture")->property("source").toUrl(), QUrl(t.Cat->sprite.source));
            QCOMPARE(item(drawn, "tilePicture")->property("status").toInt(), 1);  // Image.Ready
        }
        const QImage img = h->screenshot(shot);
        QVERIFY(!img.isNull());

        // The second block, some tiles off and a warning open, for people to check.
        const QString base = shot.chopped(4);
        scrollTo(*h, blocks[1]);
        h->screenshot(base + "-friends.png");
        for (int id : {2, 3, 5})
            QVERIFY(pressTile(*h, id));
        h->step(0.2);
        scrollTo(*h, tileItem(*h, 1));
        h->screenshot(base + "-some-off.png");
        QVERIFY(pressTile(*h, 3));
        h->screenshot(base + "-couple-warning.png");
    }
};

VELMO_TEST_MAIN(TestLevelLayout)
#include "tst_level_layout.moc"
