/*
 * Records each trigger and lets only the first ShowSecond start the tween that feeds setPose.
 */
#include "LoaderAnimator.h"
#include "Platform.h"

void LoaderAnimator::SetTrigger(const QString &name)
{
    m_triggers.append(name);
    emit triggered(name);
    if (name != ShowSecond || m_secondShown)
        return;
    m_secondShown = true;
    emit secondShownChanged();
    Platform::current().tweens().number(this, 0.0, 1.0, m_duration, [this](double v) { setPose(v); });
}

void LoaderAnimator::setPose(double p)
{
    // A step at 0.0 equals the initial pose and emits nothing.
    if (p == m_pose)
        return;
    m_pose = p;
    emit poseChanged();
}
