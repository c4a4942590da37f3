#pragma once
// The preference keys, usage counters and push tag of the game screen,
// spelled once. The daily prompt sets ShowRateDare to 1; the game reads it
// and the challenge panel sets it back to 0 when it shows the rate dare.
#include "ShellKeys.h"

#include <QString>

namespace GameplayKeys {
// Preference keys.
// The daily warning's key (see ShellKeys.h).
inline const QString &ShowRateDare = ShellKeys::RateDare;
// Followed by a category id in decimal: that category's seen list.
inline const QString SeenListPrefix = QStringLiteral("Ids_Seen_");

// Usage counters.
inline const QString SceneGameOpened = QStringLiteral("Scene_Game_Opened");
inline const QString ChallengeProgressInGame = QStringLiteral("ChallengeProgressInGame");
inline const QString TotalChallengeCount = QStringLiteral("TotalChallengeCount");
inline const QString ChallengeLiked = QStringLiteral("ChallengeLiked");
inline const QString ChallengeDislike = QStringLiteral("ChallengeDislike");

// Push tag: how many own questions the group has switched on.
inline const QString OwnQuestionAmount = QStringLiteral("OwnQuestionAmount");
}  // namespace GameplayKeys
