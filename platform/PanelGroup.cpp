#include "PanelGroup.h"
#include "Platform.h"

PanelGroup::PanelGroup(QQuickItem *parent) : QQuickItem(parent)
{
    setCatchesTouches(true);
}

void PanelGroup::setInteractive(bool on)
{
    if (m_interactive == on)
        return;
    m_interactive = on;
    setEnabled(on);
    emit interactiveChanged();
}

void PanelGroup::setCatchesTouches(bool on)
{
    m_catchesTouches = on;
    setAcceptedMouseButtons(on ? Qt::AllButtons : Qt::NoButton);
    setAcceptTouchEvents(on);
    emit catchesTouchesChanged();
}

void PanelGroup::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(m_catchesTouches && m_interactive);
}

void PanelGroup::touchEvent(QTouchEvent *event)
{
    event->setAccepted(m_catchesTouches && m_interactive);
}

void PanelGroup::hideAtOnce()
{
    Platform::current().tweens().cancelOpacity(this);
    setOpacity(0.0);
    setInteractive(false);
    setCatchesTouches(false);
}

void PanelGroup::showAtOnce()
{
    Platform::current().tweens().cancelOpacity(this);
    setOpacity(1.0);
    setInteractive(true);
    setCatchesTouches(true);
}

void PanelGroup::fadeIn(double seconds)
{
    QPointer<PanelGroup> self(this);
    Platform::current().tweens().opacity(this, 1.0, seconds, [self] {
        if (!self)
            return;
        self->setInteractive(true);
        self->setCatchesTouches(true);
    });
}

void PanelGroup::fadeOut(double seconds)
{
    QPointer<PanelGroup> self(this);
    Platform::current().tweens().opacity(this, 0.0, seconds, [self] {
        if (!self)
            return;
        self->setInteractive(false);
        self->setCatchesTouches(false);
    });
}

void PanelGroup::openInteractive(double seconds)
{
    setInteractive(true);
    QPointer<PanelGroup> self(this);
    Platform::current().tweens().opacity(this, 1.0, seconds, [self] {
        if (self)
            self->setCatchesTouches(true);
    });
}
