#pragma once
// Wakes up 0.2 s after its screen first runs: what the screen fills in at its
// start appears once it is filled. The objects it shows bind their
// visibility to `awake`.
#include "Routine.h"
#include "ScreenComponent.h"

#include <QtQml/qqmlregistration.h>

class ActivatorScript : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool awake READ awake NOTIFY awakeChanged)
public:
    explicit ActivatorScript(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    static constexpr double Delay = 0.2;

    bool awake() const { return m_awake; }
    // Shows what it wakes (sets `awake`).
    Q_INVOKABLE void WakeUp();

signals:
    void awakeChanged();

protected:
    void firstRun() override;

private:
    routine::Task wakeUpLater();
    bool m_awake = false;
};
