#include "Routine.h"
#include "Clock.h"
#include "Logging.h"
#include "Platform.h"
#include "Ui.h"

namespace routine {

bool ownerAlive(const QPointer<QObject> &owner)
{
    return owner && !ui::isRemoved(owner);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    // The handle is resumed even when the owner is gone, so that
    // await_resume can unwind the routine and free its frame.
    if (m_frame)
        m_clock.callNextFrame([handle] { handle.resume(); });
    else
        m_clock.callAfter(m_seconds, [handle] { handle.resume(); });
}

WaitAwaiter wait(QObject *owner, double seconds)
{
    return WaitAwaiter(Platform::current().clock(), owner, seconds, false);
}

WaitAwaiter nextFrame(QObject *owner)
{
    return WaitAwaiter(Platform::current().clock(), owner, 0.0, true);
}

namespace {
QCoro::Task<void> guard(Task task)
{
    try {
        co_await std::move(task);
    } catch (const RoutineStopped &) {
    } catch (const std::exception &e) {
        qCWarning(lcGame) << "routine ended with an error:" << e.what();
    }
}
}  // namespace

void launch(Task &&task)
{
    guard(std::move(task));
}

}  // namespace routine
