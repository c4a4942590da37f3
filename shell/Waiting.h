#pragma once
// The waiting overlay: a shade with a cancel button laid over every screen
// while a server request runs. One overlay serves the whole run: it is kept
// across screen changes, and a second one removes itself when it is created.
// While it is up, the screens beneath are disabled, so neither a finger nor a
// screen reader reaches them; the back key presses its cancel button.
#include "ScreenComponent.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>

class Waiting : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit Waiting(QQuickItem *parent = nullptr);
    ~Waiting() override;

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
    void Cancel();

    // The registered overlay, created from the shell's layout into the layer
    // kept across screens when there is none yet; null without a window.
    static Waiting *ensure();

    bool shown() const { return isVisible(); }

signals:
    void shownChanged();

protected:
    void created() override;

private:
    void show();
    void hide();
    // The screens beneath are disabled while the overlay is up.
    void coverScreens(bool cover);
    bool m_covering = false;
};
