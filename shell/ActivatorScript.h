#pragma once
// Shows the objects of `obj`, in list order, 0.2 s after its screen first
// runs: what the screen fills in at its start appears once it is filled.
#include "Routine.h"
#include "ScreenComponent.h"

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ActivatorScript : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> obj READ objList NOTIFY referencesChanged)
public:
    explicit ActivatorScript(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    static constexpr double Delay = 0.2;
    QList<QQuickItem *> obj;

    Q_INVOKABLE void WakeUp();

signals:
    void referencesChanged();

protected:
    void firstRun() override;

private:
    QQmlListProperty<QQuickItem> objList() { return {this, &obj}; }
    routine::Task wakeUpLater();
};
