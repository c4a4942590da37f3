// The real velmo binary from a fresh data folder against the reference
// services, started twice: what the loader leaves behind after it opened
// "Player_New".
#include "GameHarness.h"
#include "JsonHelper.h"
#include "LoaderKeys.h"
#include "LoaderManager.h"
#include "LoaderTestSupport.h"
#include "ServicesProcess.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one run. `reached` stays false both when the process could not be started, with
// `log` empty, and when the awaited line was not seen, with `log` showing how far it came.
struct Start {
    bool reached = false;
    QByteArray log;
};

// Runs velmo until its debug log says "Player_New" opened, then ends it.
Start startVelmo(const QString &dataDir, const QString &settings)
{
    QProcess velmo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display. The logging rule switches on the velmo categories,
    // whose output the loop below searches, and an inherited message pattern could change the form
    // of that line, so it is removed.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velmo.*=true"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    velmo.setProcessEnvironment(env);
    velmo.setProcessChannelMode(QProcess::SeparateChannels);
    velmo.start(QStringLiteral(VELMO_BIN), {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--settings"), settings});
    Start s;
    if (!velmo.waitForStarted(5000))
        return s;
    QElapsedTimer t;
    t.start();
    // Ends after 20 s, when the process exits, or when the line is found. Each wait lasts at most
    // 100 ms, so the time limit and the process state are looked at again soon.
    while (t.elapsed() < 20000 && velmo.state() == QProcess::Running) {
        velmo.waitForReadyRead(100);
        s.log += velmo.readAllStandardError();
        // The search covers the whole log so far, as one read may end in the middle of the line.
        if (s.log.contains("velmo.screens: screen opened: \"Player_New\"")) {
            s.reached = true;
            break;
        }
    }
    // The process must be gone before this returns: the caller reads its files next and starts
    // velmo again on the same folder. It is asked to end first and killed only after 3 s.
    velmo.terminate();
    if (!velmo.waitForFinished(3000)) {
        velmo.kill();
        velmo.waitForFinished(3000);
    }
    // Picks up what was written up to the exit, so checks on the log also cover the shutdown.
    s.log += velmo.readAllStandardError();
    return s;
}

// A file that is absent or no JSON object gives an empty object, so the caller's comparisons fail
// on the values.
QJsonObject preferences(const QString &dataDir)
{
    QFile f(dataDir + QStringLiteral("/preferences.json"));
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

}  // namespace

class TestLoaderBinary : public QObject {
    Q_OBJECT
private slots:
    void twoStartsOfTheRealApp();
};

void TestLoaderBinary::twoStartsOfTheRealApp()
{
    ServicesProcess services;
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    QTemporaryDir folder;
    const QString data = folder.path() + QStringLiteral("/data");
    const QString settings = writeTestSettings(folder.path(), services.baseUrl());

    const Start first = startVelmo(data, settings);
    QVERIFY2(first.reached, first.log.right(3000).constData());
    QVERIFY2(qmlWarnings(first.log).isEmpty(), qPrintable(qmlWarnings(first.log).join(u'\n')));
    const QJsonObject prefs = preferences(data);
    QCOMPARE(prefs.value(QStringLiteral("AppHasBeenOpened")).toInt(), 1);
    const QString writer = prefs.value(LoaderKeys::WriterId).toString();
    QCOMPARE(writer.size(), 19);
    QVERIFY(!writer.contains(u'9'));
    QVERIFY(prefs.value(QStringLiteral("SplitHasBeenSet")).isDouble());
    const int split = prefs.value(QStringLiteral("SplitHasBeenSet")).toInt();
    QVERIFY(split >= 0 && split <= 98);
    QCOMPARE(JsonHelper::readBackList<QString>(prefs.value(QStringLiteral("SessionListDate")).toString())->size(), size_t(1));

    // The backup reads as the served categories, and each has its cached icon.
    QFile backupFile(data + LoaderManager::BackupFile);
    QVERIFY(backupFile.open(QIODevice::ReadOnly));
    const auto categories = LoaderManager::ReadCategories(QString::fromUtf8(backupFile.readAll()));
    QVERIFY(categories && !categories->isEmpty());
    for (const auto &cat : *categories) {
        QImage icon(data + QStringLiteral("/icon_new_%1.png").arg(cat->old_id));
        QVERIFY2(!icon.isNull(), qPrintable(cat->name));
    }

    // The push tags of the start, in order.
    const QString record = data + QStringLiteral("/push-client.json");
    const QStringList loaderTags = QStringList{"tag Soft=0", "tag Split=" + QString::number(split), "tag Version=2.5.1",
                                               "tag Android=1", "deleteTag iOS"};
    QStringList seen;
    for (const QString &line : pushLines(record))
        if (line.startsWith(QStringLiteral("tag Soft")) || line.startsWith(QStringLiteral("tag Split"))
            || line.startsWith(QStringLiteral("tag Version")) || line.startsWith(QStringLiteral("tag Android"))
            || line == QStringLiteral("deleteTag iOS"))
            seen << line;
    QCOMPARE(seen, loaderTags);

    // The second start: a second start time, the same writer id, no second "Split".
    const Start second = startVelmo(data, settings);
    QVERIFY2(second.reached, second.log.right(3000).constData());
    QVERIFY2(qmlWarnings(second.log).isEmpty(), qPrintable(qmlWarnings(second.log).join(u'\n')));
    const QJsonObject again = preferences(data);
    QCOMPARE(again.value(LoaderKeys::WriterId).toString(), writer);
    QCOMPARE(again.value(QStringLiteral("SplitHasBeenSet")).toInt(), split);
    QCOMPARE(JsonHelper::readBackList<QString>(again.value(QStringLiteral("SessionListDate")).toString())->size(), size_t(2));
    const QStringList lines = pushLines(record);
    QCOMPARE(lines.filter(QStringLiteral("tag Split=")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("tag Version=")).size(), 2);
    QVERIFY(!second.log.contains("/Zib/Velmo/icon_new_"));  // icons from the cache
}

VELMO_TEST_MAIN(TestLoaderBinary)
#include "tst_loader_binary.moc"
