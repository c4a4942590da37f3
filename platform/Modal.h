#pragma once
// Keeps what lies beneath an item inert while `Modal.active` is set on it (a
// prompt over its screen, the waiting overlay over every screen): each item
// painted before it, its earlier siblings and those of every item it lies in
// up to the window, is disabled, so it takes no touch, the back key passes it
// by and a screen reader reports it unavailable. An item the game enables
// meanwhile stays inert and takes input once the cover lets go; Qt reports no
// change when an item already held disabled is disabled again, so such an
// item is given back enabled.
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class Modal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Modal is an attached property")
    QML_ATTACHED(Modal)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit Modal(QObject *parent = nullptr);
    ~Modal() override;
    static Modal *qmlAttachedProperties(QObject *object) { return new Modal(object); }

    bool active() const { return m_active; }
    void setActive(bool on);
    // Whether it holds anything inert now.
    bool holding() const { return !m_held.isEmpty(); }

signals:
    void activeChanged();

private:
    struct Held {
        QPointer<QQuickItem> item;
        bool wanted = true;    // the enabled state the game asked for
        bool written = false;  // disabled here (and so given back at the end)
        QMetaObject::Connection watch;
    };
    void hold();
    void release();
    void holdItem(QQuickItem *item);
    void disable(Held *held);

    QPointer<QQuickItem> m_item;
    bool m_active = false;
    bool m_writing = false;
    QList<Held *> m_held;
};
