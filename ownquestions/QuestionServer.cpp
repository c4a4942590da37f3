#include "QuestionServer.h"
#include "JsonHelper.h"
#include "JsonMapper.h"
#include "Logging.h"
#include "Platform.h"
#include "WebClient.h"

#include <QPointer>
#include <QRegularExpression>
#include <utility>

namespace Special {
namespace {

QUrl endpoint(const char *path)
{
    return QUrl(Platform::current().settings().questionBase() + QLatin1String(path));
}

// The writer's condition that ends every UPDATE and DELETE.
QString writerCondition(int id, const QString &writerId)
{
    // Matching the user as well as the id limits the statement to a row of this writer.
    return QStringLiteral(" WHERE id = ") + QString::number(id) + QStringLiteral(" AND user='")
           + EscapeValue(writerId) + QLatin1Char('\'');
}

// The statements of SendEventDiv, sent one after another (so those about one
// question reach the server in the order they were made), and what waits for
// them; for the current web client (a new platform starts with none out).
struct SentEvents {
    QPointer<WebClient> client;
    QList<QString> queue;  // made and not sent yet
    bool sending = false;
    quint64 made = 0;      // statements made so far
    quint64 ended = 0;     // of those, answered, failed or given up (in order)
    struct Waiter {
        quint64 id;
        quint64 upTo;   // the statements it waits for: those made before it
        quint64 timer;  // the clock call that ends the wait
        std::function<void()> call;
    };
    QList<Waiter> waiting;
};
SentEvents &sentEvents()
{
    static SentEvents events;
    WebClient *web = &Platform::current().web();
    if (events.client != web)
        events = SentEvents{web, {}, false, 0, 0, {}};
    return events;
}

// Calls the waiter at `at` and forgets it.
void release(SentEvents &events, qsizetype at)
{
    SentEvents::Waiter waiter = events.waiting.takeAt(at);
    Platform::current().clock().cancel(waiter.timer);
    waiter.call();
}

void releaseDone(SentEvents &events)
{
    for (qsizetype i = events.waiting.size() - 1; i >= 0; --i)
        if (events.waiting.at(i).upTo <= events.ended)
            release(events, i);
}

// No QStringLiteral in routines: GCC 12 cannot build its static data inside a coroutine.
routine::Task sendQueued()
{
    WebClient &web = Platform::current().web();
    sentEvents().sending = true;
    while (!sentEvents().queue.isEmpty()) {
        FormFields form;
        form.append(qMakePair(QString::fromLatin1("query"), sentEvents().queue.takeFirst()));
        co_await web.post(&web, QueryEndpoint(), form, StatementTimeout, WebClient::Timeout::Idle);
        SentEvents &events = sentEvents();
        ++events.ended;
        releaseDone(events);
    }
    sentEvents().sending = false;
}

}  // namespace

QString EscapeValue(const QString &value)
{
    // For example, it's becomes it''s, and a single backslash becomes two.
    QString out = value;
    // Backslashes first, so the quotes' doubling adds none to be doubled again.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

QString CreateInsertString(const QString &strTable, const StatementPairs &dic)
{
    if (dic.isEmpty())
        qCWarning(lcWeb) << "insert statement for" << strTable << "built without any column";
    QStringList fields, values;
    // Both lists grow in step, so the value at each position belongs to the column at the same
    // position.
    for (const auto &[key, value] : dic) {
        fields << QLatin1Char('`') + key + QLatin1Char('`');
        values << QLatin1Char('\'') + EscapeValue(value) + QLatin1Char('\'');
    }
    // Put together directly, so a value holding "{Values}" or "{Fields}" is
    // stored as typed.
    return QStringLiteral("INSERT INTO `") + strTable + QStringLiteral("` (") + fields.join(QLatin1Char(','))
           + QStringLiteral(") VALUES (") + values.join(QLatin1Char(',')) + QStringLiteral(");");
}

QString CreateUpdateString(const QString &strTable, const StatementPairs &dic, int id, const QString &writerId)
{
    if (dic.isEmpty())
        qCWarning(lcWeb) << "update statement for" << strTable << "built without any column";
    QStringList changes;
    for (const auto &[key, value] : dic)
        changes << QLatin1Char('`') + key + QStringLiteral("`='") + EscapeValue(value) + QLatin1Char('\'');
    return QStringLiteral("UPDATE `") + strTable + QStringLiteral("` SET ") + changes.join(QLatin1Char(','))
           + writerCondition(id, writerId);
}

QString CreateDeleteString(int id, const QString &writerId)
{
    return QStringLiteral("DELETE FROM ") + OwnQuestionTable + QStringLiteral(" where id = ") + QString::number(id)
           + QStringLiteral(" AND user='") + EscapeValue(writerId) + QLatin1Char('\'');
}

QString CreateSelectString(const QString &language, const QString &writerId, bool onlySwitchedOnRandom)
{
    QString sql = QStringLiteral("SELECT * FROM ") + OwnQuestionTable + QStringLiteral(" WHERE language='")
                  + EscapeValue(language) + QStringLiteral("' AND user='") + EscapeValue(writerId)
                  + QLatin1Char('\'');
    // For play only the switched-on questions are asked for, and the server puts them in random
    // order.
    if (onlySwitchedOnRandom)
        sql += QStringLiteral(" AND onn = 1 ORDER BY RAND()");
    return sql;
}

QUrl QueryEndpoint() { return endpoint("/Orvane/querypost.php"); }
QUrl InsertEndpoint() { return endpoint("/Orvane/insertpostgetid.php"); }
QUrl PlainInsertEndpoint() { return endpoint("/Tool/inserting.php"); }
QUrl SelectEndpoint() { return endpoint("/Zib/jsonselect.php"); }

void SendEventDiv(const QString &str)
{
    SentEvents &events = sentEvents();
    events.queue << str;
    ++events.made;
    if (!events.sending)
        routine::launch(sendQueued());
}

void AfterSentEvents(std::function<void()> call)
{
    SentEvents &events = sentEvents();
    if (events.ended == events.made) {
        call();
        return;
    }
    // Never longer than a request may stay silent: a statement that gets no
    // answer holds nothing after it for more than that.
    static quint64 nextId = 0;
    const quint64 id = ++nextId;
    const quint64 timer = Platform::current().clock().callAfter(StatementTimeout, [id] {
        SentEvents &events = sentEvents();
        for (qsizetype i = 0; i < events.waiting.size(); ++i)
            if (events.waiting.at(i).id == id) {
                release(events, i);
                return;
            }
    });
    events.waiting << SentEvents::Waiter{id, events.made, timer, std::move(call)};
}

std::optional<int> ReadInsertedId(const QString &answer)
{
    // The whole answer has to be one number, with blanks allowed around it: " 42 " gives 42, "id
    // 42" gives nothing.
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?[0-9]+)\\s*$"));
    const auto match = whole.match(answer);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on the digits, so a number too large for an int, such as
    // 99999999999, is turned away here.
    const int id = match.captured(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

std::optional<QList<cOwnQuestionPtr>> ReadOwnQuestions(const QString &answer)
{
    QString why;
    const auto parsed = JsonMapper::parse(answer, &why);
    if (!parsed) {
        qCInfo(lcWeb) << "own-question answer does not parse:" << why << answer.left(200);
        return std::nullopt;
    }
    if (!parsed->is_array()) {
        qCInfo(lcWeb) << "own-question answer is not a JSON array:" << answer.left(200);
        return std::nullopt;
    }
    // A single element that is no object rejects the whole answer, so a partly read list is never
    // returned. An empty array passes these checks.
    for (const auto &element : *parsed)
        if (!element.is_object()) {
            qCInfo(lcWeb) << "own-question answer holds an element that is no record:" << answer.left(200);
            return std::nullopt;
        }
    return JsonHelper::getJsonArray<cOwnQuestionPtr, QList<cOwnQuestionPtr>>(answer);
}

// No QStringLiteral in routines: GCC 12 cannot build its static data inside a coroutine.
routine::Task InsertAndGetIdDiv(QString query, std::function<void(int)> action, QObject *owner)
{
    auto &web = Platform::current().web();
    FormFields form;
    form.append({QString::fromLatin1("query"), query});
    const QUrl url = PlainInsertEndpoint();
    // Without an owner from the caller, the web client itself is passed as the owner.
    const WebResult result = co_await web.post(owner ? owner : &web, url, form);
    // After a failed request the action is not called at all; after an answer without a readable
    // id it is called with 0.
    if (!result.ok()) {
        qCInfo(lcWeb) << "insert not done at" << url.toString() << ":" << result.error;
        co_return;
    }
    if (action)
        action(ReadInsertedId(result.text()).value_or(0));
}

}  // namespace Special
