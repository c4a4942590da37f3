/*
 * Plays an audio source for each game moment, through signal connections made once in created();
 * the source is looked up when the signal arrives.
 */
#include "GameSounds.h"

void GameSounds::play(AudioSource *source)
{
    // A source left unset keeps its moment silent.
    if (source)
        source->play();
}

void GameSounds::created()
{
    if (content)
        connect(content, &ContentPanelManager::countdownFinished, this, &GameSounds::CountdownEnded);
    if (!game)
        return;
    connect(game, &GameplayManager::challengeDrawn, this, [this](bool truth) {
        play(truth ? truthSound : dareSound);
    });
    connect(game, &GameplayManager::turnStarted, this, [this] { play(turnSound); });
}

void GameSounds::CountdownEnded()
{
    play(countdownSound);
}
