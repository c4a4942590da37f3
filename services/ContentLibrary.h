#pragma once

#include "ReviewTally.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace VelmoServices {

// The content documents the content server hands out, one JSON file per
// language ("English.json" holds the bare category array of English), and
// the category icons in the folder "icons" beside them. Documents are read
// once at start.
//
// Each document is kept as the text of its load answer, cut at every
// challenge: a load answer is the pieces put together with each challenge's
// text, and only the challenges whose review counts changed since the last
// answer are written anew. So an answer costs about one copy of its bytes
// however many reviews are stored, and the bytes are the same as writing the
// whole document with the counts added.
class ContentLibrary
{
public:
    static inline const QString kFallbackLanguage = QStringLiteral("English");
    // Deeper documents are left out: copying and writing JSON recurse once
    // per level, and a category array needs five.
    static constexpr int kMaxDepth = 64;
    // The load answer is this, the category array, and "}".
    static inline const QByteArray kLoadPrefix = R"({"result":"ok","data":)";

    ContentLibrary();
    ~ContentLibrary();

    // Reads every *.json document of dir. Documents that are not a JSON array,
    // or that nest deeper than kMaxDepth, are left out and named in problems.
    void load(const QString &dir, QStringList *problems);

    QStringList languages() const;
    bool knowsChallenge(qint64 id) const { return m_challengeIds.contains(id); }

    // The load answer of language (English when that language has no
    // document): the category array with the tally's counts added to the
    // seeded like and dislike counts, wrapped. Empty when neither document
    // exists. Safe to call from several threads.
    std::optional<QByteArray> loadAnswer(const QString &language, const ReviewTally &tally) const;

    // The bytes of icons/icon_new_<oldId>.png; empty when there is no such file.
    std::optional<QByteArray> icon(qint64 oldId) const;

    QString directory() const { return m_dir; }

private:
    struct Document;

    QString m_dir;
    std::map<QString, std::unique_ptr<Document>> m_documents;
    QSet<qint64> m_challengeIds;
};

} // namespace VelmoServices
