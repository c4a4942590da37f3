#pragma once
// Marks a control that the back key (Escape on the desktop, the back button on
// Android) presses: `BackKey.enabled: true` on a screen's back button and on
// the close button of each panel. The key presses the topmost marked control
// that can take a tap at that moment, so it closes the top panel first and
// otherwise goes to the previous screen, as the screen's own button would.
// Nothing beneath a cover (a shown item that takes every tap over the whole
// window: a panel, a prompt, the player canvas over the game) counts: the key
// closes the topmost cover first, through the control that cover marks, and
// does nothing while a cover fades in or marks none.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class BackKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BackKey is an attached property")
    QML_ATTACHED(BackKey)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit BackKey(QObject *parent = nullptr) : QObject(parent) {}
    static BackKey *qmlAttachedProperties(QObject *object) { return new BackKey(object); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on)
    {
        if (on == m_enabled)
            return;
        m_enabled = on;
        emit enabledChanged();
    }

    // The topmost control under `root` (in paint order) marked for the back
    // key that can take a tap now; nullptr when there is none.
    static QQuickItem *topmostControl(QQuickItem *root);
    // Presses it as a tap would (its clicked() signal). False when there is
    // none, unless a panel is fading in: the key is taken then, for nothing.
    static bool press(QQuickItem *root);

signals:
    void enabledChanged();

private:
    bool m_enabled = false;
};
