#include "ScreenComponent.h"
#include "Clock.h"
#include "Platform.h"
#include "Screen.h"
#include "Ui.h"

#include <QPointer>

bool ScreenComponent::isLive() const
{
    return !ui::isRemoved(this);
}

void ScreenComponent::runCreated()
{
    if (m_created || !isLive())
        return;
    m_created = true;
    created();
}

void ScreenComponent::runFirstRun()
{
    if (m_firstRan || !m_created || !isLive())
        return;
    m_firstRan = true;
    firstRun();
}

void ScreenComponent::componentComplete()
{
    QQuickItem::componentComplete();
    // Made by QML on a screen that already runs: it starts as a copied
    // template does. The screen loader starts the components it makes itself.
    Screen *screen = Screen::of(this);
    if (!screen || !screen->componentsStarted() || !Platform::exists())
        return;
    runCreated();
    QPointer<ScreenComponent> self(this);
    Platform::current().clock().callNextFrame([self] {
        if (self)
            self->runFirstRun();
    }, this);
}

void ScreenComponent::removeOwnObject()
{
    ui::removeObject(this);
}

namespace {
void collect(QQuickItem *item, QList<QPointer<ScreenComponent>> &out)
{
    if (auto *c = qobject_cast<ScreenComponent *>(item))
        out.push_back(c);
    for (auto *child : item->childItems())
        collect(child, out);
}
}  // namespace

void startComponents(QQuickItem *root, bool firstRunLater)
{
    if (!root)
        return;
    // Guarded pointers, because one component's handler may delete another.
    QList<QPointer<ScreenComponent>> components;
    collect(root, components);
    for (auto &c : components)
        if (c)
            c->runCreated();
    // The list is copied into the lambda, which may run after this function has returned.
    auto runAll = [components] {
        for (auto &c : components)
            if (c)
                c->runFirstRun();
    };
    if (firstRunLater)
        Platform::current().clock().callNextFrame(runAll);
    else
        runAll();
}
