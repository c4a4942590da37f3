// The values the "Level" screen's panels bind: per component one table of
// action | property | expected value | change signal. A value that changes
// without its signal leaves the screen stale; each row checks both, and that
// the item bound to it shows it.
#include "CategoriesKeys.h"
#include "GameData.h"
#include "GameHarness.h"
#include "LevelElement.h"
#include "LevelFixture.h"
#include "LevelGroup.h"
#include "LevelManager.h"
#include "LevelStorageManager.h"
#include "PanelGroup.h"
#include "Ui.h"
#include "VelmoPlugins.h"

#include <QSignalSpy>
#include <QTest>

using namespace levelfixture;

namespace {
const QColor DarkInk("#1B1530");  // Theme.background

// Records a property's value each time a signal is emitted: the value a
// binding would read when it is told of a change.
class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(QObject *sender, const QByteArray &signal, const char *property)
        : m_sender(sender), m_property(property)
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

bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (expected.typeId() == QMetaType::QColor)
        return actual.value<QColor>().name(QColor::HexArgb) == expected.value<QColor>().name(QColor::HexArgb);
    return actual == expected;
}

// The property holds `expected`, and held it when its signal last went out.
void compareNotified(QObject *o, const char *property, const QVariant &expected, const Recorder &recorder)
{
    const QVariant actual = o->property(property);
    QVERIFY2(actual.isValid(), property);
    QVERIFY2(sameValue(actual, expected), qPrintable(QStringLiteral("%1 is %2").arg(property, actual.toString())));
    QVERIFY2(sameValue(recorder.seen.last(), expected),
             qPrintable(QStringLiteral("%1 changed after its last signal").arg(property)));
}
}  // namespace

class TestLevelBindings : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    LevelManager *start(const QString &saved = {}, bool tablet = false)
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        if (tablet)
            o.device = DeviceInfo::tablet();
        h = std::make_unique<GameHarness>(o);
        install(shippedContent());
        GameData::setIsTablet(tablet);
        if (!saved.isEmpty())
            h->platform().preferences().setString(CategoriesKeys::Selection, saved);
        if (!h->open("Level"))
            return nullptr;
        return manager(*h);
    }

    CategoryPtr category(int oldId)
    {
        for (const auto &c : *GameData::levels())
            if (c->old_id == oldId)
                return c;
        return nullptr;
    }

private slots:
    void cleanup() { h.reset(); }

    void tile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QByteArray>("signal");
        const QByteArray category = "categoryChanged()", ink = "inkChanged()", selection = "selectionChanged()";
        QTest::newRow("init: name") << "init Extreme" << QByteArray("categoryName") << QVariant("Extreme") << category;
        QTest::newRow("init: description") << "init Extreme" << QByteArray("categoryDescription")
                                           << QVariant("The boldest dares and the most direct truths") << category;
        QTest::newRow("init: colour") << "init Extreme" << QByteArray("categoryColor") << QVariant(QColor("#FFA726")) << category;
        QTest::newRow("init: has a category") << "init Extreme" << QByteArray("hasCategory") << QVariant(true) << category;
        QTest::newRow("init: dark ink on orange") << "init Extreme" << QByteArray("inkColor") << QVariant(DarkInk) << ink;
        QTest::newRow("init: light ink on purple") << "init Cheeky" << QByteArray("inkColor") << QVariant(QColor(Qt::white)) << ink;
        QTest::newRow("init: no shade on orange") << "init Extreme" << QByteArray("shadeColor") << QVariant(QColor(0, 0, 0, 0)) << ink;
        QTest::newRow("init: unselected") << "init Extreme" << QByteArray("isSelect") << QVariant(false) << selection;
        QTest::newRow("init: label") << "init Extreme" << QByteArray("accessibleLabel")
                                     << QVariant("Category Extreme, not selected") << selection;
        QTest::newRow("tap: off") << "tap" << QByteArray("isSelect") << QVariant(false) << selection;
        QTest::newRow("tap: label") << "tap" << QByteArray("accessibleLabel") << QVariant("Category Warm-up, not selected") << selection;
        QTest::newRow("force off") << "force off" << QByteArray("isSelect") << QVariant(false) << selection;
        QTest::newRow("layout's dark ink") << "dark ink black" << QByteArray("inkColor") << QVariant(QColor(Qt::black)) << ink;
    }
    void tile()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QFETCH(QByteArray, signal);
        QVERIFY(start(R"({"array":[1]})"));
        auto *t = levelfixture::tile(*h, 1);
        QVERIFY(t && t->isSelect());
        QSignalSpy spy(t, QByteArray("2" + signal).constData());
        QVERIFY2(spy.isValid(), signal.constData());
        Recorder recorder(t, signal, property.constData());
        if (action == u"init Extreme")
            t->Init(category(8));
        else if (action == u"init Cheeky")
            t->Init(category(4));
        else if (action == u"tap")
            QVERIFY(pressTile(*h, 1));
        else if (action == u"force off")
            t->ForceSelect(false);
        else if (action == u"dark ink black")
            t->setDarkInk(Qt::black);
        else
            QFAIL("unknown action");
        QVERIFY2(!spy.isEmpty(), signal.constData());
        compareNotified(t, property.constData(), expected, recorder);
        // The bound items show it.
        QCOMPARE(t->title->property("text").toString(), t->categoryName());
        QCOMPARE(t->description->property("text").toString(), t->categoryDescription());
        QCOMPARE(t->bg->property("color").value<QColor>(), t->categoryColor());
        QCOMPARE(t->gradient->property("secondColor").value<QColor>(), t->categoryColor());
        QCOMPARE(t->icon->property("source").toUrl(), t->categoryPicture());
        QCOMPARE(t->categoryPicture(), QUrl(t->Cat->sprite.source));
        QVERIFY(h->find(t->accessibleLabel()));
    }

    void group_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QByteArray>("signal");
        const QByteArray changed = "groupChanged()";
        QTest::newRow("title") << "first block" << QByteArray("groupTitle") << QVariant("Game night") << changed;
        QTest::newRow("select-all on the first") << "first block" << QByteArray("canSelectAll") << QVariant(true) << changed;
        QTest::newRow("select-all on a later one") << "later block" << QByteArray("canSelectAll") << QVariant(false) << changed;
        QTest::newRow("decorated on a phone") << "first block" << QByteArray("decorated") << QVariant(true) << changed;
        QTest::newRow("bare on a tablet") << "tablet block" << QByteArray("decorated") << QVariant(false) << changed;
        QTest::newRow("height of four") << "first block" << QByteArray("blockHeight") << QVariant(1641) << changed;
        QTest::newRow("height of one") << "one category" << QByteArray("blockHeight") << QVariant(680) << changed;
    }
    void group()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QFETCH(QByteArray, signal);
        auto *m = start({}, action == u"tablet block");
        QVERIFY(m);
        // A fresh block from the screen's own template, watched before it is set up.
        auto *g = ui::instantiateAs<LevelGroup>(m->levelGroupTemplate, m->groupParent);
        QVERIFY(g);
        QSignalSpy spy(g, QByteArray("2" + signal).constData());
        QVERIFY2(spy.isValid(), signal.constData());
        Recorder recorder(g, signal, property.constData());
        QList<CategoryPtr> party;
        for (int id : {1, 2, 3, 4})
            party << category(id);
        if (action == u"one category")
            g->InitLevelInsideGroup("party", {category(1)}, true);
        else
            g->InitLevelInsideGroup("party", party, action != u"later block");
        QVERIFY2(!spy.isEmpty(), signal.constData());
        compareNotified(g, property.constData(), expected, recorder);
        // The bound items show it.
        QCOMPARE(g->titleText->property("text").toString(), g->groupTitle());
        QCOMPARE(g->selectAllButton->isVisible(), g->canSelectAll());
        QCOMPARE(g->bookMockupGroup->opacity(), g->decorated() ? 1.0 : 0.0);
        QCOMPARE(g->gradientObj->isEnabled(), g->decorated());
        QCOMPARE(g->groupRect->height(), g->blockHeight() * h->platform().metrics().unit());
    }

    void screen_data()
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
    void screen()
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
            expected = QUrl(category(picturedId)->sprite.source);
        QVERIFY2(!spy.isEmpty(), signal.constData());
        compareNotified(m, property.constData(), expected, recorder);
        // The bound items show it.
        QCOMPARE(m->playButtonGroup->isVisible(), m->canPlay());
        QCOMPARE(bool(h->find("Play")), m->canPlay());
        QCOMPARE(m->coupleImage->property("source").toUrl(), m->couplePicture());
        QCOMPARE(m->outdoorImage->property("source").toUrl(), m->outdoorPicture());
    }
};

VELMO_TEST_MAIN(TestLevelBindings)
#include "tst_level_bindings.moc"
