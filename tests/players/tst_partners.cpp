// Partners on the player list, played on the real screen: a row's partner
// button opens the partner picker, a choice marks both players, marking
// again or deleting unmarks earlier partners, and the couples outlive the
// screen (a later start, a reordered file, players of the same name) under
// their own preference key while the player-list file keeps its form.
#include "PlayersFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace players_test;

namespace {
// "X=Y" for each row in order: X's partner as their row's partner button says it.
QStringList shownPartners(PlayersScreen &s)
{
    QStringList said;
    for (const QString &n : s.h.accessibleNames())
        if (n.startsWith(QStringLiteral("Partner of ")))
            said << n.mid(11).replace(QStringLiteral(": "), QStringLiteral("="));
    return said;
}

// Marks `player` with `partner` ("No partner" for none) through the picker.
bool choose(PlayersScreen &s, const QString &player, const QString &partner)
{
    const QString shown = GameData::PartnerOf(s.row(player)->thisPlayer)
                              ? GameData::PartnerOf(s.row(player)->thisPlayer)->strname
                              : QStringLiteral("none");
    if (!s.openPartners(player, shown) || !s.pressIn(s.partnerPanel(), partner))
        return false;
    s.h.step(0.25);
    return true;
}
}  // namespace

class TestPartners : public QObject {
    Q_OBJECT

private slots:
    void markingIsBothWays_data();
    void markingIsBothWays();
    void deletingUnmarksThePartner();
    void pickerOffersTheOthers();
    void couplesOutliveTheScreen_data();
    void couplesOutliveTheScreen();
    void withoutPartnersNothingChanges();
};

void TestPartners::markingIsBothWays_data()
{
    QTest::addColumn<QStringList>("choices");  // "player>partner", in order
    QTest::addColumn<QStringList>("shown");    // each row's partner afterwards

    QTest::newRow("one couple") << QStringList{"Ann>Bob"} << QStringList{"Ann=Bob", "Bob=Ann", "Cy=none", "Dee=none"};
    QTest::newRow("marked from the other side")
        << QStringList{"Bob>Ann"} << QStringList{"Ann=Bob", "Bob=Ann", "Cy=none", "Dee=none"};
    QTest::newRow("two couples") << QStringList{"Ann>Bob", "Cy>Dee"}
                                 << QStringList{"Ann=Bob", "Bob=Ann", "Cy=Dee", "Dee=Cy"};
    // Ann with Cy leaves both Bob and Dee without a partner.
    QTest::newRow("a new couple unmarks both earlier partners") << QStringList{"Ann>Bob", "Cy>Dee", "Ann>Cy"}
                                                                << QStringList{"Ann=Cy", "Bob=none", "Cy=Ann", "Dee=none"};
    QTest::newRow("no partner unmarks both") << QStringList{"Ann>Bob", "Bob>No partner"}
                                             << QStringList{"Ann=none", "Bob=none", "Cy=none", "Dee=none"};
}

void TestPartners::markingIsBothWays()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, shown);
    PlayersScreen s({QList<PlayerPtr>{player("Ann"), player("Bob", "M"), player("Cy"), player("Dee", "M")}});
    for (const QString &c : choices) {
        const auto parts = c.split(u'>');
        QVERIFY2(choose(s, parts[0], parts[1]), qPrintable(c));
    }
    QCOMPARE(shownPartners(s), shown);
    // The game looks the same couples up.
    for (const QString &pair : shown) {
        const auto parts = pair.split(u'=');
        const PlayerPtr partner = GameData::PartnerOf(s.row(parts[0])->thisPlayer);
        QCOMPARE(partner ? partner->strname : QStringLiteral("none"), parts[1]);
    }
}

void TestPartners::deletingUnmarksThePartner()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann"), player("Bob", "M"), player("Cy")}});
    QVERIFY(choose(s, "Ann", "Bob"));
    QVERIFY(s.h.press("Delete Bob"));
    s.h.step(0.12);
    QCOMPARE(shownPartners(s), (QStringList{"Ann=none", "Cy=none"}));
    QVERIFY(!GameData::PartnerOf(s.row("Ann")->thisPlayer));
    QVERIFY(!s.h.platform().preferences().hasKey(GameData::PartnersKey));
    // A new player of the same name is someone else.
    QVERIFY(s.h.press("Add player"));
    QVERIFY(s.h.type("Name of new player", "Bob"));
    s.h.step(0.12);
    QCOMPARE(shownPartners(s), (QStringList{"Ann=none", "Cy=none", "Bob=none"}));
}

void TestPartners::pickerOffersTheOthers()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann"), player("Bob", "M"), player("Cy")}});
    QVERIFY(choose(s, "Ann", "Cy"));
    QVERIFY(s.openPartners("Ann", "Cy"));
    // Everyone but Ann, in list order; the current partner is said to be so.
    QStringList offered;
    for (const auto &c : s.screen()->partnerPanelManager->choices()->rows())
        offered << c.entry->playerName() + (c.isPartner ? QStringLiteral(" (partner)") : QString());
    QCOMPARE(offered, (QStringList{"Bob", "Cy (partner)"}));
    QVERIFY(s.h.find("Who is Ann with?"));
    QVERIFY(s.h.find("No partner"));
    // While it is open the list beneath is out of reach; closing changes nothing.
    QVERIFY(s.h.press("Delete Bob"));
    QCOMPARE(s.rows().size(), 3);
    QVERIFY(s.pressIn(s.partnerPanel(), "Close partner picker"));
    s.h.step(0.25);
    QCOMPARE(s.screen()->partnerPanelManager->thisGroup->opacity(), 0.0);
    QCOMPARE(shownPartners(s), (QStringList{"Ann=Cy", "Bob=none", "Cy=Ann"}));
    QCOMPARE(s.rows().size(), 3);
}

void TestPartners::couplesOutliveTheScreen_data()
{
    QTest::addColumn<QStringList>("first");   // the players of the first start
    QTest::addColumn<QStringList>("couple");  // the two rows (by place) marked there
    QTest::addColumn<QStringList>("second");  // the player file of the next start, by first-start place
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("the next start") << QStringList{"Ann", "Bob", "Cy"} << QStringList{"0", "2"}
                                    << QStringList{"0", "1", "2"} << QStringList{"Ann=Cy", "Bob=none", "Cy=Ann"};
    QTest::newRow("a reordered file") << QStringList{"Ann", "Bob", "Cy"} << QStringList{"0", "2"}
                                      << QStringList{"2", "1", "0"} << QStringList{"Cy=Ann", "Bob=none", "Ann=Cy"};
    // Two players called Sam: the second one's partner stays the second one's.
    QTest::newRow("the same name twice") << QStringList{"Sam", "Alex", "Sam"} << QStringList{"2", "1"}
                                         << QStringList{"1", "0", "2"} << QStringList{"Alex=Sam", "Sam=none", "Sam=Alex"};
    QTest::newRow("a partner gone from the file") << QStringList{"Ann", "Bob", "Cy"} << QStringList{"0", "1"}
                                                  << QStringList{"0", "2"} << QStringList{"Ann=none", "Cy=none"};
}

void TestPartners::couplesOutliveTheScreen()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, couple);
    QFETCH(QStringList, second);
    QFETCH(QStringList, shown);
    QTemporaryDir data;
    QList<PlayerPtr> players;
    for (const QString &name : first)
        players << player(name);
    {
        PlayersScreen::Setup setup(players);
        setup.options.dataDir = data.path();
        PlayersScreen s(setup);
        PlayerEntry *a = s.rows().at(couple[0].toInt());
        PlayerEntry *b = s.rows().at(couple[1].toInt());
        // The row's own partner button (the nth of its name), then the nth
        // offered player of the partner's name (the picker leaves the row out).
        auto nthOfName = [&](PlayerEntry *row, const QList<PlayerEntry *> &among) {
            int nth = 0;
            for (auto *r : among) {
                if (r == row)
                    return nth;
                nth += r->playerName() == row->playerName();
            }
            return -1;
        };
        QVERIFY(s.h.pressItem(s.h.findAll(QStringLiteral("Partner of %1: none").arg(a->playerName()))
                                  .at(nthOfName(a, s.rows()))));
        s.h.step(0.25);
        QList<PlayerEntry *> offered = s.rows();
        offered.removeAll(a);
        const QQuickItem *panel = panelOf(s.h.window(), s.partnerPanel());
        QList<QQuickItem *> named;
        for (QQuickItem *item : s.h.findAll(b->playerName()))
            if (item->parentItem() && panel->isAncestorOf(item) && item->property("isPartner").isValid())
                named << item;
        QVERIFY(s.h.pressItem(named.at(nthOfName(b, offered))));
        s.h.step(0.25);
        QCOMPARE(GameData::PartnerOf(a->thisPlayer), b->thisPlayer);
    }
    // The player file as the next start finds it.
    QList<PlayerPtr> reordered;
    for (const QString &place : second)
        reordered << players[place.toInt()];
    QFile file(data.path() + GameData::PlayerListFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(JsonHelper::ToJson(reordered).toUtf8());
    file.close();

    PlayersScreen::Setup again;
    again.options.dataDir = data.path();
    PlayersScreen s(again);
    QCOMPARE(shownPartners(s), shown);
}

void TestPartners::withoutPartnersNothingChanges()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann"), player("Bob", "M")}});
    QVERIFY(s.h.press("Add player"));
    QVERIFY(s.h.type("Name of new player", "Cy"));
    QVERIFY(s.h.press("Gender of Cy: not chosen"));
    QVERIFY(s.h.press("Delete Bob"));
    s.h.step(0.2);
    QVERIFY(!s.h.platform().preferences().hasKey(GameData::PartnersKey));
    for (auto *row : s.rows())
        QVERIFY(!GameData::PartnerOf(row->thisPlayer));
    // The player file keeps its form: each player has exactly the record's members.
    const auto doc = QJsonDocument::fromJson(s.h.platform().dataFolder().readText(GameData::PlayerListFile)->toUtf8());
    const QJsonArray array = doc.object().value("array").toArray();
    QCOMPARE(array.size(), 2);
    for (const auto &p : array)
        QCOMPARE(p.toObject().keys(), (QStringList{"avatar", "gender", "iPoint", "iavatar", "sprAvatar", "strname"}));

    // Marking and unmarking leaves no key behind either.
    QVERIFY(choose(s, "Ann", "Cy"));
    QVERIFY(s.h.platform().preferences().hasKey(GameData::PartnersKey));
    QVERIFY(choose(s, "Cy", "No partner"));
    QVERIFY(!s.h.platform().preferences().hasKey(GameData::PartnersKey));
}

VELMO_TEST_MAIN(TestPartners)
#include "tst_partners.moc"
