#include "managesound.h"
#include "Logging.h"

managesound::managesound(QQuickItem *parent) : ScreenComponent(parent)
{
    connect(&m_preferences, &GamePreferences::soundOnChanged, this, [this] {
        apply();
        emit soundChanged();
    });
}

void managesound::firstRun()
{
    // A first start has no stored state: the sound is on, and stored so.
    if (!m_preferences.soundStored())
        m_preferences.setSoundOn(true);
    apply();
}

void managesound::clicksound()
{
    if (!isLive())
        return;
    const bool on = !sound();
    qCInfo(lcSound) << "sound switched" << (on ? "on" : "off");
    m_preferences.setSoundOn(on);
}

void managesound::apply()
{
    const bool on = sound();
    for (AudioSource *source : std::as_const(objsound))
        if (source)
            source->setMuted(!on);
}
