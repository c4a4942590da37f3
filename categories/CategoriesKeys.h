#pragma once
// The preference key, usage counter and push tag of the category selection
// screen, spelled once.
#include <QString>

namespace CategoriesKeys {
// Preference key: the saved selection, a JSON list of category ids.
inline const QString Selection = QStringLiteral("CategoriesSelected");

// Usage counter (and push trigger and tag), raised at every opening.
inline const QString SceneOpened = QStringLiteral("Scene_Level_Opened");

// Push tag sent on play: the number of players.
inline const QString PlayerNumber = QStringLiteral("PlayerNumber");
}  // namespace CategoriesKeys
