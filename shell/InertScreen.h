#pragma once
// Keeps the rest of a screen inert while a prompt is up: the prompt's sibling
// items are disabled, so they take no touch, the back key passes them by and a
// screen reader reports them unavailable. What the screen's own code does to
// their enabled state meanwhile is remembered and put back when the prompt goes.
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

class InertScreen {
public:
    InertScreen() = default;
    ~InertScreen() { release(); }
    InertScreen(const InertScreen &) = delete;
    InertScreen &operator=(const InertScreen &) = delete;

    // Disables every sibling of `prompt` (the other children of its parent item).
    void hold(QQuickItem *prompt);
    // Gives each sibling back the enabled state it would have now.
    void release();
    bool holding() const { return !m_held.isEmpty(); }

private:
    struct Held {
        QPointer<QQuickItem> item;
        bool wanted = true;
        QMetaObject::Connection watch;
    };
    QList<Held *> m_held;
    bool m_writing = false;
};
