#pragma once
// The app's push service client. There is no push service here: the client
// records every call it is given (set-up, tags, triggers, deleted tags,
// permission prompts), in order, in <data-dir>/push-client.json, and can be
// handed an opened notification or an in-app click (from the command line)
// to pass to the handlers the app set up.
//
// The record holds one JSON object per line, appended and flushed call by
// call, so a call costs the same at the ten-thousandth as at the first. Calls
// of earlier runs stay in it.
#include <QJsonArray>
#include <QJsonObject>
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

    // Every recorded call, of this run and the earlier ones, read from the record.
    QJsonArray calls() const { return readRecord(m_file); }
    QString recordFile() const { return m_file; }
    // The calls in a record file; lines that do not read as a JSON object are skipped.
    static QJsonArray readRecord(const QString &recordFile, int *unreadableLines = nullptr);

private:
    void prepareRecord();
    void record(const QJsonObject &call);
    QString m_file;
    NotificationHandler m_opened;
    InAppClickHandler m_clicked;
};
