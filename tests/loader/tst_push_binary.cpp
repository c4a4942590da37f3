// The real velmo binary handed a notification on the command line: the action
// "Level" waits for the loader and the game ends on the category screen.
#include "GameHarness.h"
#include "LoaderTestSupport.h"
#include "ServicesProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestPushBinary : public QObject {
    Q_OBJECT
private slots:
    void notificationOnTheCommandLineOpensTheCategoryScreen()
    {
        ServicesProcess services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        QTemporaryDir folder;
        const QString data = folder.path() + QStringLiteral("/data");
        const QString settings = writeTestSettings(folder.path(), services.baseUrl());

        QProcess velmo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velmo.*=true"));
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        velmo.setProcessEnvironment(env);
        velmo.start(QStringLiteral(VELMO_BIN),
                    {QStringLiteral("--data-dir"), data, QStringLiteral("--settings"), settings,
                     QStringLiteral("--push-notification"), QStringLiteral("{\"action\":\"{\\\"id\\\":\\\"spring\\\",\\\"action\\\":\\\"Level\\\"}\"}")});
        QVERIFY(velmo.waitForStarted(5000));
        QByteArray log;
        const QByteArray levelOpened = "velmo.screens: screen opened: \"Level\"";
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000 && velmo.state() == QProcess::Running && !log.contains(levelOpened)) {
            velmo.waitForReadyRead(100);
            log += velmo.readAllStandardError();
        }
        // A moment more: nothing opens after the category screen.
        for (int i = 0; i < 10 && velmo.state() == QProcess::Running; ++i) {
            velmo.waitForReadyRead(100);
            log += velmo.readAllStandardError();
        }
        velmo.terminate();
        if (!velmo.waitForFinished(3000)) {
            velmo.kill();
            velmo.waitForFinished(3000);
        }
        log += velmo.readAllStandardError();

        QVERIFY2(log.contains(levelOpened), log.right(3000).constData());
        QVERIFY2(qmlWarnings(log).isEmpty(), qPrintable(qmlWarnings(log).join(u'\n')));
        const qsizetype lastOpened = log.lastIndexOf("velmo.screens: screen opened:");
        QCOMPARE(log.mid(lastOpened, levelOpened.size()), levelOpened);
        // The loader finished first: the player list came before, the content is kept.
        const qsizetype playerListOpened = log.indexOf("screen opened: \"Player_New\"");
        QVERIFY2(playerListOpened >= 0, log.right(3000).constData());
        QVERIFY(playerListOpened < lastOpened);
        QVERIFY(QFile::exists(data + QStringLiteral("/LoaderBackup.json")));
        const QStringList calls = pushLines(data + QStringLiteral("/push-client.json"));
        QCOMPARE(calls.filter(QStringLiteral("endSetup")).size(), 1);
    }
};

VELMO_TEST_MAIN(TestPushBinary)
#include "tst_push_binary.moc"
