#include "FrenchElision.h"

#include <QRegularExpression>

namespace FrenchElision {
namespace {
// The letters of a name with their accents taken off ("Élodie" reads e, l, ...).
QString baseLetters(const QString &name)
{
    QString out;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}

bool isVowel(QChar c)
{
    return QStringView(u"aeiouyæœ").contains(c);
}
}  // namespace

bool StartsWithVowelSound(const QString &name)
{
    const QString letters = baseLetters(name);
    if (letters.isEmpty() || !letters.front().isLetter())
        return false;
    const QChar first = letters.front();
    if (first == u'y')
        return letters.size() > 1 && letters.at(1).isLetter() && !isVowel(letters.at(1));
    return first == u'h' || isVowel(first);
}

QString Apply(const QString &text, const QString &player1, const QString &player2)
{
    // "de" or "que" as a word of its own (not the end of "monde" or of
    // "jusque"), then the spaces before a placeholder, bold or not.
    static const QRegularExpression beforeName(
        QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}'\u2019])(de|que)[ \u00A0]+(?=(?:<b>)?\\{Player([12])\\})"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const bool elide1 = StartsWithVowelSound(player1);
    const bool elide2 = StartsWithVowelSound(player2);
    if (!elide1 && !elide2)
        return text;
    QString out;
    qsizetype from = 0;
    for (auto it = beforeName.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!(m.captured(2) == QLatin1String("1") ? elide1 : elide2))
            continue;
        out += QStringView(text).mid(from, m.capturedStart() - from);
        // The word loses its final e and keeps its case: de d', Que Qu'.
        out += m.captured(1).chopped(1) + QLatin1Char('\'');
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

}  // namespace FrenchElision
