#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Runs the real velmo-services program for a test: on a free loopback port,
// with a temporary data folder (kept across restart()), and waits until its
// health endpoint answers.
//
//     ServicesProcess services({"--icon-delay-ms", "4000"});
//     QVERIFY2(services.start(), qPrintable(services.errorString()));
//     QUrl url(services.baseUrl() + "/api/zib/load");
class ServicesProcess
{
public:
    explicit ServicesProcess(QStringList extraArgs = {});
    ~ServicesProcess();
    ServicesProcess(const ServicesProcess &) = delete;
    ServicesProcess &operator=(const ServicesProcess &) = delete;

    // Starts the program and waits up to timeoutMs for "/health"; false (see
    // errorString()) when it did not come up.
    bool start(int timeoutMs = 10000);
    void stop();
    // Stops and starts again on the same port and data folder.
    bool restart(int timeoutMs = 10000);
    bool isRunning() const;
    // Whether the program has ended by itself with exit code 0 (not stopped
    // by a signal it did not handle).
    bool exitedCleanly() const;

    QString baseUrl() const; // "http://127.0.0.1:PORT"
    quint16 port() const { return m_port; }
    QString dataDir() const;
    // The data folder the next start uses, created now, so that a test can
    // put files there first.
    QString makeDataDir();
    QString errorString() const { return m_error; }

    // Arguments added after --port and --data-dir on the next start.
    void setExtraArgs(const QStringList &args) { m_extraArgs = args; }
    // From the next start on, the program keeps its data in this database
    // (an address for --database) instead of its data folder; the password
    // reaches it through VELMO_DATABASE_PASSWORD.
    void setDatabase(const QString &address, const QString &password = QString());
    // Limits the open files of the program from the next start on (0: no limit of our own).
    void setFileLimit(int files) { m_fileLimit = files; }
    qint64 processId() const;

    // Runs "velmo-services soft on|off" on this data folder (the running
    // program sees the change on its next request).
    bool setSoftMode(bool on, const QString &app = QStringLiteral("Velmo"),
                     const QString &version = QStringLiteral(VELMO_VERSION), int platform = 1);

    // Everything the program wrote to stderr so far (its request log).
    QByteArray log();

    static QString binaryPath();
    static quint16 freePort();

private:
    bool waitHealthy(int timeoutMs);
    bool ensureDataDir();
    bool launch(int timeoutMs);

    QStringList m_extraArgs;
    std::unique_ptr<QTemporaryDir> m_dataDir;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_log;
    quint16 m_port = 0;
    int m_fileLimit = 0;
    QString m_database;
    QString m_databasePassword;
    QString m_error;
};
