#pragma once
// Opacity and number tweens with delay and completion callback, run on the
// platform clock. A new opacity tween on an object replaces the one still
// running on it (its completion never fires), so a quick fade-in after a
// fade-out cannot have its flags cleared by the older tween. Easing is linear.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class Clock;

class Tweens {
public:
    explicit Tweens(Clock &clock);

    using Done = std::function<void()>;
    // Tweens the "opacity" property of `target` to `to`.
    quint64 opacity(QObject *target, double to, double seconds, Done onComplete = {}, double delay = 0.0);
    // Runs a number from `from` to `to`, handing every step to `onUpdate`.
    quint64 number(QObject *owner, double from, double to, double seconds,
                   std::function<void(double)> onUpdate, Done onComplete = {}, double delay = 0.0);
    void cancel(quint64 id);
    void cancelOpacity(QObject *target);
    bool running(quint64 id) const;
    int activeCount() const { return int(m_tweens.size()); }

private:
    struct Tween {
        quint64 id;
        QPointer<QObject> target;
        bool isOpacity;
        double from;
        double to;
        double seconds;
        double delay;
        double elapsed = 0.0;
        bool started = false;
        std::function<void(double)> onUpdate;
        Done onComplete;
    };
    quint64 add(Tween t);
    void frame(double dt);

    Clock &m_clock;
    std::vector<Tween> m_tweens;
    quint64 m_nextId = 1;
    quint64 m_frameSubscription = 0;
};
