#pragma once
// Work that would hold the UI thread for long (reading a content document of
// megabytes) runs on a worker thread, awaited from a routine:
//
//   ContentRead read = co_await Platform::current().background().run(this, [bytes] { return parse(bytes); });
//
// The routine resumes on the UI thread once the work is done; when its owner
// was removed meanwhile it unwinds instead (RoutineStopped), as after a wait.
// The work gets what it needs by value and touches nothing of the UI; an
// exception it throws is thrown again in the routine.
#include "Routine.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class BackgroundWork : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject *parent = nullptr);
    // Waits for work still running; routines still awaiting it are not resumed.
    ~BackgroundWork() override;

    template <class T>
    class Call;

    template <class Fn>
    Call<std::invoke_result_t<Fn>> run(QObject *owner, Fn fn);

    // Pieces of work started and not yet handed back to their routine.
    int inFlight() const { return m_inFlight; }

private:
    // Runs `work` on the worker, then `done` on this object's (the UI) thread.
    void start(std::function<void()> work, std::function<void()> done);

    QThreadPool m_pool;
    int m_inFlight = 0;
};

template <class T>
class BackgroundWork::Call {
    static_assert(!std::is_void_v<T>, "background work hands back a value");

public:
    Call(BackgroundWork &work, QObject *owner, std::function<T()> fn)
        : m_work(work), m_owner(owner), m_state(std::make_shared<State>()), m_fn(std::move(fn)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        auto state = m_state;
        m_work.start(
            [state, fn = std::move(m_fn)] {
                try {
                    state->value.emplace(fn());
                } catch (...) {
                    state->error = std::current_exception();
                }
            },
            [handle] { handle.resume(); });
    }
    T await_resume()
    {
        if (!routine::ownerAlive(m_owner))
            throw routine::RoutineStopped();
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        return std::move(*m_state->value);
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };
    BackgroundWork &m_work;
    QPointer<QObject> m_owner;
    std::shared_ptr<State> m_state;
    std::function<T()> m_fn;
};

template <class Fn>
BackgroundWork::Call<std::invoke_result_t<Fn>> BackgroundWork::run(QObject *owner, Fn fn)
{
    return Call<std::invoke_result_t<Fn>>(*this, owner, std::function<std::invoke_result_t<Fn>()>(std::move(fn)));
}
