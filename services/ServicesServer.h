#pragma once

#include "ContentLibrary.h"
#include "ServicesDatabase.h"
#include "ServicesOptions.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

class QHttpServerRequest;
class QTcpSocket;

namespace VelmoServices {

// Every outside service of the game on one loopback port: content load and
// reviews, icon storage, IP geolocation, the question server, the support and
// store pages and a health check.
//
// Answers are written straight to the connection instead of through
// QHttpServer's router: Qt 6.4 writes a late (QFuture) answer to a connection
// that may already be gone, and the icon delay needs late answers that survive
// a client giving up.
class ServicesServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxBodyBytes = 64 * 1024;

    struct Reply
    {
        int status = 200;
        QByteArray contentType = "text/plain; charset=utf-8";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    explicit ServicesServer(QObject *parent = nullptr);

    // Opens the database, reads the content and listens on 127.0.0.1.
    bool start(const ServicesOptions &options, QString *error);
    quint16 port() const { return m_port; }
    QStringList contentProblems() const { return m_contentProblems; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    enum class QuestionEndpoint { Query, Insert, Select, SingleValue };

    Reply dispatch(const QHttpServerRequest &request, const QStringList &segments, int *delayMs);
    Reply contentLoad(const QHttpServerRequest &request);
    Reply review(const QStringList &segments);
    Reply icon(const QString &fileName);
    Reply geolocation(const QHttpServerRequest &request);
    Reply question(QuestionEndpoint endpoint, const QHttpServerRequest &request);
    Reply supportPage(const QStringList &segments);
    Reply storePage();

    static Reply text(int status, const QString &body);
    static void send(QTcpSocket *socket, const Reply &reply, bool close);

    ServicesOptions m_options;
    ServicesDatabase m_database;
    ContentLibrary m_content;
    QStringList m_contentProblems;
    quint16 m_port = 0;
};

} // namespace VelmoServices
