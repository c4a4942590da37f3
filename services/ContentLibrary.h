#pragma once

#include "ServicesDatabase.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

namespace VelmoServices {

// The content documents the content server hands out, one JSON file per
// language ("English.json" holds the bare category array of English), and
// the category icons in the folder "icons" beside them. Documents are read
// once at start; likes and dislikes are added per request from the reviews.
class ContentLibrary
{
public:
    static inline const QString kFallbackLanguage = QStringLiteral("English");
    // Deeper documents are left out: copying and writing JSON recurse once
    // per level, and a category array needs five.
    static constexpr int kMaxDepth = 64;

    // Reads every *.json document of dir. Documents that are not a JSON array,
    // or that nest deeper than kMaxDepth, are left out and named in problems.
    void load(const QString &dir, QStringList *problems);

    QStringList languages() const;
    bool knowsChallenge(qint64 id) const { return m_challengeIds.contains(id); }

    // The category array text of language (English when that language has no
    // document) with the review counts added to the seeded like and dislike
    // counts; empty when neither document exists.
    std::optional<QByteArray> document(const QString &language, const QHash<qint64, ReviewCounts> &reviews) const;

    // The bytes of icons/icon_new_<oldId>.png; empty when there is no such file.
    std::optional<QByteArray> icon(qint64 oldId) const;

    QString directory() const { return m_dir; }

private:
    QString m_dir;
    std::map<QString, nlohmann::ordered_json> m_documents;
    QSet<qint64> m_challengeIds;
};

} // namespace VelmoServices
