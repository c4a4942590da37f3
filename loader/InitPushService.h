#pragma once
// The push set-up component, held by the first screen and kept across every
// screen change for the whole run. The registered instance sets the push
// client up once, turns opened notifications and clicked in-app messages into
// actions of the app (rating page, support page, the category screen) and asks
// for the notification permission when the daily warning wants it.
#include "JsonMapper.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <optional>

class InitPushService : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit InitPushService(QQuickItem *parent = nullptr);
    ~InitPushService() override;

    // A push action as JSON text: {"id": ..., "action": ...}.
    struct ResultAction {
        QString id;
        QString action;

        static constexpr auto jsonFields()
        {
            using JsonMapper::field;
            return std::tuple{field("id", &ResultAction::id), field("action", &ResultAction::action)};
        }
    };

    // The one live instance; null until the first instance registers.
    static inline QPointer<InitPushService> instance;

    void MakeSingleton();
    void HandleNotificationOpened(const std::optional<QVariantMap> &additionalData, const QString &body,
                                  const QString &buttonId);
    void HandleInAppMessageClicked(const QString &action);
    // The system's notification permission prompt; the answer goes to
    // promptForPushNotificationsReponse.
    Q_INVOKABLE void ShowNotifiactionPrompt();
    void promptForPushNotificationsReponse(bool accepted);

    // The screen a "Level" action waits to open while the loader still loads
    // ("" when none waits).
    QString waitingScreen() const { return m_waitingScreen; }

protected:
    void created() override;
    void firstRun() override;

private:
    enum class Source { Notification, InAppMessage };
    void ActOn(const QString &action, Source source);
    void OpenScreen(const QString &name);
    static std::optional<ResultAction> ReadAction(const QString &text);

    QString m_waitingScreen;
};
