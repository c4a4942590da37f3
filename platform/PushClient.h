#pragma once
// The app's push service client. There is no push service here: the client
// records every call it is given (each set-up step, tags, triggers, deleted
// tags, permission prompts), in order, in <data-dir>/push-client.json, and can
// be handed an opened notification or an in-app click (from the command line)
// to pass to the handlers the app set up. Like a real client, it keeps what it
// is handed before its set-up has ended and delivers it at the end of set-up.
//
// The record holds one JSON object per line, appended and flushed call by
// call, so a call costs the same at the ten-thousandth as at the first. Calls
// of earlier runs stay in it.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class PushClient {
public:
    explicit PushClient(QString recordFile);

    // The notification's additional data is absent (nullopt) or a map.
    using NotificationHandler = std::function<void(const std::optional<QVariantMap> &additionalData,
                                                   const QString &body, const QString &buttonId)>;
    using InAppClickHandler = std::function<void(const QString &clickName)>;
    using PromptHandler = std::function<void(bool accepted)>;

    // How a notification that arrives while the app is in front is shown.
    enum class InFocusDisplay { None, InAppAlert, Notification };

    // The set-up, call by call: begin, then settings and handlers, then end.
    void beginSetup(const QString &appId, const QString &senderNumber = {});
    void settings(bool autoPrompt, bool inAppLaunchUrl);
    void handleNotificationOpened(NotificationHandler opened);
    void handleInAppMessageClicked(InAppClickHandler clicked);
    void endSetup();
    bool isRunning() const { return m_running; }

    void setLocationShared(bool shared);
    void setInFocusDisplaying(InFocusDisplay display);

    void sendTag(const QString &key, const QString &value);
    void deleteTag(const QString &key);
    void addTrigger(const QString &key, const QString &value);

    // The system's permission prompt. There is none on the desktop: the call is
    // recorded and answered at once with permissionAnswer().
    void promptForPermission(PromptHandler answer);
    void setPermissionAnswer(bool accepted) { m_permissionAnswer = accepted; }
    bool permissionAnswer() const { return m_permissionAnswer; }

    // Manual checks and tests: an opened notification or an in-app click,
    // handed to the handlers now or, before the end of set-up, at its end.
    void deliverNotification(const std::optional<QVariantMap> &additionalData, const QString &body = {},
                             const QString &buttonId = {});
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
    bool m_running = false;
    bool m_permissionAnswer = true;
    QList<std::function<void()>> m_pending;
};
