// The minimal Qt Quick window bench/run compares the game's start with. With
// VELMO_BENCH_LOG set it writes the same lines as the game's probe:
// "frame Minimal <µs since the epoch> <peak RSS kB>" at its first frame and
// "settled Minimal ..." one second later; with VELMO_BENCH_IDLE=seconds also
// "idle <CPU µs of the process> <peak RSS kB> Minimal" over that many seconds
// of rest from one second after "settled", as the game's probe measures.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
qint64 nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qint64 processCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}
}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Bench/Minimal/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    const QByteArray logFile = qgetenv("VELMO_BENCH_LOG");
    std::FILE *log = logFile.isEmpty() ? nullptr : std::fopen(logFile.constData(), "a");
    if (!window || !log)
        return app.exec();

    std::atomic<bool> first{true};
    std::atomic<qint64> stamp{0};
    const int idleSeconds = qEnvironmentVariableIntValue("VELMO_BENCH_IDLE");
    qint64 cpuBefore = 0;
    auto write = [log](const char *event, qint64 us) {
        std::fprintf(log, "%s %lld %lld Minimal\n", event, static_cast<long long>(us), static_cast<long long>(peakRssKb()));
        std::fflush(log);
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!first.exchange(false))
            return;
        stamp = nowUs();
        QMetaObject::invokeMethod(window, [&] {
            write("frame", stamp);
            QTimer::singleShot(1000, window, [&] {
                write("settled", nowUs());
                if (idleSeconds <= 0)
                    return;
                QTimer::singleShot(1000, window, [&] {
                    cpuBefore = processCpuUs();
                    QTimer::singleShot(idleSeconds * 1000, window, [&] { write("idle", processCpuUs() - cpuBefore); });
                });
            });
        }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    const int code = app.exec();
    std::fclose(log);
    return code;
}
