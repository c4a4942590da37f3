#include "Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <cmath>

namespace {
// Due times within this margin of a frame count as reached, so 30 frames of
// 1/60 s satisfy a 0.5 s wait despite floating-point sums.
constexpr double Epsilon = 1e-7;
}

Clock::Clock(Mode mode, QObject *parent) : QObject(parent), m_mode(mode)
{
    m_elapsed.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Clock::onRealTick);
}

double Clock::now() const
{
    return m_mode == Mode::Virtual ? m_virtualNow : m_elapsed.nsecsElapsed() / 1e9;
}

quint64 Clock::callAfter(double seconds, Callback fn, QObject *owner)
{
    const quint64 id = m_nextId++;
    m_timed.emplace(std::make_pair(now() + std::max(0.0, seconds), id), Timed{id, std::move(fn), owner, owner != nullptr});
    reschedule();
    return id;
}

quint64 Clock::callNextFrame(Callback fn, QObject *owner)
{
    const quint64 id = m_nextId++;
    m_frameOnce.push_back(Timed{id, std::move(fn), owner, owner != nullptr});
    reschedule();
    return id;
}

quint64 Clock::everyFrame(std::function<void(double)> fn, QObject *owner)
{
    const quint64 id = m_nextId++;
    m_frames.push_back(Frame{id, std::move(fn), owner, owner != nullptr});
    reschedule();
    return id;
}

void Clock::cancel(quint64 id)
{
    for (auto it = m_timed.begin(); it != m_timed.end(); ++it)
        if (it->second.id == id) {
            m_timed.erase(it);
            return;
        }
    std::erase_if(m_frameOnce, [id](const Timed &t) { return t.id == id; });
    // Frame subscribers may cancel themselves while frames run: blank them, the
    // frame loop drops blanks afterwards.
    for (auto &f : m_frames)
        if (f.id == id)
            f.fn = nullptr;
}

void Clock::runDue(double upTo)
{
    while (!m_timed.empty()) {
        auto it = m_timed.begin();
        if (it->first.first > upTo + Epsilon)
            break;
        Timed t = std::move(it->second);
        m_timed.erase(it);
        if (t.hasOwner && !t.owner)
            continue;
        if (t.fn)
            t.fn();
    }
}

std::vector<Clock::Timed> Clock::takeFrameOnce()
{
    // Taken before the frame's due calls run: a wait for "the next frame"
    // asked during this frame ends at the following one.
    auto once = std::move(m_frameOnce);
    m_frameOnce.clear();
    return once;
}

void Clock::runFrame(double frameTime, std::vector<Timed> once)
{
    const double dt = frameTime - m_lastFrameTime;
    m_lastFrameTime = frameTime;
    ++m_frameIndex;

    for (auto &t : once)
        if ((!t.hasOwner || t.owner) && t.fn)
            t.fn();

    const size_t count = m_frames.size();  // subscribers added during this frame start next frame
    for (size_t i = 0; i < count && i < m_frames.size(); ++i) {
        auto &f = m_frames[i];
        if (f.hasOwner && !f.owner)
            f.fn = nullptr;
        if (f.fn) {
            auto fn = f.fn;  // the call may cancel or add subscribers
            fn(dt);
        }
    }
    std::erase_if(m_frames, [](const Frame &f) { return !f.fn; });
    emit frameTicked();
}

void Clock::stepFrame()
{
    Q_ASSERT(m_mode == Mode::Virtual);
    const double frameTime = double(m_frameIndex + 1) * FrameSeconds;
    m_virtualNow = std::max(m_virtualNow, frameTime);
    auto once = takeFrameOnce();
    runDue(m_virtualNow);
    runFrame(m_virtualNow, std::move(once));
    // Objects removed during the frame go now, as they would at the end of a real frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Clock::advance(double seconds)
{
    Q_ASSERT(m_mode == Mode::Virtual);
    const double target = m_virtualNow + seconds;
    while (double(m_frameIndex + 1) * FrameSeconds <= target + Epsilon)
        stepFrame();
    m_virtualNow = std::max(m_virtualNow, target);
    runDue(m_virtualNow);
}

void Clock::reschedule()
{
    if (m_mode == Mode::Virtual)
        return;
    int ms = -1;
    if (!m_frameOnce.empty() || !m_frames.empty())
        ms = 16;
    if (!m_timed.empty()) {
        const double due = m_timed.begin()->first.first;
        const int untilDue = int(std::ceil(std::max(0.0, due - now()) * 1000.0));
        ms = ms < 0 ? untilDue : std::min(ms, untilDue);
    }
    if (ms < 0) {
        m_timer.stop();  // nothing waits or animates: no wake-ups at all
        return;
    }
    if (!m_timer.isActive() || m_timer.remainingTime() > ms)
        m_timer.start(ms);
}

void Clock::onRealTick()
{
    const double t = now();
    const bool frameDue = (!m_frameOnce.empty() || !m_frames.empty())
        && (t - m_lastFrameTime >= FrameSeconds * 0.9 || m_frameIndex == 0);
    auto once = frameDue ? takeFrameOnce() : std::vector<Timed>{};
    runDue(t);
    if (frameDue)
        runFrame(t, std::move(once));
    reschedule();
}
