#pragma once
// The group's own questions as one more category of the game, "Our
// questions": its challenges are the switched-on own questions of the current
// language, with their type as the kind, no gender demand and no like or
// dislike counts. The game draws them like any selected category; their seen
// list has its own preference key, and their text shows the stored <b></b>
// around the placeholders in bold.
#include "Category.h"
#include "Chalenge.h"
#include "cOwnQuestion.h"

#include <QList>
#include <QString>

namespace OwnQuestionsInPlay {

// The seen list of the own questions (their ids are the question server's).
inline const QString SeenKey = QStringLiteral("Ids_Seen_Own");

// The category, without challenges: its translated name, colour and icon.
CategoryPtr MakeCategory();

// The category's challenges become the questions of `questions` that are
// switched on and written in `language`, in list order.
void Fill(const CategoryPtr &category, const QList<cOwnQuestionPtr> &questions, const QString &language);

// The challenge panel's text: styled text in which only <b> and </b> are
// markup, with the names put in literally.
QString StyledText(const QString &content, const QString &player1, const QString &player2);
// The same text as a screen reader speaks it, without tags.
QString SpokenText(const QString &content, const QString &player1, const QString &player2);

}  // namespace OwnQuestionsInPlay
