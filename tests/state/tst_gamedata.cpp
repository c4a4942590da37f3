// GameData: initial values, shared references, the list of start times in the
// preferences and the player-list file in the data folder, with failures.
#include "GameData.h"
#include "JsonHelper.h"
#include "Platform.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace ZibClass;

namespace {
// Fields other than these three keep the defaults of Player. Leaving out gender gives a null
// QString, which the save and load tests tell apart from an empty one.
PlayerPtr makePlayer(const QString &name, int avatar = 0, const QString &gender = {})
{
    auto p = std::make_shared<Player>();
    p->strname = name;
    p->iavatar = avatar;
    p->gender = gender;
    return p;
}

} // namespace

class TestGameData : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir so that it is destroyed first; the Platform never outlives the folder
    // it was given.
    std::unique_ptr<Platform> m_platform;

    QString playerFile() const { return m_dir->path() + QStringLiteral("/PlayersDrisk.json"); }

    // A start of the app on the same data folder.
    void start(const QDateTime &time)
    {
        // The old Platform has to be gone before the new one is built on the same folder.
        // Assigning the new one directly would let both exist for a moment. GameData is not reset
        // here, so a test that needs empty memory after a start calls resetForTests itself.
        m_platform.reset();
        PlatformOptions o;
        o.dataDir = m_dir->path();
        o.settingsFile = m_dir->path() + QStringLiteral("/velmo.ini");
        o.virtualClock = true;
        o.seed = 1;
        o.fixedTime = time;
        m_platform = std::make_unique<Platform>(o);
    }

    // As in writeFile, a failed check leaves only this helper. It serves both for a fresh state
    // and for the state after resetForTests.
    static void verifyInitialValues()
    {
        QVERIFY(!GameData::PlayerList());
        QCOMPARE(GameData::Soft(), false);
        QCOMPARE(GameData::AppHasBeenOpened(), false);
        QVERIFY(!GameData::levels());
        QVERIFY(!GameData::selectedCategories());
        QVERIFY(!GameData::user_info());
        // The two ids start differently: NotificationId is empty but not null, WriterId is null.
        // Comparing them with an empty string would pass for both, hence the isNull checks.
        QVERIFY(!GameData::NotificationId().isNull());
        QVERIFY(GameData::NotificationId().isEmpty());
        QVERIFY(GameData::WriterId().isNull());
        QCOMPARE(GameData::TotalQuestion(), 0);
        QVERIFY(!GameData::CurrentPlayer());
        QVERIFY(!GameData::SecondPlayer());
        QVERIFY(!GameData::AvatarList());
        QCOMPARE(GameData::IsTablet(), false);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(writeFile(m_dir->path() + QStringLiteral("/velmo.ini"), "[store]\nurl=http://127.0.0.1:8765/store\n"));
        start(QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7)));
        GameData::resetForTests();
    }

    // Runs after failed and skipped tests too. The order is GameData first, then the Platform, and
    // the folder last.
    void cleanup()
    {
        GameData::resetForTests();
        m_platform.reset();
        // readOnlyFolderKeepsTheOldFile takes away the write permission; without giving it back,
        // the files inside could not be deleted with the folder.
        if (m_dir)
            QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_dir.reset();
    }

    void constantsAndInitialValues()
    {
        QCOMPARE(GameData::AppName(), QStringLiteral("Velmo"));
        QCOMPARE(GameData::AppVersion(), QStringLiteral(VELMO_VERSION));  // the project's one version
        QCOMPARE(GameData::GetAppUrl(), QStringLiteral("http://127.0.0.1:8765/store"));
        verifyInitialValues();
    }

    void settersShareTheGivenReferences()
    {
        auto players = std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{makePlayer("A"), makePlayer("B")});
        GameData::setPlayerList(players);
        GameData::setCurrentPlayer(players->at(1));
        // Appended after the list was handed over: GameData must show 3 players, not 2, because it
        // holds the same list. The append may move the list's storage, but the elements are
        // pointers, so the current player is still the object at index 1.
        players->append(makePlayer("C"));
        QCOMPARE(GameData::PlayerList().get(), players.get());
        QCOMPARE(GameData::PlayerList()->size(), 3);
        GameData::CurrentPlayer()->strname = QStringLiteral("Bea");
        QCOMPARE(players->at(1)->strname, QStringLiteral("Bea"));

        auto levels = std::make_shared<QList<CategoryPtr>>(QList<CategoryPtr>{std::make_shared<Category>()});
        GameData::setLevels(levels);
        GameData::setSelectedCategories(std::make_shared<QList<CategoryPtr>>(QList<CategoryPtr>{levels->first()}));
        // The two lists are separate objects, yet the Category in them must be one and the same.
        QCOMPARE(GameData::selectedCategories()->first().get(), GameData::levels()->first().get());

        // resetForTests puts back every initial value.
        GameData::setSoft(true);
        GameData::setAppHasBeenOpened(true);
        GameData::setUser_info(std::make_shared<UserInfo>());
        GameData::setNotificationId(QStringLiteral("n1"));
        GameData::setWriterId(QStringLiteral("1234567890123456789"));
        GameData::setTotalQuestion(11);
        GameData::setSecondPlayer(players->at(0));
        GameData::setAvatarList(std::make_shared<QList<AvatarPtr>>());
        GameData::setIsTablet(true);
        // Shows that setters took effect before the reset; otherwise the second
        // verifyInitialValues could pass on values that had never changed.
        QCOMPARE(GameData::WriterId(), QStringLiteral("1234567890123456789"));
        QCOMPARE(GameData::TotalQuestion(), 11);
        GameData::resetForTests();
        verifyInitialValues();
    }

    void startTimesAccumulateAcrossStarts()
    {
        QCOMPARE(GameData::SessionsList(), QString());
        // Checked after the read above, so it also shows that asking for the list does not create
        // the key.
        QVERIFY(!m_platform->preferences().hasKey(GameData::SessionListKey));

        GameData::NewSessionStarting();
        QCOMPARE(GameData::SessionsList(), QStringLiteral(R"({"array":["2026-03-04 15:06:07"]})"));

        // Only the Platform is renewed between the calls, each with a later fixed time. New times
        // go to the end, and hours, minutes and seconds are padded: 9:00:01 becomes "09:00:01".
        start(QDateTime(QDate(2026, 3, 5), QTime(9, 0, 1)));
        GameData::NewSessionStarting();
        start(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        GameData::NewSessionStarting();
        QCOMPARE(GameData::SessionsList(),
                 QStringLiteral(R"({"array":["2026-03-04 15:06:07","2026-03-05 09:00:01","2026-12-31 23:59:59"]})"));
    }

    // A stored list that is empty or does not read starts afresh.
    void unreadableStartTimesStartAfresh_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("garbage") << "yesterday";
        // The closing bracket and brace are missing. The complete time inside is not rescued: the
        // expected result holds the new start only.
        QTest::newRow("truncated") << R"({"array":["2026-01-01 00:00:00")";
    }

    void unreadableStartTimesStartAfresh()
    {
        QFETCH(QString, stored);
        m_platform->preferences().setString(GameData::SessionListKey, stored);
        // The getter hands back the stored text as it is, even when it is no JSON; the parsing
        // shows only in NewSessionStarting.
        QCOMPARE(GameData::SessionsList(), stored);
        // An expected message that never comes fails the test, so the warning is required for the
        // empty string as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JSON list does not parse"));
        GameData::NewSessionStarting();
        QCOMPARE(GameData::SessionsList(), QStringLiteral(R"({"array":["2026-03-04 15:06:07"]})"));
    }

    // The key holds a value of another type, an integer instead of a string. It must end like
    // unreadable text: a warning, then a list with one time.
    void startTimesStoredAsNumberStartAfresh()
    {
        m_platform->preferences().setInt(GameData::SessionListKey, 5);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JSON list does not parse"));
        GameData::NewSessionStarting();
        QCOMPARE(GameData::SessionsList(), QStringLiteral(R"({"array":["2026-03-04 15:06:07"]})"));
    }

    void noPlayerFileGivesEmptyListAndCreatesNothing()
    {
        GameData::LoadPlayerList();
        // After init the list is a null pointer, so a non-null one can only come from the load.
        // Callers may use it without a null check even when there is no file.
        QVERIFY(GameData::PlayerList());
        QVERIFY(GameData::PlayerList()->isEmpty());
        QVERIFY(!QFile::exists(playerFile()));
    }

    void emptyListSavesAndLoadsEmpty()
    {
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>());
        QVERIFY(GameData::SavePlayers());
        QCOMPARE(readFile(playerFile()), QByteArray(R"({"array":[]})"));
        // Drops the list from memory, so that the empty one found afterwards was made by
        // LoadPlayerList.
        GameData::setPlayerList({});
        GameData::LoadPlayerList();
        QVERIFY(GameData::PlayerList());
        QVERIFY(GameData::PlayerList()->isEmpty());
    }

    void playerFileIsTheListFormInUtf8()
    {
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(
            QList<PlayerPtr>{makePlayer(QStringLiteral("Zoë 😀"), 1, QStringLiteral("W"))}));
        QVERIFY(GameData::SavePlayers());
        // Compares exact bytes, which fixes the order of the fields, the absence of spaces and the
        // unescaped UTF-8. The values for sprAvatar, iPoint and avatar come from fields makePlayer
        // leaves alone.
        QCOMPARE(readFile(playerFile()),
                 QStringLiteral(R"({"array":[{"strname":"Zoë 😀","sprAvatar":{"instanceID":0},"iavatar":1,)"
                                R"("iPoint":0,"gender":"W","avatar":null}]})")
                     .toUtf8());
    }

    void namesSaveAndLoadUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gender");
        QTest::newRow("quotes") << QStringLiteral(R"(Jo "the" Bo)") << QStringLiteral("M");
        QTest::newRow("braces") << QStringLiteral("{x}}") << QStringLiteral("W");
        // This name and the next look like the file's own outer form. They would break code that
        // finds or cuts the wrapper by searching the text.
        QTest::newRow("wrapper prefix") << QStringLiteral(R"({"array":)") << QStringLiteral("M");
        QTest::newRow("whole wrapper") << QStringLiteral(R"({"array":[{"strname":"x"}]})") << QStringLiteral("W");
        QTest::newRow("emoji") << QStringLiteral("👩‍👩‍👧 Ana 🎉") << QStringLiteral("W");
        QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird") << QStringLiteral("M");
        QTest::newRow("backslashes") << QStringLiteral(R"(C:\new\"x)") << QStringLiteral("M");
        // Joined from three parts to give a string of length 3; handling it as a C string would
        // cut it down to "a".
        QTest::newRow("nul character") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("M");
        QTest::newRow("empty name, empty gender") << QStringLiteral("") << QStringLiteral("");
        QTest::newRow("gender not chosen") << QStringLiteral("Sam") << QString();
    }

    void namesSaveAndLoadUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(QString, gender);
        auto avatar = std::make_shared<Avatar>();
        avatar->avatarBgColor = Colour{0.2f, 0.4f, 0.6f, 1.f};
        auto odd = makePlayer(name, 3, gender);
        odd->avatar = avatar;
        // The odd player stands between two plain ones, so a name that upsets the format also
        // shows as a damaged neighbour or a wrong count.
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(
            QList<PlayerPtr>{makePlayer("Before", 1, "W"), odd, makePlayer("After", 2, "M")}));
        QVERIFY(GameData::SavePlayers());

        start(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        // Clears the list in memory, so everything checked below was read from the file.
        GameData::resetForTests();
        GameData::LoadPlayerList();
        const auto list = GameData::PlayerList();
        QVERIFY(list);
        QCOMPARE(list->size(), 3);
        QCOMPARE(list->at(0)->strname, QStringLiteral("Before"));
        QCOMPARE(list->at(1)->strname, name);
        // QString() and "" compare as equal, so the comparison above would miss a null turned into
        // an empty string. The same holds for gender: not chosen must come back null, empty must
        // come back empty.
        QCOMPARE(list->at(1)->strname.isNull(), name.isNull());
        QCOMPARE(list->at(1)->iavatar, 3);
        QCOMPARE(list->at(1)->gender, gender);
        QCOMPARE(list->at(1)->gender.isNull(), gender.isNull());
        QCOMPARE(list->at(2)->strname, QStringLiteral("After"));
        QCOMPARE(list->at(2)->gender, QStringLiteral("M"));
    }

    // An unreadable player file behaves as a missing one and is not touched by
    // the load; the next save keeps it aside (logged) before writing, so the
    // group's old list is never lost.
    void unreadablePlayerFileIsKeptAsideAtTheNextSave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");  // the players that still read
        QTest::addColumn<bool>("keptAside");
        // A file of zero bytes holds nothing to lose, so it is the one row without a kept copy;
        // its warning differs too.
        QTest::newRow("empty") << QByteArray() << QStringList{} << false;
        QTest::newRow("garbage") << QByteArray("\x01\x02 not json") << QStringList{} << true;
        QTest::newRow("truncated") << QByteArray(R"({"array":[{"strname":"A")") << QStringList{} << true;
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe{\"array\":[") << QStringList{} << true;
        QTest::newRow("not a list") << QByteArray(R"({"array":5})") << QStringList{} << true;
        // Valid JSON, but the value of array is an object. The player nested in it must not be
        // picked up.
        QTest::newRow("an object of objects") << QByteArray(R"({"array":{"a":{"strname":"A"}}})") << QStringList{} << true;
        // Of five elements only Ann loads: 1, "Bob" and null are no objects, and the last has a
        // number as its name. The file is still kept aside, because saving the one player would
        // drop the other four.
        QTest::newRow("elements that are no players")
            << QByteArray(R"({"array":[1,{"strname":"Ann","gender":"W"},"Bob",null,{"strname":7}]})")
            << QStringList{"Ann"} << true;
    }

    void unreadablePlayerFileIsKeptAsideAtTheNextSave()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(bool, keptAside);
        QVERIFY(writeFile(playerFile(), bytes));
        const auto modified = QFileInfo(playerFile()).lastModified();
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{makePlayer("Old")}));
        QTest::ignoreMessage(QtWarningMsg, keptAside ? QRegularExpression("unreadable file .*PlayersDrisk.json")
                                                     : QRegularExpression("PlayersDrisk.json.* is empty"));
        GameData::LoadPlayerList();
        QVERIFY(GameData::PlayerList());
        QStringList loaded;
        for (const auto &p : *GameData::PlayerList())
            loaded << p->strname;
        QCOMPARE(loaded, names);
        QCOMPARE(readFile(playerFile()), bytes);
        QCOMPARE(QFileInfo(playerFile()).lastModified(), modified);

        // The first Play saves the list: the old file goes aside first.
        if (keptAside)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the unreadable .*PlayersDrisk.json as "));
        QVERIFY(GameData::SavePlayers());
        const QStringList kept = QDir(m_dir->path()).entryList({"PlayersDrisk.json.unreadable-*"}, QDir::Files);
        QCOMPARE(kept.size(), keptAside ? 1 : 0);
        if (keptAside)
            QCOMPARE(readFile(m_dir->path() + u'/' + kept.first()), bytes);
        GameData::LoadPlayerList();
        QCOMPARE(GameData::PlayerList()->size(), names.size());
    }

    // A save killed between writing its temporary file and renaming it leaves
    // "<name>.XXXXXX" behind; the next start removes it.
    void leftoversOfKilledSavesAreRemovedAtStart()
    {
        QVERIFY(writeFile(m_dir->path() + QStringLiteral("/PlayersDrisk.json.aB3dE9"), "{\"array\":[{\"strn"));
        QVERIFY(writeFile(m_dir->path() + QStringLiteral("/preferences.json.Zx81Qw"), "{"));
        start(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/PlayersDrisk.json.aB3dE9")));
        QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/preferences.json.Zx81Qw")));
        QVERIFY(QFile::exists(m_dir->path() + QStringLiteral("/velmo.ini")));
    }

    // A folder in the place of the player list is logged at the load and
    // kept aside at the next save, as an unreadable file is.
    void playerFileThatIsAFolderIsKeptAside()
    {
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("PlayersDrisk.json/inside")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable file .*PlayersDrisk.json .*not a file"));
        GameData::LoadPlayerList();
        QVERIFY(GameData::PlayerList()->isEmpty());
        QVERIFY(QFileInfo(playerFile()).isDir());

        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{makePlayer("A")}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the unreadable .*PlayersDrisk.json as "));
        QVERIFY(GameData::SavePlayers());
        const QStringList kept = QDir(m_dir->path()).entryList({"PlayersDrisk.json.unreadable-*"}, QDir::Dirs);
        QCOMPARE(kept.size(), 1);
        QVERIFY(QFileInfo::exists(m_dir->path() + u'/' + kept.first() + QStringLiteral("/inside")));
        QVERIFY(QFileInfo(playerFile()).isFile());
        GameData::LoadPlayerList();
        QCOMPARE(GameData::PlayerList()->size(), 1);
        QCOMPARE(GameData::PlayerList()->first()->strname, QStringLiteral("A"));
    }

    // A null list differs from an empty one: emptyListSavesAndLoadsEmpty writes an empty array,
    // while here the save is refused and the file keeps its players.
    void absentListIsNotSaved()
    {
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{makePlayer("Kept")}));
        QVERIFY(GameData::SavePlayers());
        const QByteArray before = readFile(playerFile());
        GameData::setPlayerList({});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no player list to save"));
        QVERIFY(!GameData::SavePlayers());
        QCOMPARE(readFile(playerFile()), before);
    }

    // A write that fails half-way (the file-size limit stands in for a full
    // disk, and holds for root too) leaves the old file whole.
    void failedWriteKeepsTheOldFile()
    {
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{makePlayer("Old", 1, "W")}));
        QVERIFY(GameData::SavePlayers());
        const QByteArray before = readFile(playerFile());

        // 50 names of 1000 letters plus a number make over 50,000 bytes, far above the limit of
        // 4096 set below, so the write cannot complete.
        auto big = std::make_shared<QList<PlayerPtr>>();
        for (int i = 0; i < 50; ++i)
            big->append(makePlayer(QString(1000, QChar(u'x')) + QString::number(i)));
        GameData::setPlayerList(big);

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write return an error that SavePlayers can report.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
        // without special rights.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("write failed"));
        const bool saved = GameData::SavePlayers();
        // Restored before any check on the result: a failing QVERIFY returns at once and would
        // leave the small limit in force for the rest of the run.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(readFile(playerFile()), before);
        QCOMPARE(GameData::PlayerList().get(), big.get());
        QCOMPARE(big->size(), 50);
        // Memory still holds the 50 new players; loading replaces them with the single one in the
        // untouched file.
        GameData::LoadPlayerList();
        QCOMPARE(GameData::PlayerList()->size(), 1);
        QCOMPARE(GameData::PlayerList()->first()->strname, QStringLiteral("Old"));
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{makePlayer("Old")}));
        QVERIFY(GameData::SavePlayers());
        const QByteArray before = readFile(playerFile());
        // The file itself stays writable; it is the folder that no longer accepts new entries,
        // such as a save's temporary file. The execute permission stays because files inside can't
        // be reached without it.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        // Appends through the shared pointer, so memory holds 2 players while the file has 1. The
        // failed save must change neither.
        GameData::PlayerList()->append(makePlayer("New"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("write failed"));
        QVERIFY(!GameData::SavePlayers());
        QCOMPARE(readFile(playerFile()), before);
        QCOMPARE(GameData::PlayerList()->size(), 2);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGameData)
#include "tst_gamedata.moc"
