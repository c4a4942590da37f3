#pragma once
// The player placeholders of an own question as a person reads them in the
// editor: each "{Player1}" and "{Player2}" shows as a chip that says, in the
// current language, who it stands for in the game (the player whose turn it
// is, another player), and a screen reader speaks those words. The stored
// text keeps the placeholders; only the editor draws them so.
#include <QColor>
#include <QString>

namespace PlaceholderChips {

struct Look {
    QColor fill;
    QColor text;
};

// `stored` as rich text (Text.RichText): everything literal but the stored
// <b></b>, blanks and line breaks kept, each placeholder a chip.
QString Shown(const QString &stored, const Look &look);
// `stored` as a screen reader speaks it: no tags, the chips' words in place
// of the placeholders.
QString Spoken(const QString &stored);
// Whether `text` holds a placeholder.
bool HasPlaceholder(const QString &text);

}  // namespace PlaceholderChips
