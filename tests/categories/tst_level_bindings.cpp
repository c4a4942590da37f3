// What the "Level" screen's layout binds: the blocks and their tiles as
// models (each checked by QAbstractItemModelTester while the screen is
// played), the roles of a tile and of a block, and the screen's own
// properties. Each row of a table checks the value, that the views were told
// of the change (dataChanged for the tile's row, or the property's signal),
// and that the drawn item shows it.
#include "CategoriesKeys.h"
#include "GameData.h"
#include "GameHarness.h"
#include "LevelFixture.h"
#include "LevelManager.h"
#include "VelmoPlugins.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace levelfixture;

namespace {
const QColor DarkInk("#1B1530");  // Theme.background

QVariant roleOf(const QAbstractListModel &model, int row, const QByteArray &role)
{
    return model.data(model.index(row), model.roleNames().key(role, -1));
}

// Colours are compared by their eight-bit ARGB names because QColor's own equality also compares
// the colour spec and the finer stored components. A fully transparent black, for example, becomes
// "#00000000" on both sides.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (expected.typeId() == QMetaType::QColor)
        return actual.value<QColor>().name(QColor::HexArgb) == expected.value<QColor>().name(QColor::HexArgb);
    // QVariant compares numbers across numeric types, so a row with an int such as 680 also
    // matches a property of a real type.
    return actual == expected;
}

// Records a property's value each time a signal is emitted: the value a
// binding would read when it is told of a change.
class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(QObject *sender, const QByteArray &signal, const char *property) : m_sender(sender), m_property(property)
    {
        const int index = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal.constData()));
        QMetaObject::connect(sender, index, this, staticMetaObject.indexOfSlot("record()"));
    }
    QVariantList seen;

public slots:
    void record() { seen << m_sender->property(m_property); }

private:
    QObject *m_sender;
    const char *m_property;
};
}  // namespace

class TestLevelBindings : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    LevelManager *start(const QString &saved = {}, bool tablet = false, const QList<CategoryPtr> &levels = {})
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        if (tablet)
            o.device = DeviceInfo::tablet();
        h = std::make_unique<GameHarness>(o);
        install(levels.isEmpty() ? shippedContent() : levels);
        GameData::setIsTablet(tablet);
        if (!saved.isEmpty())
            h->platform().preferences().setString(CategoriesKeys::Selection, saved);
        if (!h->open("Level"))
            return nullptr;
        return manager(*h);
    }

private slots:
    // Qt Test calls this after each data row, including a failed one, so no harness outlives its
    // row.
    void cleanup() { h.reset(); }

    // Both models keep their contract through a visit: built, a block added,
    // tapped, all selected, a warning accepted, every tile off, the inks changed.
    void modelsKeepTheirContract()
    {
        auto *m = start(R"({"array":[1]})");
        QVERIFY(m);
        const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        testers.push_back(std::make_unique<QAbstractItemModelTester>(m->levelGroups(), mode));
        QCOMPARE(m->levelGroups()->rowCount(), 2);
        for (const auto &group : m->levelGroups()->rows()) {
            QVERIFY(group.tiles);
            testers.push_back(std::make_unique<QAbstractItemModelTester>(group.tiles.data(), mode));
        }
        // A block appended to the model is drawn below the others.
        m->InitGroup("extra", madeUpContent({{"extra", 21}, {"extra", 22}}), false);
        h->stepFrames(1);
        QCOMPARE(m->levelGroups()->rowCount(), 3);
        QCOMPARE(blockItems(*h).size(), 3);
        QVERIFY(tileItem(*h, 22));
        testers.push_back(std::make_unique<QAbstractItemModelTester>(m->levelGroups()->at(2).tiles.data(), mode));
        QVERIFY(pressTile(*h, 2));
        QVERIFY(pressTile(*h, 6));
        QVERIFY(h->press("Add it"));
        scrollTo(*h, h->find("Select all: Game night"));
        QVERIFY(h->press("Select all: Game night"));
        for (int id : selectedIds(*h))
            QVERIFY(pressTile(*h, id));
        QVERIFY(selectedIds(*h).isEmpty());
        m->setDarkInk(Qt::black);
        h->step(0.2);
        QVERIFY(!QTest::currentTestFailed());
    }

    // A block of one category: its model holds one tile, from the single
    // storage, and it switches like any other.
    void modelOfABlockOfOne()
    {
        auto *m = start({}, false, madeUpContent({{"party", 1}, {"friends", 2}, {"friends", 3}}));
        QVERIFY(m);
        QCOMPARE(m->levelGroups()->rowCount(), 2);
        auto *one = m->levelGroups()->at(0).tiles.data();
        QAbstractItemModelTester tester(one, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(one->rowCount(), 1);
        QCOMPARE(roleOf(*one, 0, "old_id").toInt(), 1);
        QCOMPARE(roleOf(*one, 0, "singleStorage").toBool(), true);
        QVERIFY(pressTile(*h, 1));
        QCOMPARE(roleOf(*one, 0, "isSelect").toBool(), false);
    }

    void tileRoles_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("oldId");  // the tile watched
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QVariant>("expected");
        const QByteArray none;  // the tile as it is built: no change to be told of
        QTest::newRow("built: name") << "build" << 8 << QByteArray("name") << QVariant("Extreme");
        QTest::newRow("built: description") << "build" << 8 << QByteArray("description")
                                            << QVariant("The boldest dares and the most direct truths");
        QTest::newRow("built: colour") << "build" << 8 << QByteArray("color") << QVariant(QColor("#FFA726"));
        QTest::newRow("built: old_id") << "build" << 8 << QByteArray("old_id") << QVariant(8);
        QTest::newRow("built: dark ink on orange") << "build" << 8 << QByteArray("inkColor") << QVariant(DarkInk);
        QTest::newRow("built: light ink on purple") << "build" << 4 << QByteArray("inkColor") << QVariant(QColor(Qt::white));
        QTest::newRow("built: no shade on orange") << "build" << 8 << QByteArray("shadeColor") << QVariant(QColor(0, 0, 0, 0));
        QTest::newRow("built: not selected") << "build" << 8 << QByteArray("isSelect") << QVariant(false);
        QTest::newRow("built: selected") << "build" << 1 << QByteArray("isSelect") << QVariant(true);
        QTest::newRow("built: label") << "build" << 8 << QByteArray("accessibleLabel") << QVariant("Category Extreme, not selected");
        QTest::newRow("tap: off") << "tap" << 1 << QByteArray("isSelect") << QVariant(false);
        QTest::newRow("tap: label") << "tap" << 1 << QByteArray("accessibleLabel") << QVariant("Category Warm-up, not selected");
        QTest::newRow("tap: on") << "tap" << 2 << QByteArray("isSelect") << QVariant(true);
        QTest::newRow("select all") << "select all" << 4 << QByteArray("isSelect") << QVariant(true);
        QTest::newRow("accepted warning") << "accept couple" << 3 << QByteArray("isSelect") << QVariant(true);
        QTest::newRow("layout's dark ink") << "dark ink black" << 8 << QByteArray("inkColor") << QVariant(QColor(Qt::black));
    }
    void tileRoles()
    {
        QFETCH(QString, action);
        QFETCH(int, oldId);
        QFETCH(QByteArray, role);
        QFETCH(QVariant, expected);
        auto *m = start(R"({"array":[1]})");
        QVERIFY(m);
        const auto [g, row] = tileAt(*h, oldId);
        QVERIFY(g >= 0);
        auto *tiles = m->levelGroups()->at(g).tiles.data();
        QSignalSpy changed(tiles, &QAbstractItemModel::dataChanged);
        if (action == u"tap") {
            QVERIFY(pressTile(*h, oldId));
        } else if (action == u"select all") {
            scrollTo(*h, h->find("Select all: Game night"));
            QVERIFY(h->press("Select all: Game night"));
        } else if (action == u"accept couple") {
            QVERIFY(pressTile(*h, oldId));
            QVERIFY(h->press("Add it"));
        } else if (action == u"dark ink black") {
            m->setDarkInk(Qt::black);
        } else {
            QCOMPARE(action, QStringLiteral("build"));
        }
        const QVariant actual = roleOf(*tiles, row, role);
        QVERIFY2(actual.isValid(), role.constData());
        QVERIFY2(sameValue(actual, expected), qPrintable(QStringLiteral("%1 is %2").arg(role, actual.toString())));
        if (action != u"build") {
            // The views were told that this row changed.
            bool told = false;
            for (const auto &args : changed)
                told |= args[0].toModelIndex().row() <= row && row <= args[1].toModelIndex().row();
            QVERIFY2(told, "no dataChanged for the tile's row");
        }
        // The drawn tile shows it.
        h->step(0.2);
        QQuickItem *drawn = tileItem(*h, oldId);
        QVERIFY(drawn);
        QVERIFY2(sameValue(drawn->property(role), expected), role.constData());
        QCOMPARE(item(drawn, "tileName")->property("text").toString(), tile(*h, oldId).Cat->name);
        QCOMPARE(item(drawn, "tileDescription")->property("text").toString(), tile(*h, oldId).Cat->description);
        QCOMPARE(item(drawn, "tileColour")->property("color").value<QColor>(), tile(*h, oldId).Cat->color.toQColor());
        QCOMPARE(item(drawn, "tileSheen")->property("secondColor").value<QColor>(), tile(*h, oldId).Cat->color.toQColor());
        QCOMPARE(item(drawn, "tilePicture")->property("source").toUrl(), QUrl(tile(*h, oldId).Cat->sprite.source));
        QCOMPARE(item(drawn, "tileCover")->opacity(), tile(*h, oldId).isSelect ? 0.0 : 1.0);
        QVERIFY(h->find(tile(*h, oldId).accessibleLabel()));
    }

    void groupRoles_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("block");
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("title") << "shipped" << false << 0 << QByteArray("groupTitle") << QVariant("Game night");
        QTest::newRow("title of the second") << "shipped" << false << 1 << QByteArray("groupTitle") << QVariant("Inner circle");
        QTest::newRow("select-all on the first") << "shipped" << false << 0 << QByteArray("canSelectAll") << QVariant(true);
        QTest::newRow("select-all on a later one") << "shipped" << false << 1 << QByteArray("canSelectAll") << QVariant(false);
        QTest::newRow("decorated on a phone") << "shipped" << false << 0 << QByteArray("decorated") << QVariant(true);
        QTest::newRow("bare on a tablet") << "shipped" << true << 0 << QByteArray("decorated") << QVariant(false);
        QTest::newRow("height of four") << "shipped" << false << 1 << QByteArray("blockHeight") << QVariant(1641);
        QTest::newRow("height of one") << "one" << false << 0 << QByteArray("blockHeight") << QVariant(680);
    }
    void groupRoles()
    {
        QFETCH(QString, content);
        QFETCH(bool, tablet);
        QFETCH(int, block);
        QFETCH(QByteArray, role);
        QFETCH(QVariant, expected);
        auto *m = start({}, tablet, content == u"one" ? madeUpContent(1) : QList<CategoryPtr>{});
        QVERIFY(m);
        const QVariant actual = roleOf(*m->levelGroups(), block, role);
        QVERIFY2(sameValue(actual, expected), qPrintable(QStringLiteral("%1 is %2").arg(role, actual.toString())));
        // The drawn block shows it.
        auto *drawn = blockItems(*h).value(block);
        QVERIFY(drawn);
        const auto &g = m->levelGroups()->at(block);
        QCOMPARE(item(drawn, "groupTitle")->property("text").toString(), g.groupTitle);
        QCOMPARE(bool(h->find(QStringLiteral("Select all: %1").arg(g.groupTitle))), g.canSelectAll);
        QCOMPARE(item(drawn, "bookMockup")->opacity(), g.decorated ? 1.0 : 0.0);
        QCOMPARE(item(drawn, "groupGlow")->isEnabled(), g.decorated);
        QCOMPARE(item(drawn, "groupRect")->height(), g.blockHeight * h->platform().metrics().unit());
    }

    void screenProperties_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("last tile off") << "last tile off" << QByteArray("canPlay") << QVariant(false) << QByteArray("canPlayChanged()");
        QTest::newRow("a tile on again") << "a tile on again" << QByteArray("canPlay") << QVariant(true) << QByteArray("canPlayChanged()");
        QTest::newRow("couple warning") << "couple warning" << QByteArray("couplePicture") << QVariant() << QByteArray("warningChanged()");
        QTest::newRow("outdoor warning") << "outdoor warning" << QByteArray("outdoorPicture") << QVariant() << QByteArray("warningChanged()");
    }
    void screenProperties()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QFETCH(QByteArray, signal);
        auto *m = start(action == u"a tile on again" ? R"({"array":[99]})" : R"({"array":[1]})");
        QVERIFY(m);
        if (action == u"a tile on again") {
            // Nothing selected, but the play control keeps the layout's look until a change.
            QVERIFY(pressTile(*h, 2));
            QVERIFY(pressTile(*h, 2));
            QVERIFY(!m->canPlay());
        }
        QSignalSpy spy(m, QByteArray("2" + signal).constData());
        QVERIFY2(spy.isValid(), signal.constData());
        Recorder recorder(m, signal, property.constData());
        int picturedId = 0;
        if (action == u"last tile off")
            QVERIFY(pressTile(*h, 1));
        else if (action == u"a tile on again")
            QVERIFY(pressTile(*h, 5));
        else if (action == u"couple warning")
            QVERIFY(pressTile(*h, picturedId = 3));
        else
            QVERIFY(pressTile(*h, picturedId = 6));
        if (picturedId)
            expected = QUrl(tile(*h, picturedId).Cat->sprite.source);
        QVERIFY2(!spy.isEmpty(), signal.constData());
        QVERIFY(sameValue(m->property(property.constData()), expected));
        QVERIFY2(sameValue(recorder.seen.last(), expected), "changed after its last signal");
        // The drawn items show it.
        QCOMPARE(bool(h->find("Play")), m->canPlay());
        QCOMPARE(bool(h->find("Pick at least one category")), !m->canPlay());
        if (picturedId) {
            QStringList shown;
            for (auto *picture : items(h->platform().screens().currentScreen(), "warningPicture"))
                if (GameHarness::shown(picture))
                    shown << picture->property("source").toUrl().toString();
            QCOMPARE(shown, QStringList{expected.toUrl().toString()});
        }
    }
};

VELMO_TEST_MAIN(TestLevelBindings)
#include "tst_level_bindings.moc"
