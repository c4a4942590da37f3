#pragma once
// The preference keys and push tags of the loader screen, spelled once.
#include <QString>

namespace LoaderKeys {
// Preference keys: the writer id of this installation's own questions,
// whether the app was opened before, and the split group once it is drawn.
inline const QString WriterId = QStringLiteral("writerID");
inline const QString AppHasBeenOpened = QStringLiteral("AppHasBeenOpened");
inline const QString SplitHasBeenSet = QStringLiteral("SplitHasBeenSet");
// The content language "/LoaderBackup.json" holds; absent while that is not
// known (a folder of an earlier version, a start that ended while writing it).
inline const QString GeneralBackupLanguage = QStringLiteral("LoaderBackupLanguage");

// Push tags sent at start-up.
inline const QString SplitTag = QStringLiteral("Split");
inline const QString VersionTag = QStringLiteral("Version");
inline const QString AndroidTag = QStringLiteral("Android");
inline const QString IosTag = QStringLiteral("iOS");
inline const QString SoftTag = QStringLiteral("Soft");
}  // namespace LoaderKeys
