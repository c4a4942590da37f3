// Preferences and the data folder: values round-trip, survive a second
// instance, and a failed write leaves the old file intact.
#include "DataFolder.h"
#include "Preferences.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {
// Makes every write beyond `bytes` fail, as a full disk would.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may raise
    // the soft one again without special rights. The limit holds for the whole process, so the
    // object should live just around the write that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with EFBIG instead, and the code under test can report
        // it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};


// The files of a folder whose names begin with `prefix` and hold ".unreadable-".
QStringList keptAside(const QString &folder, const QString &prefix)
{
    // The star stands for whatever follows the marker, so callers need not know the rest of the
    // name.
    return QDir(folder).entryList({prefix + QStringLiteral(".unreadable-*")}, QDir::Files);
}
}  // namespace

class TestStore : public QObject {
    Q_OBJECT
private slots:
    void textRoundTripsAcrossInstances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("JSON text") << QStringLiteral("{\"array\":[3,7,12]}");
        QTest::newRow("quotes and commas") << QStringLiteral("say \"hi\", 'then', go\\");
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\t");
        QTest::newRow("non-ASCII") << QStringLiteral("Zoë ❤️ 日本 Ça va?");
        QTest::newRow("empty") << QString(QLatin1String(""));
    }
    void textRoundTripsAcrossInstances()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString file = dir.filePath("preferences.json");
        {
            // The block destroys this instance before the second one opens the same file, so what
            // the second one reads must have come from the disk.
            Preferences prefs(file);
            QVERIFY(prefs.setString("key", text));
            QVERIFY(prefs.setInt("count", 42));
        }
        Preferences again(file);
        QVERIFY(again.hasKey("key"));
        QCOMPARE(again.getString("key"), text);
        QCOMPARE(again.getInt("count"), 42);
    }

    void absentValuesReadAsDefaults()
    {
        QTemporaryDir dir;
        Preferences prefs(dir.filePath("preferences.json"));
        QCOMPARE(prefs.getInt("nothing"), 0);
        QCOMPARE(prefs.getString("nothing"), QString());
        // QCOMPARE takes a null QString and an empty one as equal, so the line above cannot tell
        // them apart; an absent text has to be empty but not null.
        QVERIFY(!prefs.getString("nothing").isNull());
        prefs.setString("text", "5");
        QCOMPARE(prefs.getInt("text"), 0);  // a text is not an int
        prefs.setInt("n", 3);
        QVERIFY(prefs.deleteKey("n"));
        QVERIFY(!prefs.hasKey("n"));
        // A new instance reads the file afresh, which shows that the deletion was written and not
        // only made in memory.
        QVERIFY(!Preferences(dir.filePath("preferences.json")).hasKey("n"));
    }

    // A preferences file that does not read is left as it is until the first
    // change, which keeps it aside (logged) before writing; the flat values that
    // still read (the writer id above all) are kept.
    void unreadablePreferencesAreKeptAsideAtTheFirstChange_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("writerId");  // what survives; "" when nothing can
        QTest::newRow("cut off") << QByteArray("{\n    \"AppHasBeenOpened\": 1,\n    \"writerID\": \"1234567012345670123\",\n    \"Ids_")
                                 << "1234567012345670123";
        QTest::newRow("garbage") << QByteArray("\x01\x02 not json") << "";
        QTest::newRow("an array") << QByteArray("[1, 2]") << "";
        QTest::newRow("a bit flipped") << QByteArray("{\"writerID\": \"8888888888888888888\", \"AppHasBeenOpened\": 1;}")
                                       << "8888888888888888888";
    }
    void unreadablePreferencesAreKeptAsideAtTheFirstChange()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, writerId);
        QTemporaryDir dir;
        const QString file = dir.filePath("preferences.json");
        QVERIFY(writeFile(file, bytes));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable file .*preferences.json"));
        Preferences prefs(file);
        QCOMPARE(prefs.getString("writerID"), writerId);
        QCOMPARE(readFile(file), bytes);  // nothing written yet
        QVERIFY(keptAside(dir.path(), "preferences.json").isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the unreadable .*preferences.json as .*preferences.json.unreadable-"));
        QVERIFY(prefs.setInt("AppHasBeenOpened", 1));
        const QStringList kept = keptAside(dir.path(), "preferences.json");
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(dir.filePath(kept.first())), bytes);
        QCOMPARE(Preferences(file).getString("writerID"), writerId);

        // Once replaced, the file reads again and later changes keep nothing more aside.
        QVERIFY(prefs.setInt("AppHasBeenOpened", 2));
        QCOMPARE(keptAside(dir.path(), "preferences.json").size(), 1);
    }

    // A save killed between writing its temporary file and renaming it leaves
    // "<name>.XXXXXX"; opening the folder removes those, and only those.
    void leftoversOfKilledSavesAreRemoved()
    {
        QTemporaryDir dir;
        const QStringList leftovers{"preferences.json.aB3dE9", "PlayersDrisk.json.Zx81Qw", "icon_new_7.png.q1W2e3"};
        const QStringList kept{"preferences.json", "PlayersDrisk.json.unreadable-20260101-120000", "notes.txt.aB3dE9",
                               "LoaderBackup.json", "icon_new_7.png"};
        for (const QString &name : leftovers + kept)
            QVERIFY(writeFile(dir.filePath(name), "x"));
        DataFolder data(dir.path());
        QCOMPARE(data.removeLeftoverTemporaryFiles(), 3);
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        QStringList expected = kept;
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // A durable write, and the cache write that does not wait for the disk:
    // both replace the file in one step or leave it as it was.
    void writesReplaceTheFileOrKeepIt_data()
    {
        QTest::addColumn<bool>("cache");
        QTest::newRow("durable") << false;
        QTest::newRow("cache") << true;
    }
    void writesReplaceTheFileOrKeepIt()
    {
        QFETCH(bool, cache);
        QTemporaryDir dir;
        DataFolder data(dir.path());
        const auto write = [&](const QByteArray &bytes, QString *error = nullptr) {
            return cache ? data.writeCacheBytes("/PlayersDrisk.json", bytes, error)
                         : data.writeBytes("/PlayersDrisk.json", bytes, error);
        };
        QVERIFY(write("first"));
        QVERIFY(write("{\"array\":[]}"));
        QCOMPARE(*data.readText("/PlayersDrisk.json"), QStringLiteral("{\"array\":[]}"));
        QString error;
        {
            FileSizeLimit limit(64);
            QVERIFY(!write(QByteArray(4096, 'x'), &error));
        }
        // The reason is the system's own, not "Unknown error".
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(*data.readText("/PlayersDrisk.json"), QStringLiteral("{\"array\":[]}"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"PlayersDrisk.json"});  // no leftovers
    }

    void preferenceWriteFailureIsReported()
    {
        QTemporaryDir dir;
        Preferences prefs(dir.filePath("preferences.json"));
        QVERIFY(prefs.setString("keep", "old"));
        {
            // The 1000 characters go far beyond 16 bytes, so saving has to fail and setString()
            // has to say so.
            FileSizeLimit limit(16);
            QVERIFY(!prefs.setString("big", QString(1000, u'y')));
        }
        // Asked of new instances, since only they show what the file holds after the failed save.
        QCOMPARE(Preferences(dir.filePath("preferences.json")).getString("keep"), QStringLiteral("old"));
        QVERIFY(!Preferences(dir.filePath("preferences.json")).hasKey("big"));
    }

    void namesThatLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("/../escape.json");
        QTest::newRow("no slash") << QStringLiteral("plain.json");
        QTest::newRow("back-slash") << QStringLiteral("/a\\b");
        QTest::newRow("empty part") << QStringLiteral("//x");
    }
    void namesThatLeaveTheFolderAreRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The data folder lies one level below the temporary one, so a name that climbed out with
        // "/../" would put escape.json into dir, where the last check looks for it.
        DataFolder data(dir.path() + "/inner");
        QVERIFY(!data.writeText(name, "x"));
        QVERIFY(!data.readText(name));
        QVERIFY(!QFile::exists(dir.filePath("escape.json")));
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
