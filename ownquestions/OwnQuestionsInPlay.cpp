/*
 * Turns own questions into a category of the game and puts the players' names into their text.
 * MakeCategory gives the category and Fill sets its challenges. The two text functions prepare a
 * question for display or for speech and share fillNames; for display, content and names go
 * through richtext before they are joined.
 */
#include "OwnQuestionsInPlay.h"
#include "Platform.h"
#include "RichText.h"
#include "SpecialColours.h"
#include "SpecialText.h"

namespace OwnQuestionsInPlay {
namespace {
const QString kColour = QStringLiteral("8E5CE6");
const QString kPlayer1 = QStringLiteral("{Player1}");
const QString kPlayer2 = QStringLiteral("{Player2}");

// Puts the names in, in one pass, so a name that reads like a placeholder
// stays as it is.
QString fillNames(const QString &text, const QString &player1, const QString &player2)
{
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at1 = text.indexOf(kPlayer1, from);
        const qsizetype at2 = text.indexOf(kPlayer2, from);
        if (at1 < 0 && at2 < 0)
            break;
        // The nearer placeholder comes first. In "{Player2} asks {Player1}" at2 is 0 and at1 is
        // 15, so the second player's name goes in and the search continues from 9.
        const bool first = at2 < 0 || (at1 >= 0 && at1 < at2);
        const qsizetype at = first ? at1 : at2;
        out += QStringView(text).mid(from, at - from);
        out += first ? player1 : player2;
        from = at + (first ? kPlayer1 : kPlayer2).size();
    }
    // The rest after the last placeholder; a text without placeholders is copied whole here.
    out += QStringView(text).mid(from);
    return out;
}
}  // namespace

CategoryPtr MakeCategory()
{
    auto cat = std::make_shared<ZibClass::Category>();
    // Ids of the content are positive: -1 is no content category.
    cat->id = -1;
    cat->old_id = -1;
    cat->name = Special::GetLocText(QStringLiteral("Own/our questions"));
    cat->color_code = kColour;
    cat->color = Special::GetColorFromString(kColour);
    cat->group = QStringLiteral("own");
    cat->sprite = Platform::current().pictures().resource(QStringLiteral("Art/OwnQuestions"));
    return cat;
}

void Fill(const CategoryPtr &category, const QList<cOwnQuestionPtr> &questions, const QString &language)
{
    if (!category)
        return;
    QList<ChalengePtr> challenges;
    for (const auto &q : questions) {
        // Skips null entries, questions not switched on and those in another language.
        if (!q || q->onn != 1 || q->language != language)
            continue;
        auto c = std::make_shared<ZibClass::Chalenge>();
        c->id = q->id;
        c->text = q->content;
        c->truth = q->type == QLatin1String("Truth");
        challenges << c;
    }
    // The list is replaced, not extended, so filling again adds no duplicates, and a call without
    // a matching question empties the category.
    category->challenges = challenges;
}

QString StyledText(const QString &content, const QString &player1, const QString &player2)
{
    // The placeholders hold no character that escaping changes.
    return fillNames(richtext::boldOnly(content), richtext::literal(player1), richtext::literal(player2));
}

QString SpokenText(const QString &content, const QString &player1, const QString &player2)
{
    QString plain = content;
    plain.remove(QStringLiteral("<b>"));
    plain.remove(QStringLiteral("</b>"));
    return fillNames(plain, player1, player2);
}

}  // namespace OwnQuestionsInPlay
