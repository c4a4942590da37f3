/*
 * Records each push call as one JSON line appended to a file and passes notifications and in-app
 * clicks to the handlers the app has set. The constructor first brings a record left by an earlier
 * run into a form that can be appended to. Deliveries that come before endSetup() wait in a queue,
 * which endSetup() replays in order, so handlers need to be in place by then. Handlers and queue
 * live in memory only; calls() reads the file afresh.
 */
#include "PushClient.h"
#include "DataFolder.h"
#include "Logging.h"

#include <QFile>
#include <QJsonDocument>

PushClient::PushClient(QString recordFile) : m_file(std::move(recordFile))
{
    prepareRecord();
}

QJsonArray PushClient::readRecord(const QString &recordFile, int *unreadableLines)
{
    QJsonArray calls;
    int bad = 0;
    QFile f(recordFile);
    // A record that cannot be opened reads as no calls and no unreadable lines.
    if (f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            if (line.isEmpty())
                continue;
            // An array or a bare value counts as unreadable too, while blank lines count as
            // nothing. A file with one object line, one blank line and one line cut short gives
            // one call and a count of 1.
            const QJsonDocument doc = QJsonDocument::fromJson(line);
            if (doc.isObject())
                calls.append(doc.object());
            else
                ++bad;
        }
    }
    if (unreadableLines)
        *unreadableLines = bad;
    return calls;
}

void PushClient::prepareRecord()
{
    QFile f(m_file);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    // Peeking leaves the read position at the start, so readAll() below still gets the opening
    // bracket. A record with one call per line starts with a brace instead.
    const QByteArray head = f.peek(64).trimmed();
    if (head.startsWith('[')) {
        // The form of earlier versions: one JSON array, rewritten on every call.
        // It becomes one line per call once, so appending can go on from here.
        const QByteArray all = f.readAll();
        // Closed before the file at this path is set aside or replaced.
        f.close();
        const QJsonDocument doc = QJsonDocument::fromJson(all);
        if (!doc.isArray()) {
            DataFolder::markFileUnreadable(m_file, QStringLiteral("an array record that does not parse"));
            QString why;
            if (!DataFolder::keepAside(m_file, &why))
                qCWarning(lcPush) << "push record left as it is:" << why;
            return;
        }
        // Elements that are not objects are dropped: [{"call":"tag"},5] becomes the single line
        // {"call":"tag"}.
        QByteArray lines;
        for (const auto &call : doc.array())
            if (call.isObject())
                lines += QJsonDocument(call.toObject()).toJson(QJsonDocument::Compact) + '\n';
        DataFolder::writeFileAtomically(m_file, lines);
        return;
    }
    int bad = 0;
    // readRecord() opens the file for itself, and the check of the last byte below opens this one
    // again from the start.
    f.close();
    readRecord(m_file, &bad);
    if (bad > 0)
        qCWarning(lcPush) << "push record" << m_file << "holds" << bad << "unreadable lines; they are skipped";
    // A killed write can leave a last line without its end: the next call
    // starts on a line of its own.
    if (f.open(QIODevice::ReadOnly) && f.size() > 0 && f.seek(f.size() - 1) && f.read(1) != "\n") {
        f.close();
        if (f.open(QIODevice::Append))
            f.write("\n");
    }
}

void PushClient::record(const QJsonObject &call)
{
    // Compact form has no line breaks, and a line break inside a text is escaped, so a call always
    // takes exactly one line. readRecord() depends on that.
    const QByteArray line = QJsonDocument(call).toJson(QJsonDocument::Compact);
    qCInfo(lcPush) << "push" << line.constData();
    // Unbuffered, so a failed write shows in the returned count here and not later at close. The
    // expected count is the line plus 1 for its end.
    QFile f(m_file);
    // One write per call in append mode: earlier lines are never rewritten.
    if (!f.open(QIODevice::Append | QIODevice::Unbuffered) || f.write(line + '\n') != line.size() + 1)
        qCWarning(lcPush) << "push call not recorded in" << m_file << ":" << f.errorString();
}

void PushClient::beginSetup(const QString &appId, const QString &senderNumber)
{
    record({{"call", "beginSetup"}, {"appId", appId}, {"senderNumber", senderNumber}});
}

void PushClient::settings(bool autoPrompt, bool inAppLaunchUrl)
{
    record({{"call", "settings"}, {"autoPrompt", autoPrompt}, {"inAppLaunchURL", inAppLaunchUrl}});
}

void PushClient::handleNotificationOpened(NotificationHandler opened)
{
    // Setting a handler again replaces the earlier one.
    m_opened = std::move(opened);
    record({{"call", "notificationOpenedHandler"}});
}

void PushClient::handleInAppMessageClicked(InAppClickHandler clicked)
{
    m_clicked = std::move(clicked);
    record({{"call", "inAppMessageClickHandler"}});
}

void PushClient::endSetup()
{
    record({{"call", "endSetup"}});
    // Must be true before the replay: each queued delivery goes through its deliver method again
    // and would otherwise just queue itself once more.
    m_running = true;
    // The queue is emptied before the first handler runs, so the loop walks a list of its own and
    // a second endSetup() does not deliver anything twice.
    const auto pending = std::exchange(m_pending, {});
    for (const auto &deliver : pending)
        deliver();
}

void PushClient::setLocationShared(bool shared)
{
    record({{"call", "locationShared"}, {"shared", shared}});
}

void PushClient::setInFocusDisplaying(InFocusDisplay display)
{
    const char *name = display == InFocusDisplay::Notification ? "notification"
                       : display == InFocusDisplay::InAppAlert ? "inAppAlert"
                                                               : "none";
    record({{"call", "inFocusDisplaying"}, {"display", QString::fromLatin1(name)}});
}

void PushClient::sendTag(const QString &key, const QString &value)
{
    record({{"call", "tag"}, {"key", key}, {"value", value}});
}

void PushClient::deleteTag(const QString &key)
{
    record({{"call", "deleteTag"}, {"key", key}});
}

void PushClient::addTrigger(const QString &key, const QString &value)
{
    record({{"call", "trigger"}, {"key", key}, {"value", value}});
}

void PushClient::promptForPermission(PromptHandler answer)
{
    // Recorded before the handler runs, so calls made from inside it follow the prompt in the
    // record. An empty handler is allowed.
    record({{"call", "permissionPrompt"}, {"answer", m_permissionAnswer}});
    if (answer)
        answer(m_permissionAnswer);
}

void PushClient::deliverNotification(const std::optional<QVariantMap> &additionalData, const QString &body,
                                     const QString &buttonId)
{
    if (!m_running) {
        // The arguments are captured by value because the caller's references may be gone by the
        // end of set-up. The handler is looked up only at replay, so one set after this point
        // still gets the notification.
        m_pending.append([this, additionalData, body, buttonId] { deliverNotification(additionalData, body, buttonId); });
        return;
    }
    if (m_opened)
        m_opened(additionalData, body, buttonId);
    else
        qCWarning(lcPush) << "notification opened, but no handler was set up";
}

void PushClient::deliverInAppClick(const QString &clickName)
{
    if (!m_running) {
        m_pending.append([this, clickName] { deliverInAppClick(clickName); });
        return;
    }
    // Without a handler the click is dropped with a warning, not kept for one set later.
    if (m_clicked)
        m_clicked(clickName);
    else
        qCWarning(lcPush) << "in-app message clicked, but no handler was set up";
}
