/*
 * Hands a named effect to the platform's sound player unless muted, and signals only real changes
 * of its two properties.
 */
#include "AudioSource.h"
#include "Logging.h"
#include "Platform.h"

void AudioSource::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    emit mutedChanged();
}

void AudioSource::setSound(const QString &sound)
{
    if (m_sound == sound)
        return;
    m_sound = sound;
    emit soundChanged();
}

void AudioSource::play()
{
    // Checked only at the start: muting later doesn't reach a sound already handed over.
    if (m_muted) {
        qCDebug(lcSound) << "sound" << m_sound << "muted";
        return;
    }
    Platform::current().sound().play(m_sound);
}
