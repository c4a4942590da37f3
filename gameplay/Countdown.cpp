#include "Countdown.h"
#include "Platform.h"
#include "SpecialText.h"

#include <cmath>

namespace {
// Clock times are sums of frame lengths: a hair's difference is no second.
constexpr double Slack = 1e-6;
}  // namespace

Countdown::Countdown(QObject *parent) : QObject(parent) {}

Countdown::~Countdown()
{
    // The pending callbacks capture this object, so they must not outlive it.
    cancelTimers();
}

QString Countdown::FormatTime(int seconds)
{
    seconds = std::max(0, seconds);
    // 75 gives "1:15" and 5 gives "0:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void Countdown::reset(int seconds)
{
    cancelTimers();
    m_full = std::max(0, seconds);
    m_left = m_full;
    m_shownSeconds = m_full;
    if (m_pulse != 1.0) {
        m_pulse = 1.0;
        emit pulseChanged();
    }
    m_state = seconds > 0 ? State::Ready : State::Off;
    emit changed();
}

void Countdown::toggle()
{
    if (m_state == State::Running) {
        pause();
        return;
    }
    if (m_state == State::Over)
        reset(m_full);
    start();
}

void Countdown::start()
{
    if (m_state != State::Ready && m_state != State::Paused)
        return;
    // m_left holds the full time when ready and the rest when paused: 12.4 left at clock time 100
    // ends at 112.4.
    m_endsAt = Platform::current().clock().now() + m_left;
    setState(State::Running);
    scheduleTick();
}

void Countdown::pause()
{
    if (m_state != State::Running)
        return;
    // Kept as a fraction, so pausing and resuming neither gains nor loses part of a second.
    m_left = left();
    cancelTimers();
    setState(State::Paused);
}

void Countdown::stop()
{
    cancelTimers();
    if (m_pulse != 1.0) {
        m_pulse = 1.0;
        emit pulseChanged();
    }
    // start() refuses Off, so only reset() makes the countdown usable again.
    setState(State::Off);
}

double Countdown::left() const
{
    // Meaningful only while running, since m_endsAt dates from the last start.
    return std::max(0.0, m_endsAt - Platform::current().clock().now());
}

void Countdown::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit changed();
}

// The next call comes when the shown whole second changes, so a running
// countdown wakes the clock once a second and never in between.
void Countdown::scheduleTick()
{
    const double rest = left();
    // With 12.4 left, 13 is shown and the next call comes after 0.4; with 12.0 left it comes after
    // 1.0. Slack keeps 12.0000001 from counting as 13 and causing a needless extra call.
    const double untilNext = rest - std::ceil(rest - Slack) + 1.0;
    m_tick = Platform::current().clock().callAfter(std::min(rest, untilNext), [this] { tick(); }, this);
}

void Countdown::tick()
{
    // This call has fired, so its id must not be cancelled later.
    m_tick = 0;
    if (m_state != State::Running)
        return;
    const double rest = left();
    if (rest <= Slack) {
        finish();
        return;
    }
    // Taken from the clock, so a late tick skips seconds instead of lagging.
    const int shown = int(std::ceil(rest - Slack));
    if (shown != m_shownSeconds) {
        m_shownSeconds = shown;
        emit changed();
    }
    scheduleTick();
}

void Countdown::finish()
{
    m_left = 0.0;
    // Zeroed before setState(), whose signal makes bindings read it.
    m_shownSeconds = 0;
    setState(State::Over);
    // A few beats of the time's-up sign, then it rests at its own size.
    auto &tweens = Platform::current().tweens();
    m_pulseTween = tweens.number(
        this, 0.0, PulseCount, PulseCount * PulseSeconds,
        [this](double beats) {
            // Each beat rises from 1 to PulsePeak at its middle and falls back to 1.
            m_pulse = 1.0 + (PulsePeak - 1.0) * std::sin(M_PI * (beats - std::floor(beats)));
            emit pulseChanged();
        },
        [this] {
            m_pulseTween = 0;
            m_pulse = 1.0;
            emit pulseChanged();
        });
    // Emitted last, so a listener that calls stop() or reset() finds the pulse's id stored and can
    // cancel it.
    emit finished();
}

void Countdown::cancelTimers()
{
    // At shutdown the platform may be gone first, leaving nothing to cancel.
    if (!Platform::exists())
        return;
    if (m_tick)
        Platform::current().clock().cancel(m_tick);
    if (m_pulseTween)
        Platform::current().tweens().cancel(m_pulseTween);
    m_tick = 0;
    m_pulseTween = 0;
}

QString Countdown::text() const
{
    if (m_state == State::Over)
        return Special::GetLocText(QStringLiteral("Gameplay/countdown over"));
    return FormatTime(m_shownSeconds);
}

QString Countdown::spokenText() const
{
    if (m_state == State::Over)
        return text();
    return Special::GetLocText(QStringLiteral("Gameplay/countdown left"), m_shownSeconds);
}

QString Countdown::actionLabel() const
{
    switch (m_state) {
    case State::Running:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown pause"));
    case State::Paused:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown resume"));
    case State::Over:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown again"));
    default:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown start"));
    }
}

QString Countdown::actionName() const
{
    switch (m_state) {
    case State::Running:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown pause name"));
    case State::Paused:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown resume name"));
    case State::Over:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown again name"));
    default:
        return Special::GetLocText(QStringLiteral("Gameplay/countdown start name"));
    }
}
