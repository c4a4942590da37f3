#include "PanelState.h"
#include "Platform.h"

#include <QPointer>

PanelState::PanelState(Start start, QObject *parent) : QObject(parent)
{
    if (start == Start::Hidden) {
        m_opacity = 0.0;
        m_interactive = false;
        m_catchesTouches = false;
    }
}

PanelState::~PanelState()
{
    // The tweens hold the target weakly; nothing runs on after this.
    if (Platform::exists())
        Platform::current().tweens().cancelOpacity(this);
}

void PanelState::setOpacity(double opacity)
{
    if (qFuzzyCompare(opacity + 1.0, m_opacity + 1.0))
        return;
    m_opacity = opacity;
    emit opacityChanged();
}

void PanelState::setFlags(bool interactive, bool catchesTouches)
{
    if (interactive == m_interactive && catchesTouches == m_catchesTouches)
        return;
    m_interactive = interactive;
    m_catchesTouches = catchesTouches;
    emit flagsChanged();
}

void PanelState::stopFade()
{
    const bool wasFadingIn = fadingIn();
    if (Platform::exists())
        Platform::current().tweens().cancelOpacity(this);
    m_fadeIn = 0;
    if (wasFadingIn)
        emit fadingInChanged();
}

void PanelState::hideAtOnce()
{
    stopFade();
    setOpacity(0.0);
    setFlags(false, false);
}

void PanelState::showAtOnce()
{
    stopFade();
    setOpacity(1.0);
    setFlags(true, true);
}

void PanelState::startFadeIn(double seconds)
{
    stopFade();
    QPointer<PanelState> self(this);
    m_fadeIn = Platform::current().tweens().opacity(this, 1.0, seconds, [self] {
        if (!self)
            return;
        self->m_fadeIn = 0;
        emit self->fadingInChanged();
        self->setFlags(true, true);
    });
    emit fadingInChanged();
}

void PanelState::fadeIn(double seconds)
{
    startFadeIn(seconds);
}

void PanelState::openInteractive(double seconds)
{
    setFlags(true, m_catchesTouches);
    startFadeIn(seconds);
}

void PanelState::fadeOut(double seconds)
{
    stopFade();
    QPointer<PanelState> self(this);
    Platform::current().tweens().opacity(this, 0.0, seconds, [self] {
        if (self)
            self->setFlags(false, false);
    });
}

void PanelState::fadeOutInert(double seconds)
{
    stopFade();
    setFlags(false, false);
    Platform::current().tweens().opacity(this, 0.0, seconds);
}
