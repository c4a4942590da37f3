#include "ClickSound.h"
#include "Screen.h"

void ClickSound::play(QQuickItem *control, AudioSource *ownSound) const
{
    AudioSource *sound = ownSound;
    if (!sound)
        if (Screen *screen = Screen::of(control))
            sound = screen->tapSound();
    if (sound)
        sound->play();
}
