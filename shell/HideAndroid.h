#pragma once
// Hides the object that carries it when its screen first runs: a layout
// object that waits hidden until something shows it (see ActivatorScript).
// The carrier binds its visibility to `hidden`.
#include "ScreenComponent.h"

#include <QtQml/qqmlregistration.h>

class HideAndroid : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
public:
    explicit HideAndroid(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    bool hidden() const { return m_hidden; }

signals:
    void hiddenChanged();

protected:
    void firstRun() override
    {
        m_hidden = true;
        emit hiddenChanged();
    }

private:
    bool m_hidden = false;
};
