#include "PushClient.h"
#include "DataFolder.h"
#include "Logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

PushClient::PushClient(QString recordFile) : m_file(std::move(recordFile))
{
    // Calls of earlier runs stay in the record; this run appends to them.
    QFile f(m_file);
    if (f.open(QIODevice::ReadOnly))
        m_calls = QJsonDocument::fromJson(f.readAll()).array();
}

void PushClient::record(QJsonObject call)
{
    qCInfo(lcPush) << "push" << QJsonDocument(call).toJson(QJsonDocument::Compact).constData();
    m_calls.append(call);
    DataFolder::writeFileAtomically(m_file, QJsonDocument(m_calls).toJson(QJsonDocument::Indented));
}

void PushClient::setup(const QString &appId, NotificationHandler opened, InAppClickHandler clicked)
{
    m_opened = std::move(opened);
    m_clicked = std::move(clicked);
    record({{"call", "setup"}, {"appId", appId}});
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
    record({{"call", "permissionPrompt"}});
    // No system prompt on the desktop: the permission counts as given.
    if (answer)
        answer(true);
}

void PushClient::deliverNotification(const QVariantMap &additionalData, const QString &body, const QString &buttonId)
{
    if (m_opened)
        m_opened(additionalData, body, buttonId);
    else
        qCWarning(lcPush) << "notification opened before the push client was set up";
}

void PushClient::deliverInAppClick(const QString &clickName)
{
    if (m_clicked)
        m_clicked(clickName);
    else
        qCWarning(lcPush) << "in-app click before the push client was set up";
}
