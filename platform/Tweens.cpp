/*
 * Keeps the running tweens in one list and advances them from a single per-frame clock callback.
 * The callback is subscribed when a tween is added and dropped once a frame ends with none left,
 * so an idle game pays nothing. Tweens are addressed by id, since callbacks can change the list at
 * any step.
 */
#include "Tweens.h"
#include "Clock.h"

#include <QVariant>

Tweens::Tweens(Clock &clock) : m_clock(clock) {}

quint64 Tweens::add(Tween t)
{
    // Ids start at 1, which leaves 0 free to mean no tween.
    t.id = m_nextId++;
    m_tweens.push_back(std::move(t));
    if (!m_frameSubscription)
        m_frameSubscription = m_clock.everyFrame([this](double dt) { frame(dt); });
    return m_tweens.back().id;
}

quint64 Tweens::opacity(QObject *target, double to, double seconds, Done onComplete, double delay)
{
    cancelOpacity(target);
    Tween t{};
    t.target = target;
    t.isOpacity = true;
    t.to = to;
    t.seconds = seconds;
    t.delay = delay;
    t.onComplete = std::move(onComplete);
    return add(std::move(t));
}

quint64 Tweens::number(QObject *owner, double from, double to, double seconds,
                       std::function<void(double)> onUpdate, Done onComplete, double delay)
{
    Tween t{};
    t.target = owner;
    t.isOpacity = false;
    t.from = from;
    t.to = to;
    t.seconds = seconds;
    t.delay = delay;
    t.onUpdate = std::move(onUpdate);
    t.onComplete = std::move(onComplete);
    return add(std::move(t));
}

void Tweens::cancel(quint64 id)
{
    // Erasing drops the completion callback as well, so a cancelled tween never reports its end.
    std::erase_if(m_tweens, [id](const Tween &t) { return t.id == id; });
}

void Tweens::cancelOpacity(QObject *target)
{
    std::erase_if(m_tweens, [target](const Tween &t) { return t.isOpacity && t.target == target; });
}

bool Tweens::running(quint64 id) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [id](const Tween &t) { return t.id == id; });
}

void Tweens::frame(double dt)
{
    // Work on ids: callbacks may start or cancel tweens while we walk.
    std::vector<quint64> ids;
    ids.reserve(m_tweens.size());
    for (const auto &t : m_tweens)
        ids.push_back(t.id);

    for (quint64 id : ids) {
        auto it = std::find_if(m_tweens.begin(), m_tweens.end(), [id](const Tween &t) { return t.id == id; });
        if (it == m_tweens.end())
            continue;
        // The target was deleted: the tween goes without calling its completion.
        if (!it->target) {
            m_tweens.erase(it);
            continue;
        }
        // Elapsed time includes the delay, which is subtracted below.
        it->elapsed += dt;
        if (it->elapsed + 1e-9 < it->delay)
            continue;
        if (!it->started) {
            it->started = true;
            // Opacity starts from the value found after the delay, so changes made while waiting
            // count.
            if (it->isOpacity)
                it->from = it->target->property("opacity").toDouble();
        }
        const double run = it->elapsed - it->delay;
        // Fading 1 to 0 over 0.25 s, a run of 0.1 gives k 0.4 and opacity 0.6; at 0.3 k is capped
        // and the value is exactly the target. The tiny addition lets a sum that rounds just short
        // still finish.
        const double k = it->seconds <= 0 ? 1.0 : std::min(1.0, run / it->seconds + 1e-9);
        const double value = k >= 1.0 ? it->to : it->from + (it->to - it->from) * k;
        if (it->isOpacity)
            it->target->setProperty("opacity", value);
        else if (it->onUpdate)
            it->onUpdate(value);
        if (k >= 1.0) {
            // Look the tween up again: onUpdate may have cancelled it.
            auto again = std::find_if(m_tweens.begin(), m_tweens.end(), [id](const Tween &t) { return t.id == id; });
            if (again == m_tweens.end())
                continue;
            // Taken out and erased first, so the callback sees this tween as no longer running and
            // may start others.
            Done done = std::move(again->onComplete);
            m_tweens.erase(again);
            if (done)
                done();
        }
    }
    // Checked after the callbacks, because a completion may have added a tween that needs the
    // subscription.
    if (m_tweens.empty() && m_frameSubscription) {
        m_clock.cancel(m_frameSubscription);
        m_frameSubscription = 0;
    }
}
