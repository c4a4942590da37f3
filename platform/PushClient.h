#pragma once
// The app's push service client. There is no push service here: the client
// records every call it is given (set-up, tags, triggers, deleted tags,
// permission prompts), in order, in <data-dir>/push-client.json, and can be
// handed an opened notification or an in-app click (from the command line)
// to pass to the handlers the app set up.
#include <QJsonArray>
#include <QString>
#include <QVariantMap>
#include <functional>

class PushClient {
public:
    explicit PushClient(QString recordFile);

    using NotificationHandler = std::function<void(const QVariantMap &additionalData, const QString &body, const QString &buttonId)>;
    using InAppClickHandler = std::function<void(const QString &clickName)>;
    using PromptHandler = std::function<void(bool accepted)>;

    void setup(const QString &appId, NotificationHandler opened, InAppClickHandler clicked);
    void sendTag(const QString &key, const QString &value);
    void deleteTag(const QString &key);
    void addTrigger(const QString &key, const QString &value);
    void promptForPermission(PromptHandler answer);

    // Manual checks and tests: an opened notification or an in-app click.
    void deliverNotification(const QVariantMap &additionalData, const QString &body = {}, const QString &buttonId = {});
    void deliverInAppClick(const QString &clickName);

    QJsonArray calls() const { return m_calls; }
    QString recordFile() const { return m_file; }

private:
    void record(QJsonObject call);
    QString m_file;
    QJsonArray m_calls;
    NotificationHandler m_opened;
    InAppClickHandler m_clicked;
};
