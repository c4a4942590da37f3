// Preferences and the data folder: values round-trip, survive a second
// instance, and a failed write leaves the old file intact.
#include "DataFolder.h"
#include "Preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {
// Makes every write beyond `bytes` fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};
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
        QVERIFY(!prefs.getString("nothing").isNull());
        prefs.setString("text", "5");
        QCOMPARE(prefs.getInt("text"), 0);  // a text is not an int
        prefs.setInt("n", 3);
        QVERIFY(prefs.deleteKey("n"));
        QVERIFY(!prefs.hasKey("n"));
        QVERIFY(!Preferences(dir.filePath("preferences.json")).hasKey("n"));
    }

    void unreadablePreferencesStartEmptyAndAreNotTouched()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("preferences.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{not json");
        f.close();
        Preferences prefs(f.fileName());
        QVERIFY(!prefs.hasKey("x"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("{not json"));
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        DataFolder data(dir.path());
        QVERIFY(data.writeText("/PlayersDrisk.json", "{\"array\":[]}"));
        QString error;
        {
            FileSizeLimit limit(64);
            QVERIFY(!data.writeText("/PlayersDrisk.json", QString(4096, u'x'), &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(*data.readText("/PlayersDrisk.json"), QStringLiteral("{\"array\":[]}"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"PlayersDrisk.json"});  // no leftovers
    }

    void preferenceWriteFailureIsReported()
    {
        QTemporaryDir dir;
        Preferences prefs(dir.filePath("preferences.json"));
        QVERIFY(prefs.setString("keep", "old"));
        {
            FileSizeLimit limit(16);
            QVERIFY(!prefs.setString("big", QString(1000, u'y')));
        }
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
        DataFolder data(dir.path() + "/inner");
        QVERIFY(!data.writeText(name, "x"));
        QVERIFY(!data.readText(name));
        QVERIFY(!QFile::exists(dir.filePath("escape.json")));
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
