/*
 * One overlay, registered in `instance`, serves all screens; ShowWaiting() builds it on first need
 * and stores the cancel action. Cancel() calls that action with true, while HideWaiting() drops it
 * uncalled. show() and hide() switch the screen host's enabled state together with the visibility.
 */
#include "Waiting.h"
#include "Logging.h"
#include "Platform.h"
#include "Ui.h"

#include <QQmlComponent>

Waiting::Waiting(QQuickItem *parent) : ScreenComponent(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &Waiting::shownChanged);
}

Waiting::~Waiting()
{
    // Only an overlay that is covering re-enables the host, and only while the platform still
    // exists.
    if (m_covering && Platform::exists())
        coverScreens(false);
}

void Waiting::created()
{
    auto &screens = Platform::current().screens();
    screens.keepAcrossScreens(this);
    if (instance && instance != this && instance->isLive()) {
        // The overlay that came first stays registered.
        removeOwnObject();
        return;
    }
    instance = this;
    ui::onClick(ui::findChildItem(this, QStringLiteral("CancelButton")), [this] { Cancel(); });
    hide();
}

Waiting *Waiting::ensure()
{
    if (instance && instance->isLive())
        return instance;
    auto &screens = Platform::current().screens();
    if (!screens.engine() || !screens.persistentLayer()) {
        qCWarning(lcScreens) << "no window to show the waiting overlay in";
        return nullptr;
    }
    QQmlComponent layout(screens.engine(), QUrl(QStringLiteral("qrc:/qt/qml/Velmo/Shell/WaitingOverlay.qml")));
    if (!ui::instantiate(&layout, screens.persistentLayer()))
        return nullptr;
    // created() has registered the new overlay by now, so the result is read from `instance`.
    return instance && instance->isLive() ? instance.data() : nullptr;
}

void Waiting::ShowWaiting(std::function<void(bool)> action2)
{
    Waiting *overlay = ensure();
    if (!overlay)
        return;
    // Set after ensure(), because a new overlay's created() ends in hide(), which clears the
    // action. A call while the overlay is up replaces the earlier action without calling it.
    overlay->action = std::move(action2);
    overlay->show();
}

void Waiting::HideWaiting()
{
    if (instance && instance->isLive())
        instance->hide();
}

void Waiting::Cancel()
{
    // Taken first: the action may show the overlay again with a new one.
    auto cancelled = std::move(action);
    action = nullptr;
    // Hidden before the call, or it would close an overlay the action has just shown.
    hide();
    if (cancelled)
        cancelled(true);
}

void Waiting::show()
{
    setVisible(true);
    coverScreens(true);
}

void Waiting::hide()
{
    action = nullptr;
    setVisible(false);
    coverScreens(false);
}

void Waiting::coverScreens(bool cover)
{
    // The hide() in created() ends here, so an overlay that was never shown leaves the host's
    // state alone.
    if (cover == m_covering)
        return;
    m_covering = cover;
    if (QQuickItem *host = Platform::current().screens().host())
        host->setEnabled(!cover);
}
