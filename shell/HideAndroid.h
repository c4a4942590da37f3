#pragma once
// Hides the object that carries it when its screen first runs: a layout
// object that waits hidden until something shows it (see ActivatorScript).
#include "ScreenComponent.h"

#include <QtQml/qqmlregistration.h>

class HideAndroid : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HideAndroid(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

protected:
    void firstRun() override
    {
        if (auto *carrier = parentItem())
            carrier->setVisible(false);
    }
};
