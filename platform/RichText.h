#pragma once
// Text that renders only <b> and </b> as markup: everything else, player
// names included, shows literally. Use the result with Text.StyledText.
#include <QString>

namespace richtext {
// Escapes `text` for a styled text item and turns back exactly the tags
// "<b>" and "</b>" into bold; line breaks become <br>.
QString boldOnly(const QString &text);
// Escapes everything: the text shows exactly as typed.
QString literal(const QString &text);
}  // namespace richtext
