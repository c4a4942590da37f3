// Contrast of the "Level" screen's texts, measured on the drawn pixels: the
// tiles' names, descriptions and marks on every shipped category colour, on
// and off, in every tile kind; every text of the screen and its warnings at
// each shape; and the rule that picks the ink for a category colour.
#include "CategoriesKeys.h"
#include "CategoryInk.h"
#include "GameData.h"
#include "GameHarness.h"
#include "LevelFixture.h"
#include "LevelManager.h"
#include "SpecialColours.h"
#include "TextContrast.h"
#include "VelmoPlugins.h"

#include <QTest>

using namespace levelfixture;

namespace {
const QColor Background("#1B1530");  // Theme.background: the dark ink and the tiles' base

// The drawn tile that `item` lies in, if any.
QQuickItem *tileOf(QQuickItem *item)
{
    for (auto *i = item; i; i = i->parentItem())
        if (i->objectName() == QLatin1String("categoryTile"))
            return i;
    return nullptr;
}

}  // namespace

class TestLevelContrast : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    LevelManager *start(const QList<CategoryPtr> &levels, const QString &saved, QSize size, bool tablet = false)
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.windowSize = size;
        if (tablet)
            o.device = DeviceInfo::tablet();
        h = std::make_unique<GameHarness>(o);
        install(levels);
        GameData::setIsTablet(tablet);
        if (!saved.isEmpty())
            h->platform().preferences().setString(CategoriesKeys::Selection, saved);
        if (!h->open("Level"))
            return nullptr;
        h->step(0.3);  // the covers have settled
        return manager(*h);
    }

private slots:
    void cleanup() { h.reset(); }

    // The ink rule alone: whatever the colour, the text reaches 4.5:1, and a
    // colour is darkened only when neither ink reads on it.
    void inkRule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("needsShade");
        for (const auto &code : shippedColourCodes())
            QTest::newRow(qPrintable("shipped " + code)) << code << false;
        QTest::newRow("white") << "FFFFFF" << false;
        QTest::newRow("black") << "000000" << false;
        QTest::newRow("the theme's background") << "1B1530" << false;
        // Neither white (4.0:1) nor the dark ink (4.3:1) reads on these.
        QTest::newRow("mid grey") << "808080" << true;
        QTest::newRow("mid red") << "E0403A" << true;
        QTest::newRow("half-transparent mid grey") << "80808080" << false;
        QTest::newRow("fully transparent") << "FF000000" << false;
    }
    void inkRule()
    {
        QFETCH(QString, code);
        QFETCH(bool, needsShade);
        const QColor colour = Special::GetColorFromString(code).toQColor();
        const auto c = categoryink::choose(colour, Background, Qt::white, Background);
        const QColor drawn = categoryink::over(c.shade, categoryink::over(colour, Background));
        const double measured = Contrast::ratio(c.ink, drawn);
        QVERIFY2(measured >= 4.5, qPrintable(QString::number(measured)));
        QCOMPARE(c.contrast, measured);
        QCOMPARE(c.shade.alpha() > 0, needsShade);
        QVERIFY(c.ink == QColor(Qt::white) || c.ink == Background);
    }

    // Five tiles of one colour (a wide row, a pair, a centred pair), on and
    // off: every text on them, measured on the screen.
    void tileTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("selected");
        for (const auto &code : shippedColourCodes()) {
            QTest::newRow(qPrintable(code + " on")) << code << true;
            QTest::newRow(qPrintable(code + " off")) << code << false;
        }
    }
    void tileTexts()
    {
        QFETCH(QString, code);
        QFETCH(bool, selected);
        auto levels = madeUpContent(5);
        for (const auto &c : levels) {
            c->color_code = code;
            c->color = Special::GetColorFromString(code);
            c->description = QStringLiteral("How well do you really know each other?");
        }
        // A window of a phone's unit, tall enough to show the whole block.
        auto *m = start(levels, selected ? QString() : QStringLiteral(R"({"array":[]})"), QSize(432, 1100));
        QVERIFY(m);
        QCOMPARE(m->allTiles().size(), 5);
        const auto readings = textcontrast::read(h->window());
        double lowest = 21;
        int onTiles = 0;
        QStringList styles;
        for (const auto &r : readings) {
            auto *tile = tileOf(r.item);
            if (!tile)
                continue;
            ++onTiles;
            lowest = std::min(lowest, r.ratio);
            QVERIFY2(r.ratio >= r.needed, qPrintable(textcontrast::describe(r)));
            styles << tile->property("tileStyle").toString();
        }
        // Name and description of each of the five tiles.
        QCOMPARE(onTiles, 10);
        for (const char *style : {"0", "1", "2"})
            QVERIFY2(styles.contains(QLatin1String(style)), qPrintable(styles.join(u',')));
        qInfo().noquote() << QStringLiteral("tile texts on %1 (%2): lowest %3:1")
                                 .arg(code, selected ? QStringLiteral("on") : QStringLiteral("off"))
                                 .arg(lowest, 0, 'f', 2);
        h->screenshot(QStringLiteral("Level-contrast-%1-%2.png").arg(code, selected ? "on" : "off"));
    }

    // Every text the screen shows, at each shape, with the shipped content.
    void everyText_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("state");
        const QList<std::tuple<const char *, QSize, bool>> shapes = {
            {"phone", QSize(432, 936), false},
            {"small phone", QSize(360, 640), false},
            {"tablet", QSize(768, 1000), true},
            {"landscape", QSize(1024, 768), true},
        };
        for (const auto &[shape, size, tablet] : shapes)
            for (const char *state : {"all on", "some off", "couple warning", "outdoor warning"})
                QTest::addRow("%s, %s", shape, state) << size << tablet << QString::fromLatin1(state);
    }
    void everyText()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        QFETCH(QString, state);
        const bool warning = state.endsWith(u"warning");
        auto *m = start(shippedContent(), warning ? QStringLiteral(R"({"array":[1]})") : QString(), size, tablet);
        QVERIFY(m);
        if (state == u"some off") {
            for (int id : {2, 7})
                QVERIFY(pressTile(*h, id));
            scrollTo(*h, tileItem(*h, 1));
        } else if (warning) {
            QVERIFY(pressTile(*h, state.startsWith(u"couple") ? 3 : 6));
            QCOMPARE(m->warningGroup()->opacity(), 1.0);
        }
        h->step(0.3);
        // Behind an open warning the screen is shaded and not for reading.
        auto *overlay = item(h->platform().screens().currentScreen(), "warningOverlay");
        QVERIFY(overlay);
        const auto readings = textcontrast::read(h->window(), warning ? overlay : nullptr);
        QVERIFY(readings.size() >= (warning ? 4 : 10));
        const QStringList low = textcontrast::failures(readings);
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral("\n"))));
    }
};

VELMO_TEST_MAIN(TestLevelContrast)
#include "tst_level_contrast.moc"
