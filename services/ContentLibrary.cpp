#include "ContentLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VelmoServices {

namespace {

// Visits every challenge object of a category array.
template<typename Json, typename F>
void forEachChallenge(Json &document, F &&f)
{
    for (auto &category : document) {
        if (!category.is_object())
            continue;
        auto it = category.find("challenges");
        if (it == category.end() || !it->is_array())
            continue;
        for (auto &challenge : *it) {
            if (challenge.is_object())
                f(challenge);
        }
    }
}

// Parses a JSON text and says whether it nests deeper than
// ContentLibrary::kMaxDepth. The parser keeps its own stack, so even a very
// deep text is read without recursion; nothing below the limit is built, and
// only copies and dumps of a kept document recurse.
nlohmann::ordered_json parseBounded(const QByteArray &bytes, bool *tooDeep)
{
    *tooDeep = false;
    auto watch = [tooDeep](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json &) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= ContentLibrary::kMaxDepth)
            *tooDeep = true;
        return !*tooDeep;
    };
    return nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), watch, false);
}

std::optional<qint64> challengeId(const nlohmann::ordered_json &challenge)
{
    auto it = challenge.find("id");
    if (it == challenge.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<qint64>();
}

} // namespace

void ContentLibrary::load(const QString &dir, QStringList *problems)
{
    m_dir = dir;
    m_documents.clear();
    m_challengeIds.clear();
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (problems)
                problems->append(QStringLiteral("%1: cannot be read").arg(info.fileName()));
            continue;
        }
        const QByteArray bytes = file.readAll();
        bool tooDeep = false;
        auto document = parseBounded(bytes, &tooDeep);
        if (tooDeep) {
            if (problems)
                problems->append(QStringLiteral("%1: nested deeper than %2 levels; left out")
                                     .arg(info.fileName())
                                     .arg(kMaxDepth));
            continue;
        }
        if (document.is_discarded() || !document.is_array()) {
            if (problems)
                problems->append(QStringLiteral("%1: not a JSON array of categories").arg(info.fileName()));
            continue;
        }
        forEachChallenge(document, [this](const nlohmann::ordered_json &challenge) {
            if (auto id = challengeId(challenge))
                m_challengeIds.insert(*id);
        });
        m_documents.emplace(info.completeBaseName(), std::move(document));
    }
}

QStringList ContentLibrary::languages() const
{
    QStringList names;
    for (const auto &[name, document] : m_documents)
        names.append(name);
    return names;
}

std::optional<QByteArray> ContentLibrary::document(const QString &language,
                                                   const QHash<qint64, ReviewCounts> &reviews) const
{
    auto it = m_documents.find(language);
    if (it == m_documents.end())
        it = m_documents.find(kFallbackLanguage);
    if (it == m_documents.end())
        return std::nullopt;
    nlohmann::ordered_json document = it->second;
    forEachChallenge(document, [&reviews](nlohmann::ordered_json &challenge) {
        const auto id = challengeId(challenge);
        if (!id)
            return;
        const auto counts = reviews.constFind(*id);
        if (counts == reviews.constEnd())
            return;
        auto add = [&challenge](const char *member, int extra) {
            auto m = challenge.find(member);
            const qint64 seed = (m != challenge.end() && m->is_number_integer()) ? m->get<qint64>() : 0;
            challenge[member] = seed + extra;
        };
        add("like", counts->great);
        add("dislike", counts->bad);
    });
    const std::string text = document.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::optional<QByteArray> ContentLibrary::icon(qint64 oldId) const
{
    QFile file(QDir(m_dir).filePath(QStringLiteral("icons/icon_new_%1.png").arg(oldId)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace VelmoServices
