#pragma once
// Routines are C++20 coroutines (QCoro tasks). They wait a time, a frame or a
// request on the platform clock. Every wait names the object that owns the
// routine: when that object has been removed by the time the wait ends, the
// routine does not resume into it; RoutineStopped unwinds it instead, and a
// routine that awaited it stops the same way.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <coroutine>
#include <exception>

class Clock;

namespace routine {

using Task = QCoro::Task<void>;

struct RoutineStopped : std::exception {
    const char *what() const noexcept override { return "routine stopped: its owner was removed"; }
};

// True while `owner` exists and has not been removed from its screen.
bool ownerAlive(const QPointer<QObject> &owner);

class WaitAwaiter {
public:
    WaitAwaiter(Clock &clock, QObject *owner, double seconds, bool frame)
        : m_clock(clock), m_owner(owner), m_seconds(seconds), m_frame(frame) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const
    {
        if (!ownerAlive(m_owner))
            throw RoutineStopped();
    }

private:
    Clock &m_clock;
    QPointer<QObject> m_owner;
    double m_seconds;
    bool m_frame;
};

// co_await routine::wait(this, 0.5);
WaitAwaiter wait(QObject *owner, double seconds);
// co_await routine::nextFrame(this);
WaitAwaiter nextFrame(QObject *owner);

// Starts a routine without waiting for it. A routine that stops because its
// owner went away ends quietly; any other escaping exception is logged.
void launch(Task &&task);

}  // namespace routine
