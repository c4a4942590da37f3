/*
 * Sets up the push client and turns opened notifications and clicked in-app messages into game
 * actions. created() settles which live object becomes `instance`, and firstRun() does the setup
 * for that one only. Both handlers take an action either as a plain word or, when it contains a
 * brace, as JSON that ReadAction() reads and ActOn() carries out. A screen requested while the
 * loader is current waits in m_waitingScreen until another screen has opened.
 */
#include "InitPushService.h"
#include "GameData.h"
#include "Logging.h"
#include "Platform.h"
#include "SpecialText.h"

namespace {
// Every object of the component that exists, live or already removed.
QList<QPointer<InitPushService>> &allObjects()
{
    // A static inside the function is built on first use, so the list exists before the first
    // constructor appends to it.
    static QList<QPointer<InitPushService>> objects;
    return objects;
}

const QString kLoader = QStringLiteral("Loader");
}  // namespace

InitPushService::InitPushService(QQuickItem *parent) : ScreenComponent(parent)
{
    allObjects().append(this);
}

InitPushService::~InitPushService()
{
    // The QPointer to this object is cleared only later, in QObject's destructor, so the entry can
    // still be found by address. The next line drops entries whose object is already gone.
    allObjects().removeAll(this);
    allObjects().removeAll(nullptr);
}

void InitPushService::created()
{
    Platform::current().screens().keepAcrossScreens(this);
    int live = 0;
    for (const auto &o : std::as_const(allObjects()))
        if (o && o->isLive())
            ++live;
    // The list holds this object too, which is why the limit is two and not one.
    if (live < 2)
        MakeSingleton();
    else
        removeOwnObject();
}

void InitPushService::MakeSingleton()
{
    // A live holder keeps its place and the newcomer goes; a holder that is no longer live is
    // replaced.
    if (instance && instance->isLive()) {
        removeOwnObject();
        return;
    }
    instance = this;
}

void InitPushService::firstRun()
{
    // A surplus object must not register handlers, or it would take part in the push setup as
    // well.
    if (instance != this)
        return;
    auto &p = Platform::current();
    auto &push = p.push();
    const QString appId = p.settings().pushAppId();
    if (appId.isEmpty())
        qCWarning(lcPush) << "the settings give no push app id (push/appId)";
    // The push client keeps the handlers and may call them after this object is gone; the guarded
    // pointer then makes them do nothing.
    QPointer<InitPushService> self(this);
    // The order the push client expects: begin, settings, both handlers, end.
    push.beginSetup(appId);
    push.settings(/*autoPrompt=*/false, /*inAppLaunchUrl=*/true);
    push.handleNotificationOpened([self](const std::optional<QVariantMap> &data, const QString &body, const QString &button) {
        if (self)
            self->HandleNotificationOpened(data, body, button);
    });
    push.handleInAppMessageClicked([self](const QString &name) {
        if (self)
            self->HandleInAppMessageClicked(name);
    });
    push.endSetup();
    push.setLocationShared(false);
    push.setInFocusDisplaying(PushClient::InFocusDisplay::Notification);

    // A "Level" action that came while the loader was loading opens its screen
    // once the loader has opened the next one.
    connect(&p.screens(), &ScreenLoader::screenOpened, this, [this](const QString &name) {
        if (m_waitingScreen.isEmpty() || name == kLoader)
            return;
        // Emptied before opening, so the screenOpened signal of this very screen finds nothing
        // waiting and does not open it again.
        const QString screen = std::exchange(m_waitingScreen, QString());
        qCInfo(lcPush) << "the loader is done; opening" << screen;
        Platform::current().screens().open(screen);
    });
}

// Gives nullopt when the text does not map, so a half-filled result never reaches ActOn().
std::optional<InitPushService::ResultAction> InitPushService::ReadAction(const QString &text)
{
    ResultAction result;
    QString why;
    if (!JsonMapper::fromText(text, result, &why)) {
        qCWarning(lcPush) << "push action does not read as JSON:" << text << why;
        return std::nullopt;
    }
    return result;
}

void InitPushService::HandleNotificationOpened(const std::optional<QVariantMap> &additionalData, const QString &body,
                                               const QString &buttonId)
{
    qCInfo(lcPush) << "notification opened; body" << body << "button" << buttonId;
    if (!additionalData || !additionalData->contains(QStringLiteral("action"))) {
        qCInfo(lcPush) << "the notification carries no action";
        return;
    }
    const QVariant value = additionalData->value(QStringLiteral("action"));
    // An action delivered as a nested map or a number stops here; JSON actions have to come as
    // text.
    if (value.typeId() != QMetaType::QString) {
        qCWarning(lcPush) << "the notification's action is no text:" << value;
        return;
    }
    const QString text = value.toString();
    // A brace anywhere marks the text as JSON; otherwise the whole text is compared as one word.
    if (text.contains(u'{')) {
        const auto result = ReadAction(text);
        if (!result)
            return;
        // Set before the action runs, and only for notifications; in-app messages leave the stored
        // id alone.
        GameData::setNotificationId(result->id);
        ActOn(result->action, Source::Notification);
    } else if (text == QLatin1String("contactus")) {
        qCInfo(lcPush) << "push action contactus";
        SpecialHelper::ContactUs::ContactDev();
    } else {
        qCInfo(lcPush) << "push action" << text << "does nothing as plain text";
    }
}

void InitPushService::HandleInAppMessageClicked(const QString &action)
{
    qCInfo(lcPush) << "in-app message clicked:" << action;
    if (action.isEmpty())
        return;
    if (action.contains(u'{')) {
        if (const auto result = ReadAction(action))
            ActOn(result->action, Source::InAppMessage);
    } else if (action == QLatin1String("contactus")) {
        SpecialHelper::ContactUs::ContactDev();
    }
}

// The source matters only for "Level", which opens the selection screen from a notification and
// does nothing from an in-app message. Unknown actions are just logged.
void InitPushService::ActOn(const QString &action, Source source)
{
    qCInfo(lcPush) << "push action" << action;
    if (action == QLatin1String("rateapp"))
        Special::RateUs();
    else if (action == QLatin1String("contactus"))
        Special::ContactUs();
    else if (action == QLatin1String("Level") && source == Source::Notification)
        OpenScreen(QStringLiteral("LevelSelection"));
}

void InitPushService::OpenScreen(const QString &name)
{
    auto &screens = Platform::current().screens();
    // Leaving the loader before it is done would leave the game without its
    // content: the screen waits for the loader's own next screen.
    if (screens.currentName() == kLoader) {
        qCInfo(lcPush) << name << "opens once the loader is done";
        // There is one slot, so a later request made during loading replaces the earlier one.
        m_waitingScreen = name;
        return;
    }
    screens.open(name);
}

void InitPushService::ShowNotifiactionPrompt()
{
    // The answer may come after this object is gone, hence the guarded pointer.
    QPointer<InitPushService> self(this);
    Platform::current().push().promptForPermission([self](bool accepted) {
        if (self)
            self->promptForPushNotificationsReponse(accepted);
    });
}

void InitPushService::promptForPushNotificationsReponse(bool accepted)
{
    qCInfo(lcPush) << "notification permission" << (accepted ? "given" : "refused");
}
