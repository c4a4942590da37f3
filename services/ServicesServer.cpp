#include "ServicesServer.h"

#include "FormBody.h"
#include "HttpListener.h"
#include "Metrics.h"
#include "RequestLog.h"
#include "ServicesLog.h"
#include "StatementRecogniser.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <nlohmann/json.hpp>


namespace VelmoServices {

namespace {

using Reply = HttpReply;

// The content type is left at HttpReply's default; handlers that answer JSON, HTML or images set
// their own.
Reply text(int status, const QString &body)
{
    Reply r;
    r.status = status;
    r.body = body.toUtf8();
    return r;
}

// The QByteArray constructor copies the bytes, so the result outlives the local string.
// ordered_json keeps insertion order, so fields go out in the order the handlers list them.
QByteArray toBytes(const nlohmann::ordered_json &json)
{
    const std::string s = json.dump();
    return QByteArray(s.data(), qsizetype(s.size()));
}

std::string utf8(const QString &s)
{
    return s.toStdString();
}

// The title is escaped here but bodyHtml goes in as it is, so callers must escape whatever they
// put into it. The two-argument arg() fills both markers in one pass, so a "%2" inside the title
// stays plain text.
QString htmlPage(const QString &title, const QString &bodyHtml)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body>\n%2\n</body></html>\n")
        .arg(title.toHtmlEscaped(), bodyHtml);
}

// The answer to a request the store could not serve: 503 while the database
// cannot be reached (the client may try again), 500 for any other failure.
Reply storeFailure(bool unavailable, const QString &error)
{
    return unavailable ? text(503, QStringLiteral("database unavailable: ") + error)
                       : text(500, QStringLiteral("database error: ") + error);
}

// Call it straight after the failed call and on the same connection, because it reads the last
// error kept by that object.
Reply storeFailure(const ServicesDatabase &database)
{
    return storeFailure(database.lastErrorIsUnavailable(), database.lastError());
}

// The path split at "/" and each part percent-decoded; empty when an escape
// is malformed.
std::optional<QStringList> pathSegments(const QByteArray &path)
{
    // Splitting comes before decoding, so an escaped slash ("%2F") stays inside its segment
    // instead of making a new one.
    QList<QByteArray> parts = path.split('/');
    // "/api/zib/load" splits into "", "api", "zib", "load", and the leading empty part is dropped.
    // Later empty parts stay: "/json/" gives "json" and "", which dispatch() matches as a route of
    // its own.
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    QStringList segments;
    for (const QByteArray &part : std::as_const(parts)) {
        const auto decoded = FormBody::percentDecode(part);
        if (!decoded)
            return std::nullopt;
        segments.append(QString::fromUtf8(*decoded));
    }
    return segments;
}

// What a review request said about itself, for the request log: the game
// sends a GET with "Accept: application/json" and
// "X-HTTP-Method-Override: POST", and tests check it does.
QByteArray reviewHeaders(const HttpRequest &request)
{
    // Headers that were not sent leave no trace in the note, and with neither present it stays
    // empty. Those present follow the order of the list below, one bracketed part each, parted by
    // a space.
    QByteArray note;
    for (const char *name : {"Accept", "X-HTTP-Method-Override"}) {
        if (request.hasHeader(name)) {
            note += note.isEmpty() ? "[" : " [";
            note += name + QByteArray(": ") + RequestLog::printable(request.header(name), true) + ']';
        }
    }
    return note;
}

} // namespace

ServicesServer::ServicesServer(QObject *parent) : QObject(parent) {}

ServicesServer::~ServicesServer()
{
    // The writer hands its last answers to the workers, so it stops first;
    // the workers' connections go before the last one.
    m_writer.stop();
    // The handlers hold a plain pointer to this object and use its tally, content and writer, so
    // the listener has to go while those members still exist.
    m_listener.reset();
    m_mainDatabase.reset();
}

bool ServicesServer::start(const ServicesOptions &options, QString *error)
{
    m_options = options;
    // Creates the tables before any worker opens its own connection, and
    // reads the counts once; from here on they are kept in memory.
    m_mainDatabase = std::make_unique<ServicesDatabase>();
    if (!m_mainDatabase->open(options.store, error) || !m_mainDatabase->prepareTables(error))
        return false;
    const auto counts = m_mainDatabase->reviewCounts();
    if (!counts) {
        if (error)
            *error = m_mainDatabase->lastError();
        return false;
    }
    m_tally.observe(*counts);
    m_clock.start();
    m_writer.start(
        [store = options.store](ServicesDatabase &database, QString *openError) {
            return database.open(store, openError, ServicesDatabase::Purpose::ReviewWriter);
        },
        options.store.kind == StoreLocation::Kind::MariaDb ? kWritersOnServer : 1);
    m_contentProblems.clear();
    m_content.load(options.contentDir, &m_contentProblems);

    auto factory = [this]() -> HttpConnection::Handler {
        // The thread's own connection; a request that needs it connects again
        // when it could not be made or was lost.
        auto database = std::make_shared<ServicesDatabase>();
        database->open(m_options.store, nullptr);
        return [this, database](const HttpRequest &request) { return handle(request, *database); };
    };
    m_listener = std::make_unique<HttpListener>(options.threads, factory, options.idleTimeoutMs, options.maxConnections);
    if (!m_listener->listen(options.port, error)) {
        m_listener.reset();
        return false;
    }
    m_port = m_listener->port();
    return true;
}

// A malformed escape is answered with 400 before any route is looked at.
Reply ServicesServer::handle(const HttpRequest &request, ServicesDatabase &database)
{
    const auto segments = pathSegments(request.path);
    if (!segments)
        return text(400, QStringLiteral("the path has a malformed %-escape"));
    return dispatch(request, *segments, database);
}

Reply ServicesServer::dispatch(const HttpRequest &request, const QStringList &s, ServicesDatabase &database)
{
    auto only = [&](std::initializer_list<const char *> allowed, auto &&handler) -> Reply {
        for (const char *m : allowed) {
            if (request.method == m)
                return handler();
        }
        Reply r = text(405, QStringLiteral("method not allowed"));
        QByteArrayList names;
        for (const char *m : allowed)
            names.append(m);
        r.headers.append({"Allow", names.join(", ")});
        return r;
    };
    auto is = [&s](std::initializer_list<const char *> parts) {
        if (qsizetype(parts.size()) != s.size())
            return false;
        qsizetype i = 0;
        for (const char *p : parts) {
            if (s[i++] != QLatin1String(p))
                return false;
        }
        return true;
    };

    if (is({"health"}))
        return only({"GET"}, [] { return text(200, QStringLiteral("ok")); });
    if (is({"metrics"}))
        return only({"GET"}, [&] { return metrics(); });
    if (is({"api", "zib", "load"}))
        return only({"POST"}, [&] { return contentLoad(request); });
    if (s.size() == 6 && s[0] == u"api" && s[1] == u"zib" && s[2] == u"review")
        return only({"GET", "POST"}, [&] {
            Reply r = review(s);
            r.logNote = reviewHeaders(request);
            return r;
        });
    if (s.size() == 3 && s[0] == u"Zib" && s[1] == u"Velmo" && s[2].startsWith(u"icon_new_")) {
        return only({"GET"}, [&] {
            Reply r = icon(s[2]);
            r.holdBackMs = m_options.iconDelayMs;
            return r;
        });
    }
    if (is({"json", ""}) || is({"json"}))
        return only({"POST"}, [&] { return geolocation(request); });
    if (is({"Orvane", "querypost.php"}))
        return only({"POST"}, [&] { return question(QuestionEndpoint::Query, request, database); });
    if (is({"Orvane", "insertpostgetid.php"}) || is({"Tool", "inserting.php"}))
        return only({"POST"}, [&] { return question(QuestionEndpoint::Insert, request, database); });
    if (is({"Zib", "jsonselect.php"}))
        return only({"POST"}, [&] { return question(QuestionEndpoint::Select, request, database); });
    if (is({"Zib", "getcategorycontentpost.php"}))
        return only({"POST"}, [&] { return question(QuestionEndpoint::SingleValue, request, database); });
    if (s.size() == 5 && s[0] == u"support" && s[1] == u"new_ticket" && s[3] == u"10")
        return only({"GET"}, [&] { return supportPage(s); });
    if (is({"store", "velmo"}))
        return only({"GET"}, [&] { return storePage(); });
    return text(404, QStringLiteral("not found"));
}

Reply ServicesServer::contentLoad(const HttpRequest &request)
{
    QString error;
    const auto form = FormBody::parse(request.body, &error);
    if (!form)
        return text(400, error);
    for (const char *field : {"app", "version", "language", "platform", "user"}) {
        if (form->value(QLatin1String(field)).isEmpty())
            return text(400, QStringLiteral("form field '%1' is missing or empty").arg(QLatin1String(field)));
    }
    // Reviews stored by other processes on the same database show up within
    // about the refresh interval (the review writer reads them); this
    // process's own at once.
    if (m_tally.claimRefresh(m_clock.elapsed()))
        m_writer.requestRefresh();
    const auto answer = m_content.loadAnswer(form->value(QStringLiteral("language")), m_tally);
    if (!answer)
        return text(503, QStringLiteral("no content document"));
    Reply r;
    r.contentType = "application/json";
    r.body = *answer;
    return r;
}

Reply ServicesServer::review(const QStringList &s)
{
    // s = api, zib, review, <challenge id>, <app>, <verdict>
    const bool digits = !s[3].isEmpty() && s[3].size() <= 18
                        && std::all_of(s[3].cbegin(), s[3].cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits || !m_content.knowsChallenge(s[3].toLongLong()))
        return text(404, QStringLiteral("unknown challenge"));
    if (s[4] != u"Velmo")
        return text(404, QStringLiteral("unknown app"));
    if (s[5] != u"great" && s[5] != u"bad")
        return text(400, QStringLiteral("the verdict is great or bad"));
    const qint64 id = s[3].toLongLong();
    // Answered once the review is committed, by the writer's thread.
    Reply r;
    r.deferred = std::make_shared<DeferredReply>();
    // {"result":"ok","id":…,"verdict":"…"}, as the JSON writer would put it.
    QByteArray ok = R"({"result":"ok","id":)" + QByteArray::number(id) + R"(,"verdict":")" + s[5].toLatin1() + "\"}";
    m_writer.submit(id, s[5] == u"great",
                    [deferred = r.deferred, ok = std::move(ok)](bool stored, bool unavailable, const QString &error) {
                        if (!stored) {
                            deferred->complete(storeFailure(unavailable, error));
                            return;
                        }
                        Reply answer;
                        answer.contentType = "application/json";
                        answer.body = ok;
                        deferred->complete(std::move(answer));
                    });
    return r;
}

Reply ServicesServer::icon(const QString &fileName) const
{
    // One to nine digits always fit the number, and the content is asked by that number rather
    // than by file name: "icon_new_007.png" asks for icon 7.
    static const QRegularExpression pattern(QStringLiteral("^icon_new_([0-9]{1,9})\\.png$"));
    const auto match = pattern.match(fileName);
    if (!match.hasMatch())
        return text(404, QStringLiteral("no such icon"));
    const auto bytes = m_content.icon(match.captured(1).toLongLong());
    if (!bytes)
        return text(404, QStringLiteral("no such icon"));
    Reply r;
    r.contentType = "image/png";
    r.body = *bytes;
    return r;
}

Reply ServicesServer::geolocation(const HttpRequest &request) const
{
    // The key is taken from the query string, not from the POST body, and compared after
    // percent-decoding. Apart from the caller's own address in "query", the answer is fixed.
    const QUrlQuery query(QString::fromUtf8(request.query));
    if (!query.hasQueryItem(QStringLiteral("key"))
        || query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded) != m_options.geoKey)
        return text(401, QStringLiteral("wrong or missing key"));
    Reply r;
    r.contentType = "application/json";
    r.body = toBytes({{"status", "success"},
                      {"country", "Switzerland"},
                      {"countryCode", "CH"},
                      {"region", "ZH"},
                      {"regionName", "Zurich"},
                      {"city", "Zurich"},
                      {"zip", "8001"},
                      {"lat", 47.37},
                      {"lon", 8.54},
                      {"timezone", "Europe/Zurich"},
                      {"query", utf8(request.peer.toString())}});
    return r;
}

Reply ServicesServer::question(QuestionEndpoint endpoint, const HttpRequest &request, ServicesDatabase &database) const
{
    QString error;
    const auto form = FormBody::parse(request.body, &error);
    if (!form)
        return text(400, error);
    // A missing field gets its own message; a field that is present but empty goes on to the
    // recogniser.
    if (!form->contains(QStringLiteral("query")))
        return text(400, QStringLiteral("form field 'query' is missing"));
    if (endpoint == QuestionEndpoint::SingleValue && form->value(QStringLiteral("rownbr")) != u"1")
        return text(400, QStringLiteral("form field 'rownbr' must be 1"));

    // The client's SQL text goes no further than this. The database calls below receive the typed
    // statement recognised from it.
    const auto result = StatementRecogniser::recognise(form->value(QStringLiteral("query")));
    if (!result.statement)
        return text(400, QStringLiteral("rejected: ") + result.error);
    const Statement &statement = *result.statement;

    auto wrongEndpoint = [] { return text(400, QStringLiteral("rejected: this endpoint does not take that statement")); };
    // The row count travels in a header while the body stays "OK". Zero rows is still a success; a
    // failure is an empty optional, which is what the "rows ?" tests below look at.
    auto affected = [](int rows) {
        Reply r = text(200, QStringLiteral("OK"));
        r.headers.append({"X-Rows-Affected", QByteArray::number(rows)});
        return r;
    };

    // A recognised statement is accepted only at the endpoint meant for it: a delete sent to the
    // insert endpoint is understood but still answered with 400.
    switch (endpoint) {
    case QuestionEndpoint::Query:
        if (const auto *update = std::get_if<UpdateQuestion>(&statement)) {
            const auto rows = database.updateQuestion(*update);
            return rows ? affected(*rows) : storeFailure(database);
        }
        if (const auto *del = std::get_if<DeleteQuestion>(&statement)) {
            const auto rows = database.deleteQuestion(*del);
            return rows ? affected(*rows) : storeFailure(database);
        }
        return wrongEndpoint();
    case QuestionEndpoint::Insert:
        if (const auto *insert = std::get_if<InsertQuestion>(&statement)) {
            const auto id = database.insertQuestion(*insert);
            return id ? text(200, QString::number(*id)) : storeFailure(database);
        }
        return wrongEndpoint();
    case QuestionEndpoint::Select:
        if (const auto *select = std::get_if<SelectQuestions>(&statement)) {
            const auto rows = database.selectQuestions(*select);
            if (!rows)
                return storeFailure(database);
            // Created explicitly as an array so that a select without rows answers "[]"; a default
            // JSON value would be written as "null".
            auto array = nlohmann::ordered_json::array();
            for (const QuestionRow &row : *rows) {
                array.push_back({{"content", utf8(row.content)},
                                 {"id", row.id},
                                 {"type", utf8(row.type)},
                                 {"user", utf8(row.user)},
                                 {"language", utf8(row.language)},
                                 {"onn", row.onn}});
            }
            Reply r;
            r.contentType = "application/json";
            r.body = toBytes(array);
            return r;
        }
        return wrongEndpoint();
    case QuestionEndpoint::SingleValue:
        if (const auto *soft = std::get_if<SelectSoft>(&statement)) {
            const auto value = database.softValue(*soft);
            // Tests whether there is a value, not whether it is non-zero: a soft value of 0, also
            // given when no row exists, is answered as "0".
            return value ? text(200, QString::number(*value)) : storeFailure(database);
        }
        return wrongEndpoint();
    }
    // Each case above returns, so this line is reached only by an endpoint value without a case.
    return wrongEndpoint();
}

Reply ServicesServer::supportPage(const QStringList &s) const
{
    // Language and device come straight from the URL and are escaped here, because htmlPage()
    // inserts the body unescaped. For "/support/new_ticket/en/10/phone" they are "en" and "phone";
    // dispatch() has already checked that there are five segments.
    const QString body = QStringLiteral("<h1>Orvane Support</h1>\n<p>New ticket</p>\n"
                                        "<p>Language: <span id=\"language\">%1</span></p>\n"
                                        "<p>Device: <span id=\"device\">%2</span></p>")
                             .arg(s[2].toHtmlEscaped(), s[4].toHtmlEscaped());
    Reply r;
    r.contentType = "text/html; charset=utf-8";
    r.body = htmlPage(QStringLiteral("Orvane Support"), body).toUtf8();
    return r;
}

Reply ServicesServer::metrics() const
{
    auto metric = [](const char *name, const char *type, const char *help, auto value) {
        return QByteArray("# HELP ") + name + ' ' + help + "\n# TYPE " + name + ' ' + type + '\n' + name + ' '
               + QByteArray::number(value) + '\n';
    };
    Reply r;
    r.contentType = "text/plain; version=0.0.4; charset=utf-8";
    r.body = Metrics::instance().text(
        metric("velmo_review_queue_depth", "gauge", "Reviews waiting for the review writer.", m_writer.queueDepth())
        + metric("velmo_review_batches_committed_total", "counter", "Review transactions committed.",
                 m_writer.batchesCommitted())
        + metric("velmo_database_node_moves_total", "counter", "Moves of the process to another database node.",
                 ServicesDatabase::nodeMoves())
        + metric("velmo_database_connections_total", "counter",
                 "Database connections made (the first of each thread, then every reconnection).",
                 ServicesDatabase::connectionsMade())
        + metric("velmo_open_connections", "gauge", "Client connections open now.", HttpWorker::openConnections())
        + metric("velmo_connections_closed_for_room_total", "counter",
                 "Idle client connections closed to make room for new ones.", HttpWorker::closedForRoom()));
    return r;
}

void ServicesServer::stop(std::function<void()> done)
{
    qCInfo(lcServices) << "stopping: no new connections; answering the requests in hand";
    m_listener->stop(kStopDeadlineMs, [this, done = std::move(done)] {
        const qint64 left = HttpWorker::openConnections();
        // Commits what is still queued (reviews of clients that are gone).
        m_writer.stop();
        if (left > 0)
            qCWarning(lcServices) << "stopped with" << left << "connections still open after" << kStopDeadlineMs << "ms";
        else
            qCInfo(lcServices) << "stopped: every request answered, the review queue committed";
        done();
    });
}

Reply ServicesServer::storePage() const
{
    Reply r;
    r.contentType = "text/html; charset=utf-8";
    // The page holds no request data, so the body needs no escaping.
    r.body = htmlPage(QStringLiteral("Velmo in the store"),
                      QStringLiteral("<h1>Velmo</h1>\n<p>The truth-or-dare party game. Thank you for rating it!</p>"))
                 .toUtf8();
    return r;
}

} // namespace VelmoServices
