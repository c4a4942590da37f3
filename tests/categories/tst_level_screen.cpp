// The "Level" screen on the real QML layout with the virtual clock: the first
// visit, the saved selection after every change, the couple and outdoor
// warnings, select-all, grouping in content order, play, back and the
// own-question button.
#include "CategoriesKeys.h"
#include "GameData.h"
#include "JsonHelper.h"
#include "GameHarness.h"
#include "LayoutCheck.h"
#include "LevelFixture.h"
#include "LevelManager.h"
#include "VelmoPlugins.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace levelfixture;

Q_DECLARE_METATYPE(QList<int>)

namespace {
constexpr int Couple = 3;
constexpr int Outdoor = 6;

QString closeName(GameHarness &h)
{
    return h.platform().localisation().term("Level/close warning");
}

// The warning overlay is up (at once: shown, interactive, catching touches)
// and a person sees its close control; or it is gone with that control.
bool overlayShown(GameHarness &h, LevelManager *m)
{
    const auto *w = m->warningGroup();
    return w->opacity() == 1.0 && w->interactive() && w->catchesTouches() && h.find(closeName(h));
}

bool overlayHidden(GameHarness &h, LevelManager *m)
{
    const auto *w = m->warningGroup();
    return w->opacity() == 0.0 && !w->interactive() && !w->catchesTouches() && !h.find(closeName(h));
}

QList<QJsonObject> pushTags(GameHarness &h, const QString &key)
{
    QList<QJsonObject> out;
    for (const auto &v : h.platform().push().calls()) {
        const auto o = v.toObject();
        if (o.value("call").toString() == "tag" && o.value("key").toString() == key)
            out.push_back(o);
    }
    return out;
}
}  // namespace

class TestLevelScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<GameHarness> h;

    // A fresh game on the shipped content (or `levels`), with `saved` as the
    // stored selection ("" for none), and the screen opened.
    LevelManager *start(const QString &saved = {}, const QList<CategoryPtr> &levels = {}, const QString &how = "Level")
    {
        h.reset();
        GameData::resetForTests();
        h = std::make_unique<GameHarness>();
        install(levels.isEmpty() ? shippedContent() : levels);
        if (!saved.isEmpty())
            h->platform().preferences().setString(CategoriesKeys::Selection, saved);
        if (!h->open(how))
            return nullptr;
        return manager(*h);
    }

    // A second visit of the screen in the same game.
    LevelManager *reopen()
    {
        h->platform().screens().open("Player_New");
        h->stepFrames(2);
        h->open("Level");
        return manager(*h);
    }

private slots:
    void cleanup() { h.reset(); }

    void firstVisitSelectsEverything_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("by name") << "Level";
        QTest::newRow("by path") << "Scenes/NewScene/Level";
    }
    void firstVisitSelectsEverything()
    {
        QFETCH(QString, how);
        auto *m = start({}, {}, how);
        QVERIFY(m);
        QCOMPARE(h->screenName(), QStringLiteral("Level"));
        QCOMPARE(tileIds(*h), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(selectedIds(*h), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(m->listPreselected, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        // Nothing is saved or handed over before a change or play.
        QCOMPARE(savedSelection(*h), QStringLiteral("<absent>"));
        QVERIFY(!GameData::selectedCategories());
        QVERIFY(overlayHidden(*h, m));
        QVERIFY(m->canPlay());
        QVERIFY(h->find("Play"));
        QCOMPARE(h->platform().preferences().getInt(CategoriesKeys::SceneOpened), 1);
        QCOMPARE(pushTags(*h, CategoriesKeys::SceneOpened).size(), 1);

        // The covers of selected tiles fade out over 0.1 s.
        auto *cover = item(tileItem(*h, 1), "tileCover");
        QVERIFY(cover);
        h->step(0.05);
        QVERIFY2(cover->opacity() > 0.0 && cover->opacity() < 1.0, qPrintable(QString::number(cover->opacity())));
        h->step(0.1);
        QCOMPARE(cover->opacity(), 0.0);
        QCOMPARE(tile(*h, 1).notSelectedGroup->opacity(), 0.0);
        QVERIFY(h->find("Category Warm-up, selected"));
        QVERIFY(h->find("Play"));
    }

    void restoresSavedSelection_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("afterTappingOne");
        QTest::newRow("two") << R"({"array":[5,2]})" << QList<int>{2, 5} << R"({"array":[1,2,5]})";
        // An id without a tile selects nothing and goes at the next change.
        QTest::newRow("unknown id") << R"({"array":[99,7]})" << QList<int>{7} << R"({"array":[1,7]})";
        QTest::newRow("empty list") << R"({"array":[]})" << QList<int>{} << R"({"array":[1]})";
        QTest::newRow("unreadable") << "not json" << QList<int>{} << R"({"array":[1]})";
    }
    void restoresSavedSelection()
    {
        QFETCH(QString, saved);
        QFETCH(QList<int>, selected);
        QFETCH(QString, afterTappingOne);
        auto *m = start(saved);
        QVERIFY(m);
        // Every category of the content has its one tile; a saved id without one gets none.
        QCOMPARE(tileIds(*h), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(selectedIds(*h), selected);
        h->step(0.2);
        for (int id = 1; id <= 8; ++id)
            QCOMPARE(item(tileItem(*h, id), "tileCover")->opacity(), selected.contains(id) ? 0.0 : 1.0);
        // The saved text stays as it was until the first change.
        QCOMPARE(savedSelection(*h), saved);
        QVERIFY(pressTile(*h, 1));
        QCOMPARE(savedSelection(*h), afterTappingOne);
    }

    // The key follows every change, in screen order; all off deletes it and
    // hides play; the next visit starts with everything selected again.
    void keyAfterEveryChange()
    {
        auto *m = start();
        QVERIFY(m);
        const QList<std::pair<int, QString>> steps = {
            {2, R"({"array":[1,3,4,5,6,7,8]})"},
            {8, R"({"array":[1,3,4,5,6,7]})"},
            {2, R"({"array":[1,2,3,4,5,6,7]})"},
            {1, R"({"array":[2,3,4,5,6,7]})"},
            {3, R"({"array":[2,4,5,6,7]})"},  // a selected couple tile goes off without a warning
            {6, R"({"array":[2,4,5,7]})"},
            {4, R"({"array":[2,5,7]})"},
            {5, R"({"array":[2,7]})"},
            {7, R"({"array":[2]})"},
        };
        for (const auto &[id, key] : steps) {
            QVERIFY2(pressTile(*h, id), qPrintable(QString::number(id)));
            QVERIFY(overlayHidden(*h, m));
            QCOMPARE(savedSelection(*h), key);
            QCOMPARE(m->listPreselected, (JsonHelper::readBackList<int, QList<int>>(key).value()));
            QVERIFY(h->find("Play"));
            QVERIFY(!h->find("Pick at least one category"));
        }
        // With everything off, play goes and a line says what is missing in its place.
        QVERIFY(pressTile(*h, 2));
        QCOMPARE(savedSelection(*h), QStringLiteral("<absent>"));
        QVERIFY(!h->find("Play"));
        QVERIFY(h->find("Pick at least one category"));
        QVERIFY(pressTile(*h, 5));
        QCOMPARE(savedSelection(*h), QStringLiteral(R"({"array":[5]})"));
        QVERIFY(h->find("Play"));
        QVERIFY(!h->find("Pick at least one category"));
        QVERIFY(pressTile(*h, 5));

        m = reopen();
        QVERIFY(m);
        QCOMPARE(selectedIds(*h), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void warnings_data()
    {
        QTest::addColumn<int>("oldId");
        QTest::addColumn<QString>("answer");  // the control that ends the warning
        QTest::addColumn<bool>("selects");
        for (int id : {Couple, Outdoor}) {
            const QByteArray which = id == Couple ? "couple" : "outdoor";
            QTest::newRow(which + " accepted") << id << "Add it" << true;
            QTest::newRow(which + " not now") << id << "Not now" << false;
            QTest::newRow(which + " closed") << id << "Close" << false;
        }
    }
    void warnings()
    {
        QFETCH(int, oldId);
        QFETCH(QString, answer);
        QFETCH(bool, selects);
        auto *m = start(R"({"array":[1]})");
        QVERIFY(m);
        const auto cat = tile(*h, oldId).Cat;
        auto *own = oldId == Couple ? m->coupleWarningGroup() : m->outdoorWarningGroup();
        auto *other = oldId == Couple ? m->outdoorWarningGroup() : m->coupleWarningGroup();
        const QString heading = oldId == Couple ? "Just for couples" : "Time to go outside";
        const QString otherHeading = oldId == Couple ? "Time to go outside" : "Just for couples";
        auto isSelect = [&] { return tile(*h, oldId).isSelect; };

        QVERIFY(pressTile(*h, oldId));
        QVERIFY(overlayShown(*h, m));
        QCOMPARE(own->opacity(), 1.0);
        QCOMPARE(other->opacity(), 0.0);
        QVERIFY(h->find(heading));
        QVERIFY(!h->find(otherHeading));
        QVERIFY(!cat->sprite.isNull());
        QCOMPARE(oldId == Couple ? m->couplePicture() : m->outdoorPicture(), QUrl(cat->sprite.source));
        QVERIFY(!isSelect());
        QCOMPARE(savedSelection(*h), QStringLiteral(R"({"array":[1]})"));
        // While the overlay is open a tap on a tile goes to the overlay.
        scrollTo(*h, tileItem(*h, 2));
        QVERIFY(h->pressItem(tileItem(*h, 2)));
        QVERIFY(!tile(*h, 2).isSelect);

        QVERIFY(h->press(answer));
        QVERIFY(overlayHidden(*h, m));
        QCOMPARE(isSelect(), selects);
        const QString withIt = QStringLiteral(R"({"array":[1,%1]})").arg(oldId);
        QCOMPARE(savedSelection(*h), selects ? withIt : QStringLiteral(R"({"array":[1]})"));

        // In this visit the tile switches without a warning from now on.
        QVERIFY(pressTile(*h, oldId));
        QVERIFY(overlayHidden(*h, m));
        QCOMPARE(isSelect(), !selects);
        QVERIFY(pressTile(*h, oldId));
        QVERIFY(overlayHidden(*h, m));
        QCOMPARE(isSelect(), selects);
        // The other warning is still to come in this visit.
        const int otherId = oldId == Couple ? Outdoor : Couple;
        QVERIFY(pressTile(*h, otherId));
        QVERIFY(overlayShown(*h, m));
        QCOMPARE(other->opacity(), 1.0);
        QCOMPARE(own->opacity(), 0.0);
        QVERIFY(h->find(otherHeading));
        QVERIFY(!h->find(heading));
        QVERIFY(h->press("Not now"));

        // The next visit warns again (once the tile is off).
        m = reopen();
        QVERIFY(m);
        if (tile(*h, oldId).isSelect)
            QVERIFY(pressTile(*h, oldId));
        QVERIFY(overlayHidden(*h, m));
        QVERIFY(pressTile(*h, oldId));
        QVERIFY(overlayShown(*h, m));
    }

    // The OK of a warning selects the category of that warning alone, even
    // after another warning was open in the same visit.
    void acceptSelectsOnlyItsCategory()
    {
        auto *m = start(R"({"array":[1]})");
        QVERIFY(m);
        QVERIFY(pressTile(*h, Couple));
        QVERIFY(h->press("Not now"));
        QVERIFY(pressTile(*h, Outdoor));
        QVERIFY(h->find("Time to go outside"));
        QVERIFY(!h->find("Just for couples"));
        QVERIFY(h->press("Add it"));
        QCOMPARE(selectedIds(*h), (QList<int>{1, 6}));
        QVERIFY(overlayHidden(*h, m));
    }

    void selectAllWithoutWarnings()
    {
        auto *m = start(R"({"array":[5]})");
        QVERIFY(m);
        // Only the first block offers the control.
        QCOMPARE(h->findAll("Select all: Game night").size(), 1);
        QVERIFY(!h->find("Select all: Inner circle"));
        QVERIFY(!m->_levelGroups.at(1).canSelectAll);
        scrollTo(*h, h->find("Select all: Game night"));
        QVERIFY(h->press("Select all: Game night"));
        QVERIFY(overlayHidden(*h, m));
        QCOMPARE(selectedIds(*h), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(savedSelection(*h), QStringLiteral(R"({"array":[1,2,3,4,5]})"));
        // Select-all leaves the couple warning unshown for this visit's taps.
        QVERIFY(!m->coupleWarningHasBeenShown);
    }

    void groupsFollowContentOrder()
    {
        const auto levels = madeUpContent({{"party", 11}, {"friends", 12}, {"party", 13}, {"unknown group", 14}});
        auto *m = start({}, levels);
        QVERIFY(m);
        QCOMPARE(m->_levelGroups.size(), 3);
        const QList<QList<int>> expected = {{11, 13}, {12}, {14}};
        const QStringList titles = {"Game night", "Inner circle", ""};
        const auto blocks = blockItems(*h);
        QCOMPARE(blocks.size(), 3);
        for (int g = 0; g < 3; ++g) {
            const auto &group = m->_levelGroups.at(g);
            QList<int> ids;
            for (const auto &c : group.categoriesInGroup)
                ids << c->old_id;
            QCOMPARE(ids, expected[g]);
            // A term missing from the table gives an empty title.
            QCOMPARE(group.groupTitle, titles[g]);
            QCOMPARE(item(blocks[g], "groupTitle")->property("text").toString(), titles[g]);
            QCOMPARE(group.canSelectAll, g == 0);
        }
        QVERIFY(h->find("Select all: Game night"));
        QVERIFY(!h->find("Select all: Inner circle"));
        QVERIFY(!h->find("Select all: "));
        QCOMPARE(tileIds(*h), (QList<int>{11, 13, 12, 14}));
        // Blocks are stacked in the holder in the same order.
        QVERIFY(blocks[0]->y() < blocks[1]->y());
        QVERIFY(blocks[1]->y() < blocks[2]->y());
    }

    void playHandsOverSelection()
    {
        auto *m = start(R"({"array":[7]})");
        QVERIFY(m);
        QVERIFY(pressTile(*h, 5));
        QVERIFY(pressTile(*h, 2));
        QVERIFY(!GameData::selectedCategories());
        scrollTo(*h, tileItem(*h, 1));
        QVERIFY(h->press("Play"));
        const auto selected = GameData::selectedCategories();
        QVERIFY(selected);
        QCOMPARE(selected->size(), 3);
        const auto levels = GameData::levels();
        // The same records as the content, in screen order.
        QCOMPARE(selected->at(0), levels->at(1));
        QCOMPARE(selected->at(1), levels->at(4));
        QCOMPARE(selected->at(2), levels->at(6));
        const auto tags = pushTags(*h, CategoriesKeys::PlayerNumber);
        QCOMPARE(tags.size(), 1);
        QCOMPARE(tags[0].value("value").toString(), QStringLiteral("4"));
        QCOMPARE(savedSelection(*h), QStringLiteral(R"({"array":[2,5,7]})"));
        h->stepFrames(1);
        QCOMPARE(h->screenName(), QStringLiteral("Gameplay"));
    }

    void playWithNothingSelectedStays()
    {
        auto *m = start(R"({"array":[99]})");
        QVERIFY(m);
        // Play keeps the layout's look until the first change, so it is there to press.
        QVERIFY(!h->find("Pick at least one category"));
        QVERIFY(h->press("Play"));
        QVERIFY(GameData::selectedCategories());
        QVERIFY(GameData::selectedCategories()->isEmpty());
        QVERIFY(!m->canPlay());
        QVERIFY(!h->find("Play"));
        QVERIFY(h->find("Pick at least one category"));
        QCOMPARE(savedSelection(*h), QStringLiteral("<absent>"));
        QVERIFY(pushTags(*h, CategoriesKeys::PlayerNumber).isEmpty());
        h->stepFrames(2);
        QCOMPARE(h->screenName(), QStringLiteral("Level"));
    }

    void backOpensPlayerList()
    {
        QVERIFY(start());
        QVERIFY(h->press("Back"));
        h->stepFrames(1);
        QCOMPARE(h->screenName(), QStringLiteral("Player_New"));
        QCOMPARE(savedSelection(*h), QStringLiteral("<absent>"));
    }

    // The back key does what the screen's own controls do: an open warning
    // closes first (as its close control, selecting nothing), then the screen
    // goes back to the player list.
    void backKey_data()
    {
        QTest::addColumn<int>("warningOf");  // 0: no warning open
        QTest::newRow("no warning") << 0;
        QTest::newRow("couple warning") << Couple;
        QTest::newRow("outdoor warning") << Outdoor;
    }
    void backKey()
    {
        QFETCH(int, warningOf);
        auto *m = start(R"({"array":[1]})");
        QVERIFY(m);
        if (warningOf) {
            QVERIFY(pressTile(*h, warningOf));
            QVERIFY(overlayShown(*h, m));
            QTest::keyClick(h->window(), Qt::Key_Escape);
            h->stepFrames(2);
            QVERIFY(overlayHidden(*h, m));
            QVERIFY(!tile(*h, warningOf).isSelect);
            QCOMPARE(savedSelection(*h), QStringLiteral(R"({"array":[1]})"));
            QCOMPARE(h->screenName(), QStringLiteral("Level"));
        }
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(2);
        QCOMPARE(h->screenName(), QStringLiteral("Player_New"));
    }

    // The pencil button opens the own-question editor over the screen; its
    // back button closes it and the screen is as it was.
    void ownQuestionButtonOpensTheEditor()
    {
        auto *m = start();
        QVERIFY(m);
        const int children = m->parentItem()->childItems().size();
        QVERIFY(h->press("Write your own question"));
        h->stepFrames(2);
        QCOMPARE(h->screenName(), QStringLiteral("Level"));
        QCOMPARE(m->parentItem()->childItems().size(), children + 1);
        const auto offered = layoutcheck::exposed(h->window());
        QVERIFY(std::none_of(offered.begin(), offered.end(),
                             [](const layoutcheck::Node &n) { return n.name == "Write your own question"; }));
        // The list cannot load here (no question server): the editor says so.
        QVERIFY(h->runUntil([this] { return h->find("Close own questions") != nullptr; }, 10.0));
        QVERIFY(h->press("Close own questions"));
        h->stepFrames(2);
        QVERIFY(h->find("Write your own question"));
        QVERIFY(overlayHidden(*h, m));
    }

    // Group titles, tile names, the warning and the line in play's place come
    // in the current language (with that language's content).
    void localisedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("tileName");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("pickOne");
        QTest::newRow("French") << "French" << QStringList{"Ambiance", "Entre potes"} << "Catégorie Échauffement, non choisie"
                                << "L'ajouter" << "Choisis au moins une catégorie";
        QTest::newRow("Italian") << "Italian" << QStringList{"Per ogni compagnia", "Tra amici"} << "Categoria Riscaldamento, non scelta"
                                 << "Aggiungila" << "Scegli almeno una categoria";
        QTest::newRow("Spanish") << "Spanish" << QStringList{"De juerga", "En confianza"} << "Categoría Rompehielos, no elegida"
                                 << "Añadirla" << "Elige al menos una categoría";
        QTest::newRow("German") << "German" << QStringList{"Feierlaune", "Unter Freunden"} << "Kategorie Aufwärmrunde, nicht ausgewählt"
                                << "Hinzufügen" << "Wähle mindestens eine Kategorie";
    }
    void localisedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        QFETCH(QString, tileName);
        QFETCH(QString, accept);
        QFETCH(QString, pickOne);
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.language = language;
        // The smallest window, where long texts have the least room.
        o.windowSize = QSize(360, 640);
        h = std::make_unique<GameHarness>(o);
        install(shippedContent(language));
        h->platform().preferences().setString(CategoriesKeys::Selection, R"({"array":[2]})");
        QVERIFY(h->open("Level"));
        auto *m = manager(*h);
        QVERIFY(m);
        QCOMPARE(m->_levelGroups.at(0).groupTitle, titles[0]);
        QCOMPARE(m->_levelGroups.at(1).groupTitle, titles[1]);
        QVERIFY(h->find(titles[0]));
        QVERIFY(h->find(tileName));
        h->step(0.2);
        h->screenshot(QStringLiteral("Level-%1.png").arg(language));
        QVERIFY(pressTile(*h, Outdoor));
        QVERIFY(overlayShown(*h, m));
        QVERIFY(h->find(accept));
        h->screenshot(QStringLiteral("Level-%1-outdoor-warning.png").arg(language));
        QVERIFY(h->press(closeName(*h)));
        QVERIFY(!h->find(pickOne));
        QVERIFY(pressTile(*h, 2));
        QVERIFY(h->find(pickOne));
        h->step(0.2);
        h->screenshot(QStringLiteral("Level-%1-nothing-selected.png").arg(language));
    }

    // A second live LevelManager removes its own object.
    void secondManagerRemovesItself()
    {
        auto *m = start();
        QVERIFY(m);
        QPointer<LevelManager> second = new LevelManager(m->parentItem());
        second->runCreated();
        QVERIFY(!second->isLive());
        QCOMPARE(LevelManager::Instance.data(), m);
        h->stepFrames(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
    }
};

VELMO_TEST_MAIN(TestLevelScreen)
#include "tst_level_screen.moc"
