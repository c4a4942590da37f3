#pragma once
// The waiting overlay: a shade with a cancel button laid over every screen
// while a server request runs. One overlay serves the whole run: it is kept
// across screen changes, and a second one removes itself when it is created.
// Its layout (WaitingOverlay.qml) shows it while `shown`, keeps the screens
// beneath inert meanwhile and calls Cancel from its cancel button, which the
// back key presses.
#include "ScreenComponent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Waiting : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit Waiting(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    // The one registered overlay; absent until the first one is created.
    static inline QPointer<Waiting> instance;
    // What the cancel button calls; cleared whenever the overlay is hidden.
    std::function<void(bool)> action;

    // Makes `action2` the overlay's action (replacing any it held) and shows
    // the overlay. Without a registered overlay one is created first.
    static void ShowWaiting(std::function<void(bool)> action2);
    // Hides the registered overlay and clears its action, whoever showed it.
    static void HideWaiting();
    // The cancel button: calls the action with true, then hides the overlay.
    Q_INVOKABLE void Cancel();

    // The registered overlay, made from the shell's layout in the layer kept
    // across screens when there is none yet; null without a window.
    static Waiting *ensure();

    bool shown() const { return m_shown; }

signals:
    void shownChanged();

protected:
    void created() override;

private:
    void setShown(bool on);
    void hide();

    bool m_shown = false;
};
