// A game window left alone costs no CPU: the clock sleeps while nothing
// waits or animates. Runs the real binary for ten seconds and reads its CPU
// time from /proc.
#include "GameHarness.h"
#include "ServicesProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString stat = QString::fromLatin1(f.readAll());
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QStringList fields = stat.mid(stat.lastIndexOf(u')') + 2).split(u' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}
}  // namespace

class TestIdle : public QObject {
    Q_OBJECT
private slots:
    void windowLeftAloneUsesNoCpu_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("on the error panel, every service unreachable") << false;
        QTest::newRow("on the player list, content loaded") << true;
    }
    void windowLeftAloneUsesNoCpu()
    {
        QFETCH(bool, online);
        ServicesProcess services;
        if (online)
            QVERIFY2(services.start(), qPrintable(services.errorString()));
        QTemporaryDir dir;
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(env);
        const QString base = online ? services.baseUrl() : QString();
        game.start(QStringLiteral(VELMO_BIN), {"--data-dir", dir.path(), "--settings", writeTestSettings(dir.path(), base)});
        QVERIFY(game.waitForStarted(5000));
        // Start-up (with its half-second pauses per icon) is over well within this.
        QTest::qWait(online ? 8000 : 4000);
        QCOMPARE(game.state(), QProcess::Running);
        const double before = cpuSeconds(game.processId());
        QTest::qWait(10000);
        const double used = cpuSeconds(game.processId()) - before;
        const QByteArray log = game.readAllStandardError();
        game.kill();
        game.waitForFinished();
        const char *settled = online ? "screen opened: \"Player_New\"" : "request failed";
        QVERIFY2(log.contains(settled), log.constData());
        qInfo("CPU used over 10 s idle (%s): %.3f s (%.2f %% of a core)", online ? "online" : "offline", used, used * 10.0);
        QVERIFY(before >= 0);
        QVERIFY2(used < 0.05, qPrintable(QStringLiteral("used %1 s").arg(used)));
    }
};

VELMO_TEST_MAIN(TestIdle)
#include "tst_idle.moc"
