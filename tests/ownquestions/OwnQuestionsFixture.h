#pragma once
// What the own-question tests share: the smallest playable game to open the
// editor over, questions written and read straight at the reference services
// (as another device or an earlier run left them), and the texts drawn
// inside an item.
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "QuestionServer.h"
#include "ServicesHttp.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>

namespace ownfixture {

// The game screen with Ann, Bob and one small category.
inline bool openGame(GameHarness &h)
{
    fixture::twoPlayersOneCategory();
    return h.open(QStringLiteral("Gameplay"));
}

// Inserts a switched-on question of `writer` at the services at `base`; its id, 0 when none.
inline int insertQuestion(const QString &base, const QString &writer, const QString &content,
                          const QString &type = QStringLiteral("Truth"), const QString &language = QStringLiteral("English"))
{
    const auto r = ServicesHttp::post(
        QUrl(base + "/Orvane/insertpostgetid.php"),
        ServicesHttp::form({{"query", Special::CreateInsertString(Special::OwnQuestionTable,
                                                                  {{"language", language}, {"user", writer}, {"onn", "1"},
                                                                   {"content", content}, {"type", type}})}}));
    return Special::ReadInsertedId(QString::fromUtf8(r.body)).value_or(0);
}

// The questions of `writer` in `language` stored at the services at `base`.
inline QList<cOwnQuestionPtr> storedQuestions(const QString &base, const QString &writer,
                                              const QString &language = QStringLiteral("English"))
{
    const auto r = ServicesHttp::post(QUrl(base + "/Zib/jsonselect.php"),
                                      ServicesHttp::form({{"query", Special::CreateSelectString(language, writer, false)}}));
    return Special::ReadOwnQuestions(QString::fromUtf8(r.body)).value_or(QList<cOwnQuestionPtr>{});
}

// The texts drawn inside `item`, in tree order.
inline QStringList shownTexts(QQuickItem *item)
{
    QStringList out;
    if (!item)
        return out;
    if (item->inherits("QQuickText") && GameHarness::shown(item))
        out << item->property("text").toString();
    for (auto *child : item->childItems())
        out << shownTexts(child);
    return out;
}

// The rows of a test at every window shape the game supports, each in the
// language given for it (columns "size" and "language").
inline void everyShape(const QStringList &languages)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    const QList<std::pair<const char *, QSize>> shapes{{"phone", {432, 936}},    {"small phone", {360, 640}},
                                                       {"tablet", {768, 1000}},  {"landscape", {1024, 768}},
                                                       {"large landscape", {1920, 1200}}};
    for (qsizetype i = 0; i < shapes.size(); ++i)
        QTest::newRow(shapes.at(i).first) << shapes.at(i).second << languages.at(i % languages.size());
}

}  // namespace ownfixture
