#include "ServicesServer.h"

#include "FormBody.h"
#include "StatementRecogniser.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace VelmoServices {

namespace {

const QByteArray kLoadPrefix = R"({"result":"ok","data":)";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key ? QByteArray(key).toUpper() : QByteArray("UNKNOWN");
}

QByteArray headerValue(const QHttpServerRequest &request, QByteArrayView name)
{
    const auto headers = request.headers();
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void logLine(const QByteArray &method, const QByteArray &path, int status, int delayMs)
{
    if (delayMs > 0)
        std::fprintf(stderr, "%s %s %d (after %d ms)\n", method.constData(), path.constData(), status, delayMs);
    else
        std::fprintf(stderr, "%s %s %d\n", method.constData(), path.constData(), status);
    std::fflush(stderr);
}

QByteArray toBytes(const nlohmann::ordered_json &json)
{
    const std::string s = json.dump();
    return QByteArray(s.data(), qsizetype(s.size()));
}

std::string utf8(const QString &s)
{
    return s.toStdString();
}

QString htmlPage(const QString &title, const QString &bodyHtml)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body>\n%2\n</body></html>\n")
        .arg(title.toHtmlEscaped(), bodyHtml);
}

} // namespace

ServicesServer::ServicesServer(QObject *parent) : QAbstractHttpServer(parent) {}

bool ServicesServer::start(const ServicesOptions &options, QString *error)
{
    m_options = options;
    if (!m_database.open(options.dataDir, error))
        return false;
    m_contentProblems.clear();
    m_content.load(options.contentDir, &m_contentProblems);
    auto *tcp = new QTcpServer(this);
    if (!tcp->listen(QHostAddress::LocalHost, options.port)) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(options.port).arg(tcp->errorString());
        delete tcp;
        return false;
    }
    m_port = tcp->serverPort();
    bind(tcp);
    return true;
}

ServicesServer::Reply ServicesServer::text(int status, const QString &body)
{
    Reply r;
    r.status = status;
    r.body = body.toUtf8();
    return r;
}

void ServicesServer::send(QTcpSocket *socket, const Reply &reply, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    socket->write(head + reply.body);
    if (close)
        socket->disconnectFromHost();
}

bool ServicesServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QByteArray method = methodName(request.method());
    const QString rawPath = request.url().path(QUrl::FullyEncoded);
    QStringList segments = rawPath.split(u'/');
    if (!segments.isEmpty() && segments.first().isEmpty())
        segments.removeFirst();
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());

    int delayMs = 0;
    const Reply reply = request.body().size() > kMaxBodyBytes
                            ? text(413, QStringLiteral("request body over 64 KiB"))
                            : dispatch(request, segments, &delayMs);
    const bool close = headerValue(request, "connection").compare("close", Qt::CaseInsensitive) == 0;
    const QByteArray logPath = rawPath.toUtf8();

    if (delayMs <= 0) {
        logLine(method, logPath, reply.status, 0);
        send(socket, reply, close);
        return true;
    }
    // The answer is written later, and only if the client is still connected:
    // the timer belongs to the socket and dies with it.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(delayMs, socket, [guard, reply, close, method, logPath, delayMs] {
        if (!guard)
            return;
        logLine(method, logPath, reply.status, delayMs);
        send(guard, reply, close);
    });
    return true;
}

void ServicesServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // handleRequest answers every request; this is only a safety net.
    logLine(methodName(request.method()), request.url().path(QUrl::FullyEncoded).toUtf8(), 404, 0);
    send(socket, text(404, QStringLiteral("not found")), false);
}

ServicesServer::Reply ServicesServer::dispatch(const QHttpServerRequest &request, const QStringList &s, int *delayMs)
{
    using M = QHttpServerRequest::Method;
    const M method = request.method();
    auto only = [&](std::initializer_list<M> allowed, auto &&handler) -> Reply {
        for (M m : allowed) {
            if (m == method)
                return handler();
        }
        Reply r = text(405, QStringLiteral("method not allowed"));
        QByteArrayList names;
        for (M m : allowed)
            names.append(methodName(m));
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
        return only({M::Get}, [] { return text(200, QStringLiteral("ok")); });
    if (is({"api", "zib", "load"}))
        return only({M::Post}, [&] { return contentLoad(request); });
    if (s.size() == 6 && s[0] == u"api" && s[1] == u"zib" && s[2] == u"review")
        return only({M::Get, M::Post}, [&] { return review(s); });
    if (s.size() == 3 && s[0] == u"Zib" && s[1] == u"Velmo" && s[2].startsWith(u"icon_new_")) {
        return only({M::Get}, [&] {
            *delayMs = m_options.iconDelayMs;
            return icon(s[2]);
        });
    }
    if (is({"json", ""}) || is({"json"}))
        return only({M::Post}, [&] { return geolocation(request); });
    if (is({"Orvane", "querypost.php"}))
        return only({M::Post}, [&] { return question(QuestionEndpoint::Query, request); });
    if (is({"Orvane", "insertpostgetid.php"}) || is({"Tool", "inserting.php"}))
        return only({M::Post}, [&] { return question(QuestionEndpoint::Insert, request); });
    if (is({"Zib", "jsonselect.php"}))
        return only({M::Post}, [&] { return question(QuestionEndpoint::Select, request); });
    if (is({"Zib", "getcategorycontentpost.php"}))
        return only({M::Post}, [&] { return question(QuestionEndpoint::SingleValue, request); });
    if (s.size() == 5 && s[0] == u"support" && s[1] == u"new_ticket" && s[3] == u"10")
        return only({M::Get}, [&] { return supportPage(s); });
    if (is({"store", "velmo"}))
        return only({M::Get}, [&] { return storePage(); });
    return text(404, QStringLiteral("not found"));
}

ServicesServer::Reply ServicesServer::contentLoad(const QHttpServerRequest &request)
{
    QString error;
    const auto form = FormBody::parse(request.body(), &error);
    if (!form)
        return text(400, error);
    for (const char *field : {"app", "version", "language", "platform", "user"}) {
        if (form->value(QLatin1String(field)).isEmpty())
            return text(400, QStringLiteral("form field '%1' is missing or empty").arg(QLatin1String(field)));
    }
    const auto reviews = m_database.reviewCounts();
    if (!reviews)
        return text(500, m_database.lastError());
    const auto document = m_content.document(form->value(QStringLiteral("language")), *reviews);
    if (!document)
        return text(503, QStringLiteral("no content document"));
    Reply r;
    r.contentType = "application/json";
    r.body = kLoadPrefix + *document + '}';
    return r;
}

ServicesServer::Reply ServicesServer::review(const QStringList &s)
{
    // s = api, zib, review, <challenge id>, <app>, <verdict>
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(s[3]).hasMatch() || !m_content.knowsChallenge(s[3].toLongLong()))
        return text(404, QStringLiteral("unknown challenge"));
    if (s[4] != u"Velmo")
        return text(404, QStringLiteral("unknown app"));
    if (s[5] != u"great" && s[5] != u"bad")
        return text(400, QStringLiteral("the verdict is great or bad"));
    const qint64 id = s[3].toLongLong();
    if (!m_database.addReview(id, s[5]))
        return text(500, m_database.lastError());
    Reply r;
    r.contentType = "application/json";
    r.body = toBytes({{"result", "ok"}, {"id", id}, {"verdict", utf8(s[5])}});
    return r;
}

ServicesServer::Reply ServicesServer::icon(const QString &fileName)
{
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

ServicesServer::Reply ServicesServer::geolocation(const QHttpServerRequest &request)
{
    const QUrlQuery query(request.url());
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
                      {"query", utf8(request.remoteAddress().toString())}});
    return r;
}

ServicesServer::Reply ServicesServer::question(QuestionEndpoint endpoint, const QHttpServerRequest &request)
{
    QString error;
    const auto form = FormBody::parse(request.body(), &error);
    if (!form)
        return text(400, error);
    if (!form->contains(QStringLiteral("query")))
        return text(400, QStringLiteral("form field 'query' is missing"));
    if (endpoint == QuestionEndpoint::SingleValue && form->value(QStringLiteral("rownbr")) != u"1")
        return text(400, QStringLiteral("form field 'rownbr' must be 1"));

    const auto result = StatementRecogniser::recognise(form->value(QStringLiteral("query")));
    if (!result.statement)
        return text(400, QStringLiteral("rejected: ") + result.error);
    const Statement &statement = *result.statement;

    auto wrongEndpoint = [] { return text(400, QStringLiteral("rejected: this endpoint does not take that statement")); };
    auto affected = [](int rows) {
        Reply r = text(200, QStringLiteral("OK"));
        r.headers.append({"X-Rows-Affected", QByteArray::number(rows)});
        return r;
    };

    switch (endpoint) {
    case QuestionEndpoint::Query:
        if (const auto *update = std::get_if<UpdateQuestion>(&statement)) {
            const auto rows = m_database.updateQuestion(*update);
            return rows ? affected(*rows) : text(500, m_database.lastError());
        }
        if (const auto *del = std::get_if<DeleteQuestion>(&statement)) {
            const auto rows = m_database.deleteQuestion(*del);
            return rows ? affected(*rows) : text(500, m_database.lastError());
        }
        return wrongEndpoint();
    case QuestionEndpoint::Insert:
        if (const auto *insert = std::get_if<InsertQuestion>(&statement)) {
            const auto id = m_database.insertQuestion(*insert);
            return id ? text(200, QString::number(*id)) : text(500, m_database.lastError());
        }
        return wrongEndpoint();
    case QuestionEndpoint::Select:
        if (const auto *select = std::get_if<SelectQuestions>(&statement)) {
            const auto rows = m_database.selectQuestions(*select);
            if (!rows)
                return text(500, m_database.lastError());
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
            const auto value = m_database.softValue(*soft);
            return value ? text(200, QString::number(*value)) : text(500, m_database.lastError());
        }
        return wrongEndpoint();
    }
    return wrongEndpoint();
}

ServicesServer::Reply ServicesServer::supportPage(const QStringList &s)
{
    const QString body = QStringLiteral("<h1>Orvane Support</h1>\n<p>New ticket</p>\n"
                                        "<p>Language: <span id=\"language\">%1</span></p>\n"
                                        "<p>Device: <span id=\"device\">%2</span></p>")
                             .arg(s[2].toHtmlEscaped(), s[4].toHtmlEscaped());
    Reply r;
    r.contentType = "text/html; charset=utf-8";
    r.body = htmlPage(QStringLiteral("Orvane Support"), body).toUtf8();
    return r;
}

ServicesServer::Reply ServicesServer::storePage()
{
    Reply r;
    r.contentType = "text/html; charset=utf-8";
    r.body = htmlPage(QStringLiteral("Velmo in the store"),
                      QStringLiteral("<h1>Velmo</h1>\n<p>The truth-or-dare party game. Thank you for rating it!</p>"))
                 .toUtf8();
    return r;
}

} // namespace VelmoServices
