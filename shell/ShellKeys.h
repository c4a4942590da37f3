#pragma once
// The preference keys and the usage counter of the daily prompts and the
// shared helpers, spelled once. The daily warning sets RateDare to 1 each
// time it shows; the game screen then shows its rate dare and sets it back to 0.
#include <QString>

namespace ShellKeys {
// Preference keys: the day the daily tip and the daily warning were last shown.
inline const QString TipShownDate = QStringLiteral("dateLastTips");
inline const QString WarningShownDate = QStringLiteral("dateLastWaring");
// Preference key: 1 while the game's sounds are on, 0 while they are off.
inline const QString SoundOn = QStringLiteral("zibsoundon");
// Preference key: 1 while the game owes the group its rate-the-app dare.
inline const QString RateDare = QStringLiteral("showratedare");

// Usage counter (and push trigger and tag): the store page was opened.
inline const QString RateClicked = QStringLiteral("RateClicked");
}  // namespace ShellKeys
