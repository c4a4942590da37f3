/*
 * Escapes text in full, then restores only the bare bold tags.
 */
#include "RichText.h"

namespace richtext {

QString literal(const QString &text)
{
    QString out = text.toHtmlEscaped();
    out.replace(u'\n', QStringLiteral("<br>"));
    return out;
}

QString boldOnly(const QString &text)
{
    QString out = literal(text);
    // Typed "&lt;b&gt;" stays literal, its ampersand being "&amp;" by now.
    out.replace(QStringLiteral("&lt;b&gt;"), QStringLiteral("<b>"));
    out.replace(QStringLiteral("&lt;/b&gt;"), QStringLiteral("</b>"));
    return out;
}

}  // namespace richtext
