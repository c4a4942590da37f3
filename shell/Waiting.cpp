#include "Waiting.h"
#include "Logging.h"
#include "Platform.h"

void Waiting::created()
{
    Platform::current().screens().keepAcrossScreens(this);
    if (instance && instance != this && instance->isLive()) {
        // The overlay that came first stays registered.
        removeOwnObject();
        return;
    }
    instance = this;
    hide();
}

Waiting *Waiting::ensure()
{
    if (instance && instance->isLive())
        return instance;
    if (!Platform::current().screens().makeKept(QUrl(QStringLiteral("qrc:/qt/qml/Velmo/Shell/WaitingOverlay.qml"))))
        return nullptr;
    return instance && instance->isLive() ? instance.data() : nullptr;
}

void Waiting::ShowWaiting(std::function<void(bool)> action2)
{
    Waiting *overlay = ensure();
    if (!overlay)
        return;
    overlay->action = std::move(action2);
    overlay->setShown(true);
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

void Waiting::hide()
{
    action = nullptr;
    setShown(false);
}

void Waiting::setShown(bool on)
{
    if (on == m_shown)
        return;
    m_shown = on;
    emit shownChanged();
}
