#pragma once
// The usage counter of the player list screen, spelled once.
#include <QString>

namespace PlayersKeys {
// Usage counter (and push trigger and tag), raised at every opening.
inline const QString SceneOpened = QStringLiteral("Scene_Player_Opened");
}  // namespace PlayersKeys
