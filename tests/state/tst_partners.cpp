// Partners: the couples of the group, marked both ways, one partner each;
// their stored form by name and place among the same names, read back against
// a list that may have been reordered, shortened or spoiled; and GameData
// keeping them beside the player-list file.
#include "GameData.h"
#include "JsonHelper.h"
#include "Partners.h"
#include "Platform.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
PlayerPtr makePlayer(const QString &name)
{
    auto p = std::make_shared<ZibClass::Player>();
    p->strname = name;
    return p;
}

QList<PlayerPtr> makePlayers(const QStringList &names)
{
    QList<PlayerPtr> out;
    for (const QString &n : names)
        out << makePlayer(n);
    return out;
}

// Each player's partner by place in `players` ("-" for none), as "0=2 1=- ...".
QString partnersByPlace(const Partners &partners, const QList<PlayerPtr> &players)
{
    QStringList out;
    for (int i = 0; i < players.size(); ++i) {
        const int at = int(players.indexOf(partners.of(players[i])));
        out << QStringLiteral("%1=%2").arg(i).arg(at < 0 ? QStringLiteral("-") : QString::number(at));
    }
    return out.join(u' ');
}
}  // namespace

class TestPartners : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform> m_platform;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        PlatformOptions o;
        o.dataDir = m_dir->path();
        o.settingsFile = m_dir->path() + QStringLiteral("/velmo.ini");
        o.virtualClock = true;
        m_platform = std::make_unique<Platform>(o);
        GameData::resetForTests();
    }
    void cleanup()
    {
        GameData::resetForTests();
        m_platform.reset();
        m_dir.reset();
    }

    void markingKeepsOnePartnerEach_data()
    {
        QTest::addColumn<QStringList>("marks");  // "a>b": a marked with b; "a>-": a with nobody
        QTest::addColumn<QString>("partners");   // of players 0..3

        QTest::newRow("a couple") << QStringList{"0>1"} << "0=1 1=0 2=- 3=-";
        QTest::newRow("two couples") << QStringList{"0>1", "2>3"} << "0=1 1=0 2=3 3=2";
        QTest::newRow("a new couple unmarks both earlier partners") << QStringList{"0>1", "2>3", "0>2"}
                                                                    << "0=2 1=- 2=0 3=-";
        QTest::newRow("a partner taken over") << QStringList{"0>1", "2>1"} << "0=- 1=2 2=1 3=-";
        QTest::newRow("the same couple again") << QStringList{"0>1", "1>0"} << "0=1 1=0 2=- 3=-";
        QTest::newRow("with nobody") << QStringList{"0>1", "1>-"} << "0=- 1=- 2=- 3=-";
        QTest::newRow("with themself") << QStringList{"0>1", "0>0"} << "0=- 1=- 2=- 3=-";
    }
    void markingKeepsOnePartnerEach()
    {
        QFETCH(QStringList, marks);
        QFETCH(QString, partners);
        const auto players = makePlayers({"Ann", "Bob", "Cy", "Dee"});
        Partners p;
        for (const QString &m : marks) {
            const auto parts = m.split(u'>');
            p.mark(players[parts[0].toInt()], parts[1] == "-" ? nullptr : players[parts[1].toInt()]);
        }
        QCOMPARE(partnersByPlace(p, players), partners);
        QVERIFY(!p.of(makePlayer("Ann")));  // another record of the same name is someone else
    }

    void storedFormReadsBack_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("couples");   // "a>b" by place
        QTest::addColumn<QList<int>>("nextList");   // the next list: places in the first one
        QTest::addColumn<QString>("partners");      // in the next list, by its places

        QTest::newRow("same list") << QStringList{"Ann", "Bob", "Cy"} << QStringList{"0>2"} << QList<int>{0, 1, 2}
                                   << "0=2 1=- 2=0";
        QTest::newRow("reordered") << QStringList{"Ann", "Bob", "Cy"} << QStringList{"0>2"} << QList<int>{2, 0, 1}
                                   << "0=1 1=0 2=-";
        QTest::newRow("the second of two of a name")
            << QStringList{"Sam", "Alex", "Sam", "Bo"} << QStringList{"2>1", "0>3"} << QList<int>{0, 1, 2, 3}
            << "0=3 1=2 2=1 3=0";
        // The two Sams swap places: each keeps the partner of the Sam at that place.
        QTest::newRow("two of a name swapped") << QStringList{"Sam", "Alex", "Sam"} << QStringList{"2>1"}
                                               << QList<int>{2, 1, 0} << "0=- 1=2 2=1";
        QTest::newRow("a player gone") << QStringList{"Ann", "Bob", "Cy", "Dee"} << QStringList{"0>1", "2>3"}
                                       << QList<int>{0, 2, 3} << "0=- 1=2 2=1";
        QTest::newRow("names with quotes and braces") << QStringList{"\"Jo\"", "{\"array\":}"} << QStringList{"0>1"}
                                                      << QList<int>{1, 0} << "0=1 1=0";
        QTest::newRow("no couples") << QStringList{"Ann", "Bob"} << QStringList{} << QList<int>{0, 1} << "0=- 1=-";
    }
    void storedFormReadsBack()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, couples);
        QFETCH(QList<int>, nextList);
        QFETCH(QString, partners);
        const auto first = makePlayers(names);
        Partners p;
        for (const QString &c : couples) {
            const auto parts = c.split(u'>');
            p.mark(first[parts[0].toInt()], first[parts[1].toInt()]);
        }
        const QString text = p.toText(first);
        // The next start reads new records, in the order of its file.
        QList<PlayerPtr> next;
        for (int place : nextList)
            next << makePlayer(names[place]);
        QCOMPARE(partnersByPlace(Partners::fromText(text, next), next), partners);
    }

    void spoiledTextsGiveWhatStillReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("partners");  // of Ann, Bob, Cy

        QTest::newRow("not JSON") << "{\"array\":[{\"name\":" << "0=- 1=- 2=-";
        QTest::newRow("not a list") << "{\"array\":5}" << "0=- 1=- 2=-";
        QTest::newRow("empty") << "" << "0=- 1=- 2=-";
        QTest::newRow("a name not listed") << R"({"array":[{"name":"Zed","nth":0,"partner":"Ann","partnerNth":0}]})"
                                           << "0=- 1=- 2=-";
        QTest::newRow("a place past the names") << R"({"array":[{"name":"Ann","nth":1,"partner":"Bob","partnerNth":0}]})"
                                                << "0=- 1=- 2=-";
        QTest::newRow("with themself") << R"({"array":[{"name":"Ann","nth":0,"partner":"Ann","partnerNth":0}]})"
                                       << "0=- 1=- 2=-";
        QTest::newRow("a player in two couples: the first holds")
            << R"({"array":[{"name":"Ann","nth":0,"partner":"Bob","partnerNth":0},{"name":"Cy","nth":0,"partner":"Ann","partnerNth":0}]})"
            << "0=1 1=0 2=-";
        QTest::newRow("missing members and unknown ones")
            << R"({"array":[{"name":"Bob","partner":"Cy","extra":true}]})" << "0=- 1=2 2=1";
    }
    void spoiledTextsGiveWhatStillReads()
    {
        QFETCH(QString, text);
        QFETCH(QString, partners);
        const auto players = makePlayers({"Ann", "Bob", "Cy"});
        QCOMPARE(partnersByPlace(Partners::fromText(text, players), players), partners);
    }

    // GameData keeps the couples under their own key, written with the
    // player-list file and read back with it; no couples, no key.
    void gameDataKeepsThemBesideThePlayerFile()
    {
        auto &prefs = m_platform->preferences();
        const auto players = makePlayers({"Ann", "Bob", "Cy"});
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(players));
        QVERIFY(GameData::SavePlayers());
        QVERIFY(!prefs.hasKey(GameData::PartnersKey));
        const QString fileBefore = *m_platform->dataFolder().readText(GameData::PlayerListFile);

        GameData::SetPartner(players[0], players[2]);
        QCOMPARE(GameData::PartnerOf(players[2]), players[0]);
        QVERIFY(!prefs.hasKey(GameData::PartnersKey));  // kept in memory until the list is saved
        QVERIFY(GameData::SavePlayers());
        QVERIFY(prefs.hasKey(GameData::PartnersKey));
        QCOMPARE(*m_platform->dataFolder().readText(GameData::PlayerListFile), fileBefore);

        GameData::LoadPlayerList();
        const auto loaded = *GameData::PlayerList();
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(GameData::PartnerOf(loaded[0]), loaded[2]);
        QCOMPARE(GameData::PartnerOf(loaded[2]), loaded[0]);
        QVERIFY(!GameData::PartnerOf(loaded[1]));
        // A player who is not listed has no partner, whatever was marked.
        QVERIFY(!GameData::PartnerOf(players[0]));
        QVERIFY(!GameData::PartnerOf(nullptr));

        // Cy leaves the list: Ann's couple goes, and with it the key.
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{loaded[0], loaded[1]}));
        QVERIFY(GameData::SavePlayers());
        QVERIFY(!GameData::PartnerOf(loaded[0]));
        QVERIFY(!prefs.hasKey(GameData::PartnersKey));
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{loaded[0], loaded[1], loaded[2]}));
        QVERIFY(!GameData::PartnerOf(loaded[0]));
    }
};

QTEST_GUILESS_MAIN(TestPartners)
#include "tst_partners.moc"
