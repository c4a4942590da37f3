#pragma once
// The editor's way to the game screen without depending on it: the live game
// component registers its reload of the own questions, and the editor calls
// it on every close while that game is live.
#include <QObject>
#include <functional>

namespace OwnQuestionGameLink {

// `game` is the live game component; `reload` loads its own questions again.
void registerGame(QObject *game, std::function<void()> reload);
// True while the registered game component exists and was not removed.
bool gameIsLive();
// Calls the live game's reload; does nothing when no game is live.
void reloadGame();

}  // namespace OwnQuestionGameLink
