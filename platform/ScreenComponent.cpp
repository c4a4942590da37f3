#include "ScreenComponent.h"
#include "Clock.h"
#include "Platform.h"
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
    if (!Platform::exists())
        return;
    // Whoever made this component may start it first (the screen loader, a
    // copied template); otherwise it starts itself.
    QPointer<ScreenComponent> self(this);
    auto &clock = Platform::current().clock();
    clock.callNextFrame([self, &clock] {
        if (!self || self->m_created)
            return;
        self->runCreated();
        clock.callNextFrame([self] {
            if (self)
                self->runFirstRun();
        }, self);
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
    QList<QPointer<ScreenComponent>> components;
    collect(root, components);
    for (auto &c : components)
        if (c)
            c->runCreated();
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
