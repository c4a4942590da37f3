#include "ServicesProcess.h"
#include "HealthProbe.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QThread>

#include <sys/resource.h>

ServicesProcess::ServicesProcess(QStringList extraArgs) : m_extraArgs(std::move(extraArgs)) {}

ServicesProcess::~ServicesProcess()
{
    stop();
}

QString ServicesProcess::binaryPath()
{
    return QStringLiteral(VELMO_SERVICES_BIN);
}

quint16 ServicesProcess::freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString ServicesProcess::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString ServicesProcess::dataDir() const
{
    return m_dataDir ? m_dataDir->path() : QString();
}

void ServicesProcess::setDatabase(const QString &address, const QString &password)
{
    m_database = address;
    m_databasePassword = password;
}

qint64 ServicesProcess::processId() const
{
    return m_process ? m_process->processId() : 0;
}

bool ServicesProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool ServicesProcess::exitedCleanly() const
{
    return m_process && m_process->state() == QProcess::NotRunning && m_process->exitStatus() == QProcess::NormalExit
           && m_process->exitCode() == 0;
}

bool ServicesProcess::ensureDataDir()
{
    if (m_dataDir)
        return true;
    m_dataDir = std::make_unique<QTemporaryDir>();
    if (m_dataDir->isValid())
        return true;
    m_dataDir.reset();
    m_error = QStringLiteral("cannot create a temporary data folder");
    return false;
}

QString ServicesProcess::makeDataDir()
{
    return ensureDataDir() ? m_dataDir->path() : QString();
}

bool ServicesProcess::start(int timeoutMs)
{
    stop();
    if (!ensureDataDir())
        return false;
    // Another process may take the probed port before the program binds it:
    // try a few ports before giving up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freePort();
        if (m_port != 0 && launch(timeoutMs))
            return true;
    }
    return false;
}

bool ServicesProcess::restart(int timeoutMs)
{
    stop();
    if (!m_dataDir || m_port == 0)
        return start(timeoutMs);
    return launch(timeoutMs);
}

bool ServicesProcess::launch(int timeoutMs)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    if (m_fileLimit > 0) {
        const rlim_t files = rlim_t(m_fileLimit);
        m_process->setChildProcessModifier([files] {
            const rlimit limit{files, files};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    QStringList args{QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--data-dir"),
                     m_dataDir->path()};
    if (!m_database.isEmpty()) {
        args << QStringLiteral("--database") << m_database;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMO_DATABASE_PASSWORD"), m_databasePassword);
        m_process->setProcessEnvironment(environment);
    }
    args += m_extraArgs;
    m_process->start(binaryPath(), args);
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(binaryPath(), m_process->errorString());
        m_process.reset();
        return false;
    }
    if (waitHealthy(timeoutMs))
        return true;
    m_log += m_process->readAllStandardError();
    m_error = QStringLiteral("velmo-services did not become healthy on port %1; its log:\n%2")
                  .arg(m_port)
                  .arg(QString::fromUtf8(m_log));
    stop();
    return false;
}

bool ServicesProcess::waitHealthy(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process->state() != QProcess::Running)
            return false;
        const bool healthy = VelmoServices::answersHealth(m_port);
        if (healthy)
            return true;
        QThread::msleep(30);
    }
    return false;
}

void ServicesProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_log += m_process->readAllStandardError();
    m_process.reset();
}

QByteArray ServicesProcess::log()
{
    if (m_process)
        m_log += m_process->readAllStandardError();
    return m_log;
}

bool ServicesProcess::setSoftMode(bool on, const QString &app, const QString &version, int platform)
{
    if (!ensureDataDir())
        return false;
    QProcess command;
    QStringList args{QStringLiteral("soft"), on ? QStringLiteral("on") : QStringLiteral("off"),
                     QStringLiteral("--data-dir"), m_dataDir->path(), QStringLiteral("--app"), app,
                     QStringLiteral("--version"), version, QStringLiteral("--platform"), QString::number(platform)};
    if (!m_database.isEmpty()) {
        args << QStringLiteral("--database") << m_database;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMO_DATABASE_PASSWORD"), m_databasePassword);
        command.setProcessEnvironment(environment);
    }
    command.start(binaryPath(), args);
    if (!command.waitForFinished(10000)) {
        m_error = QStringLiteral("soft command did not finish");
        return false;
    }
    if (command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0) {
        m_error = QString::fromUtf8(command.readAllStandardError());
        return false;
    }
    return true;
}
