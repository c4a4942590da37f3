#pragma once

#include "ContentLibrary.h"
#include "HttpReply.h"
#include "HttpRequest.h"
#include "ReviewTally.h"
#include "ReviewWriter.h"
#include "ServicesDatabase.h"
#include "ServicesOptions.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>

namespace VelmoServices {

class HttpListener;

// Every outside service of the game on one loopback port: content load and
// reviews, icon storage, IP geolocation, the question server, the support and
// store pages and a health check.
//
// Connections are read by the services' own HTTP layer (HttpListener,
// HttpConnection), which bounds what a request may make the server hold and
// closes idle connections; Qt HttpServer 6.4 has no such limits. Requests are
// answered on worker threads, each with its own database connection; what
// they share (content, review counts, the review writer) is safe to use from
// several threads.
class ServicesServer : public QObject
{
    Q_OBJECT
public:
    // Review writer threads on a database server (one on SQLite).
    static constexpr int kWritersOnServer = 2;

    explicit ServicesServer(QObject *parent = nullptr);
    ~ServicesServer() override;

    // Opens the database, reads the content and listens on 127.0.0.1.
    bool start(const ServicesOptions &options, QString *error);
    quint16 port() const { return m_port; }
    QStringList contentProblems() const { return m_contentProblems; }

    // Answers one request; runs on a worker thread with that thread's database.
    HttpReply handle(const HttpRequest &request, ServicesDatabase &database);

    // A clean stop: no new connections, the requests in hand answered (for
    // at most kStopDeadlineMs), the review writer's queue committed; then
    // done runs.
    void stop(std::function<void()> done);
    static constexpr int kStopDeadlineMs = 10000;

private:
    enum class QuestionEndpoint { Query, Insert, Select, SingleValue };

    HttpReply dispatch(const HttpRequest &request, const QStringList &segments, ServicesDatabase &database);
    HttpReply contentLoad(const HttpRequest &request);
    HttpReply review(const QStringList &segments);
    HttpReply icon(const QString &fileName) const;
    HttpReply geolocation(const HttpRequest &request) const;
    HttpReply question(QuestionEndpoint endpoint, const HttpRequest &request, ServicesDatabase &database) const;
    HttpReply supportPage(const QStringList &segments) const;
    HttpReply storePage() const;
    HttpReply metrics() const;

    ServicesOptions m_options;
    // Kept open for the whole run: Qt's MySQL driver ends its client library
    // whenever its last connection is removed.
    std::unique_ptr<ServicesDatabase> m_mainDatabase;
    ContentLibrary m_content;
    QStringList m_contentProblems;
    ReviewTally m_tally;
    ReviewWriter m_writer{m_tally};
    QElapsedTimer m_clock;
    std::unique_ptr<HttpListener> m_listener;
    quint16 m_port = 0;
};

} // namespace VelmoServices
