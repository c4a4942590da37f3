/*
 * Keeps the sound switches in step. A list shared by the whole process holds a switch from its
 * first run to its destructor; a press stores the new state, then applies it to the live switches
 * in that list, the pressed one included.
 */
#include "managesound.h"
#include "Logging.h"
#include "Platform.h"
#include "Ui.h"

namespace {
QList<QPointer<managesound>> &liveSwitches()
{
    static QList<QPointer<managesound>> switches;
    return switches;
}
}  // namespace

managesound::managesound(QQuickItem *parent) : ScreenComponent(parent) {}

managesound::~managesound()
{
    liveSwitches().removeAll(this);
    liveSwitches().removeAll(nullptr);
}

void managesound::created()
{
    if (button)
        ui::onClick(button, [this] { clicksound(); });
}

void managesound::firstRun()
{
    auto &prefs = Platform::current().preferences();
    bool on;
    if (!prefs.hasKey(SoundKey)) {
        on = true;
        prefs.setInt(SoundKey, 1);
    } else {
        // Only 1 is on: any other stored value counts as off.
        on = prefs.getInt(SoundKey) == 1;
    }
    liveSwitches().append(this);
    apply(on);
}

void managesound::clicksound()
{
    if (!isLive())
        return;
    const bool on = !m_sound;
    Platform::current().preferences().setInt(SoundKey, on ? 1 : 0);
    qCInfo(lcSound) << "sound switched" << (on ? "on" : "off");
    for (const auto &s : std::as_const(liveSwitches()))
        if (s && s->isLive())
            s->apply(on);
}

void managesound::apply(bool on)
{
    // The sources are set even when the state is unchanged: m_sound starts as true, so a first run
    // with sound on emits nothing but still unmutes them.
    for (AudioSource *source : std::as_const(objsound))
        if (source)
            source->setMuted(!on);
    if (m_sound != on) {
        m_sound = on;
        emit soundChanged();
    }
}
