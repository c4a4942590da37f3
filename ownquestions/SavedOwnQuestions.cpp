#include "SavedOwnQuestions.h"
#include "JsonMapper.h"
#include "Logging.h"
#include "Platform.h"
#include "QuestionServer.h"

namespace SavedOwnQuestions {
namespace {

bool belongs(const cOwnQuestionPtr &q, const QString &language, const QString &writerId)
{
    return q && q->language == language && q->user == writerId;
}

}  // namespace

QString FileName(const QString &language)
{
    return QStringLiteral("/OwnQuestions_") + language + QStringLiteral(".json");
}

bool Save(const QString &language, const QString &writerId, const QList<cOwnQuestionPtr> &questions)
{
    JsonMapper::json rows = JsonMapper::json::array();
    for (const auto &q : questions)
        if (belongs(q, language, writerId))
            rows.push_back(JsonMapper::toJson(*q));
    QString error;
    if (Platform::current().dataFolder().writeText(FileName(language), JsonMapper::dump(rows), &error))
        return true;
    qCWarning(lcGame) << "the own questions in" << language << "were not saved on this device:" << error;
    return false;
}

std::optional<QList<cOwnQuestionPtr>> Read(const QString &language, const QString &writerId)
{
    const DataFolder &folder = Platform::current().dataFolder();
    const QString name = FileName(language);
    if (!folder.exists(name))
        return std::nullopt;
    const auto text = folder.readText(name);
    const auto rows = text ? Special::ReadOwnQuestions(*text) : std::nullopt;
    if (!rows) {
        folder.markUnreadable(name, QStringLiteral("not a list of own questions"));
        return std::nullopt;
    }
    QList<cOwnQuestionPtr> out;
    for (const auto &q : *rows)
        if (belongs(q, language, writerId))
            out << q;
    // Another installation's copy (the writer id changed) is no copy at all.
    if (out.isEmpty() && !rows->isEmpty())
        return std::nullopt;
    return out;
}

QList<cOwnQuestionPtr> SwitchedOn(const QString &language, const QString &writerId)
{
    QList<cOwnQuestionPtr> out;
    for (const auto &q : Read(language, writerId).value_or(QList<cOwnQuestionPtr>{}))
        if (q->onn == 1)
            out << q;
    return out;
}

}  // namespace SavedOwnQuestions
