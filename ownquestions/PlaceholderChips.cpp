#include "PlaceholderChips.h"
#include "RichText.h"
#include "SpecialText.h"

namespace PlaceholderChips {
namespace {

const QString kPlayer1 = QStringLiteral("{Player1}");
const QString kPlayer2 = QStringLiteral("{Player2}");

QString turnPlayer() { return Special::GetLocText(QStringLiteral("Own/turn player")); }
QString otherPlayer() { return Special::GetLocText(QStringLiteral("Own/other player")); }

}  // namespace

QString Shown(const QString &stored, const Look &look)
{
    // The placeholders hold no character that escaping changes.
    QString html = richtext::boldOnly(stored);
    const QString chip = QStringLiteral("<span style=\"background-color:%1;color:%2;\">&nbsp;%3&nbsp;</span>")
                             .arg(look.fill.name(), look.text.name());
    // A chip breaks over two lines only when it is longer than one.
    auto label = [](const QString &words) { return words.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")); };
    html.replace(kPlayer1, chip.arg(label(turnPlayer())));
    html.replace(kPlayer2, chip.arg(label(otherPlayer())));
    return QStringLiteral("<span style=\"white-space:pre-wrap;\">") + html + QStringLiteral("</span>");
}

QString Spoken(const QString &stored)
{
    QString plain = stored;
    plain.remove(QStringLiteral("<b>"));
    plain.remove(QStringLiteral("</b>"));
    plain.replace(kPlayer1, turnPlayer());
    plain.replace(kPlayer2, otherPlayer());
    return plain;
}

bool HasPlaceholder(const QString &text)
{
    return text.contains(kPlayer1) || text.contains(kPlayer2);
}

}  // namespace PlaceholderChips
