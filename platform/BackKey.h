#pragma once
// Marks a control that the back key (Escape on the desktop, the back button on
// Android) presses: `BackKey.enabled: true` on a screen's back button and on
// the close button of each panel. The key presses the topmost marked control
// that can take a tap at that moment, so it closes the top panel first and
// otherwise goes to the previous screen, as the screen's own button would.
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
    // Presses it as a tap would (its clicked() signal); false when none.
    static bool press(QQuickItem *root);

signals:
    void enabledChanged();

private:
    bool m_enabled = false;
};
