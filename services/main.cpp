// velmo-services: every outside service of the game on one loopback port.
//
//   velmo-services [--port N] [--data-dir DIR] [--database URL] [--content-dir DIR] [--icon-delay-ms N]
//                  [--geo-key KEY] [--idle-timeout-ms N] [--threads N] [--max-connections N]
//   velmo-services --ensure-running [the options above]
//   velmo-services soft on|off [--data-dir DIR | --database URL] [--app Velmo] [--version VERSION] [--platform 1]

#include "HealthProbe.h"
#include "ServicesDatabase.h"
#include "ServicesOptions.h"
#include "ServicesServer.h"
#include "ServicesLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

#include <malloc.h>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#include <sys/resource.h>

using namespace VelmoServices;

namespace {

// Soft mode is on when the question server answers 11.
constexpr qint64 kSoftOn = 11;

void fail(const QString &message)
{
    qCCritical(lcServices).noquote() << message;
}

QString defaultContentDir()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {appDir.filePath(QStringLiteral("content")),
                                     appDir.filePath(QStringLiteral("../share/velmo-services/content"))}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return QStringLiteral(VELMO_SERVICES_SOURCE_CONTENT_DIR);
}


// --ensure-running: leaves a healthy server on the port alone, otherwise
// starts this program detached with the same options (its log goes to
// velmo-services.log in the data folder) and waits until it answers.
int ensureRunning(quint16 port, const QString &dataDir)
{
    if (answersHealth(port)) {
        qCInfo(lcServices) << "already running on port" << port;
        return 0;
    }
    QStringList args = QCoreApplication::arguments().mid(1);
    args.removeAll(QStringLiteral("--ensure-running"));
    if (!QDir().mkpath(dataDir)) {
        fail(QStringLiteral("cannot create the data folder %1").arg(dataDir));
        return 1;
    }
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(args);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QDir(dataDir).filePath(QStringLiteral("velmo-services.log")), QIODevice::Append);
    qint64 pid = 0;
    if (!child.startDetached(&pid)) {
        fail(QStringLiteral("cannot start %1").arg(child.program()));
        return 1;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (answersHealth(port)) {
            std::printf("%lld\n", static_cast<long long>(pid));
            qCInfo(lcServices).nospace() << "started on port " << port << ", process " << pid;
            return 0;
        }
        QThread::msleep(50);
    }
    fail(QStringLiteral("started process %1, but it does not answer; see %2")
             .arg(pid)
             .arg(QDir(dataDir).filePath(QStringLiteral("velmo-services.log"))));
    return 1;
}

// Connections held at once unless --max-connections says: 4096, and fewer
// when the process may not open that many files, leaving room for the
// database connections, the store's files and the listening socket. The
// soft limit on open files is raised to the hard one first.
int defaultMaxConnections(int threads)
{
    constexpr int kDefault = 4096;
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return kDefault;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t reserved = 64 + 4 * rlim_t(threads);
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= rlim_t(kDefault) + reserved)
        return kDefault;
    return files.rlim_cur > reserved + 16 ? int(files.rlim_cur - reserved) : 16;
}

// SIGTERM and SIGINT end the program cleanly (ServicesServer::stop): the
// handler only writes a byte, which the event loop reads.
int signalPipe[2] = {-1, -1};

void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

bool stopOnSignals(ServicesServer &server)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &server);
    QObject::connect(notifier, &QSocketNotifier::activated, &server, [notifier, &server] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
        notifier->setEnabled(false);
        server.stop([] { QCoreApplication::exit(0); });
    });
    struct sigaction action{};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // By default glibc hands freed heap back to the system as soon as 128 KiB
    // are free at its top, and the next database transaction or answer grows
    // it again, one page fault per page. Keeping up to 4 MiB (and taking
    // blocks up to 1 MiB from the heap) made reviews about 10 % faster.
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    ServicesLog::install();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmo-services"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reference services of the Velmo game on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                        QStringLiteral("N"), QString::number(ServicesOptions::kDefaultPort));
    const QCommandLineOption dataOption(QStringLiteral("data-dir"), QStringLiteral("Folder of the SQLite file."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QStringLiteral("Store: sqlite:PATH or mysql://USER@HOST:PORT/NAME (password in VELMO_DATABASE_PASSWORD)."),
        QStringLiteral("URL"));
    const QCommandLineOption contentOption(QStringLiteral("content-dir"),
                                           QStringLiteral("Folder of the content documents and icons."),
                                           QStringLiteral("DIR"));
    const QCommandLineOption delayOption(QStringLiteral("icon-delay-ms"),
                                         QStringLiteral("Delay of every icon answer."), QStringLiteral("N"),
                                         QStringLiteral("0"));
    const QCommandLineOption keyOption(QStringLiteral("geo-key"), QStringLiteral("Key of the geolocation service."),
                                       QStringLiteral("KEY"), ServicesOptions::kDefaultGeoKey);
    const QCommandLineOption idleOption(QStringLiteral("idle-timeout-ms"),
                                        QStringLiteral("Close a connection that makes no progress for N ms."),
                                        QStringLiteral("N"), QString::number(ServicesOptions::kDefaultIdleTimeoutMs));
    const QCommandLineOption threadsOption(QStringLiteral("threads"),
                                           QStringLiteral("Threads that answer requests (default: one per core, at most 4)."),
                                           QStringLiteral("N"));
    const QCommandLineOption connectionsOption(
        QStringLiteral("max-connections"),
        QStringLiteral("Connections held at once; the longest idle one makes room for a new one "
                       "(default: 4096, fewer when the process may not open as many files)."),
        QStringLiteral("N"));
    const QCommandLineOption appOption(QStringLiteral("app"), QStringLiteral("soft: app name."),
                                       QStringLiteral("NAME"), QStringLiteral("Velmo"));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("soft: app version."),
                                           QStringLiteral("VERSION"), QStringLiteral(VELMO_VERSION));
    const QCommandLineOption platformOption(QStringLiteral("platform"), QStringLiteral("soft: platform number."),
                                            QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption ensureOption(QStringLiteral("ensure-running"),
                                          QStringLiteral("Start detached unless a server already answers on the port."));
    parser.addOptions({portOption, dataOption, databaseOption, contentOption, delayOption, keyOption, idleOption, threadsOption, connectionsOption, appOption, versionOption,
                       platformOption, ensureOption});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("Optional: soft on|off"),
                                 QStringLiteral("[soft on|off]"));
    parser.process(app);

    const QString dataDir = parser.isSet(dataOption)
                                ? parser.value(dataOption)
                                : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);

    StoreLocation store = StoreLocation::sqliteIn(dataDir);
    if (parser.isSet(databaseOption)) {
        QString error;
        const auto parsed = StoreLocation::parse(parser.value(databaseOption), &error);
        if (!parsed) {
            fail(QStringLiteral("--database: ") + error);
            return 2;
        }
        store = *parsed;
    }

    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        if (positional.size() != 2 || positional[0] != u"soft" || (positional[1] != u"on" && positional[1] != u"off")) {
            fail(QStringLiteral("unknown command; expected: soft on|off"));
            return 2;
        }
        bool ok = false;
        const qint64 platform = parser.value(platformOption).toLongLong(&ok);
        if (!ok) {
            fail(QStringLiteral("--platform takes a number"));
            return 2;
        }
        ServicesDatabase database;
        QString error;
        if (!database.open(store, &error) || !database.prepareTables(&error)) {
            fail(error);
            return 1;
        }
        const qint64 value = positional[1] == u"on" ? kSoftOn : 0;
        if (!database.setSoft(parser.value(appOption), parser.value(versionOption), platform, value)) {
            fail(database.lastError());
            return 1;
        }
        qCInfo(lcServices).noquote().nospace() << "soft mode of " << parser.value(appOption) << ' '
                                               << parser.value(versionOption) << " (platform " << platform << ") is now "
                                               << value;
        return 0;
    }

    ServicesOptions options;
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        fail(QStringLiteral("--port takes a number from 0 to 65535"));
        return 2;
    }
    options.port = quint16(port);
    options.iconDelayMs = parser.value(delayOption).toInt(&ok);
    if (!ok || options.iconDelayMs < 0) {
        fail(QStringLiteral("--icon-delay-ms takes a number of milliseconds"));
        return 2;
    }
    options.idleTimeoutMs = parser.value(idleOption).toInt(&ok);
    if (!ok || options.idleTimeoutMs <= 0) {
        fail(QStringLiteral("--idle-timeout-ms takes a positive number of milliseconds"));
        return 2;
    }
    options.threads = parser.isSet(threadsOption) ? parser.value(threadsOption).toInt(&ok)
                                                  : qBound(1, QThread::idealThreadCount(), 4);
    if (!ok || options.threads < 1 || options.threads > 256) {
        fail(QStringLiteral("--threads takes a number from 1 to 256"));
        return 2;
    }
    if (parser.isSet(connectionsOption)) {
        options.maxConnections = parser.value(connectionsOption).toInt(&ok);
        if (!ok || options.maxConnections < 1) {
            fail(QStringLiteral("--max-connections takes a positive number"));
            return 2;
        }
    } else {
        options.maxConnections = defaultMaxConnections(options.threads);
    }
    options.dataDir = dataDir;
    options.store = store;
    options.contentDir = parser.isSet(contentOption) ? parser.value(contentOption) : defaultContentDir();
    options.geoKey = parser.value(keyOption);
    if (parser.isSet(ensureOption))
        return ensureRunning(options.port, options.dataDir);

    ServicesServer server;
    QString error;
    if (!server.start(options, &error)) {
        fail(error);
        return 1;
    }
    if (!stopOnSignals(server))
        fail(QStringLiteral("cannot handle SIGTERM (%1); it ends the program at once").arg(QString::fromLocal8Bit(std::strerror(errno))));
    for (const QString &problem : server.contentProblems())
        fail(QStringLiteral("content: ") + problem);
    qCInfo(lcServices).noquote().nospace() << "listening on http://127.0.0.1:" << server.port() << " (database "
                                           << options.store.describe() << ", content "
                                           << QDir::toNativeSeparators(options.contentDir) << ')';
    return app.exec();
}
