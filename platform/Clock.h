#pragma once
// The one time source of the game: frames, waits, delayed calls and tweens all
// run on it. In the app it follows real time, ticking at frame rate only while
// something waits for a frame or animates, and sleeping until the next due
// call otherwise, so an idle window costs no CPU. In tests it is virtual and
// moves only when the test steps it.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>
#include <functional>
#include <map>

class Clock : public QObject {
    Q_OBJECT
public:
    enum class Mode { Real, Virtual };
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit Clock(Mode mode, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    double now() const;  // seconds since the clock started

    using Callback = std::function<void()>;
    // Runs `fn` once `seconds` have passed; with an owner, only while it lives.
    quint64 callAfter(double seconds, Callback fn, QObject *owner = nullptr);
    // Runs `fn` once at the next frame.
    quint64 callNextFrame(Callback fn, QObject *owner = nullptr);
    // Runs `fn(dt)` every frame until cancelled or the owner is gone.
    quint64 everyFrame(std::function<void(double dt)> fn, QObject *owner = nullptr);
    void cancel(quint64 id);

    // Virtual mode: moves time forward by `seconds`, one frame at a time,
    // running every due call and frame on the way.
    void advance(double seconds);
    void stepFrame();
    // Virtual mode: how long the test still has to wait for the next due call.
    bool hasPending() const { return !m_timed.empty() || !m_frameOnce.empty() || !m_frames.empty(); }
    quint64 frameCount() const { return m_frameIndex; }
    // Real mode: whether a wake-up is scheduled at all.
    bool awake() const { return m_timer.isActive(); }

signals:
    void frameTicked();

private:
    struct Timed { quint64 id; Callback fn; QPointer<QObject> owner; bool hasOwner; };
    struct Frame { quint64 id; std::function<void(double)> fn; QPointer<QObject> owner; bool hasOwner; };

    void runFrame(double frameTime, std::vector<Timed> once);
    std::vector<Timed> takeFrameOnce();
    void runDue(double upTo);
    void reschedule();
    void onRealTick();

    Mode m_mode;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    double m_virtualNow = 0.0;
    double m_lastFrameTime = 0.0;
    quint64 m_frameIndex = 0;
    quint64 m_nextId = 1;
    std::multimap<std::pair<double, quint64>, Timed> m_timed;  // (due, id) keeps insertion order for equal times
    std::vector<Timed> m_frameOnce;
    std::vector<Frame> m_frames;
};
