#pragma once
// The last list of the writer's own questions that the editor had from the
// question server, one file per language in the data folder
// ("/OwnQuestions_English.json"), in the server's own form: a JSON array of
// the rows. When the server cannot be reached, the editor shows this copy
// (and takes no changes) and the game plays its switched-on questions, so a
// group without a connection still has its own questions.
#include "cOwnQuestion.h"

#include <QList>
#include <QString>
#include <optional>

namespace SavedOwnQuestions {

QString FileName(const QString &language);

// Replaces the copy of `language` with the writer's questions of that
// language among `questions`, atomically; false (logged) when it could not be
// written, and the old copy then stays.
bool Save(const QString &language, const QString &writerId, const QList<cOwnQuestionPtr> &questions);

// The copy of `language`: the writer's questions of that language, in list
// order. nullopt when there is none, when it holds only another writer's, or
// when it does not read (it is then logged and kept aside at the next save).
std::optional<QList<cOwnQuestionPtr>> Read(const QString &language, const QString &writerId);

// The switched-on questions of the copy; none without a copy.
QList<cOwnQuestionPtr> SwitchedOn(const QString &language, const QString &writerId);

}  // namespace SavedOwnQuestions
