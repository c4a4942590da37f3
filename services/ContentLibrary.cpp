/*
 * Loads one JSON document per language from a directory and answers a language request with that
 * document's text, review counts added in. Loading cuts each document into fixed text and
 * challenges; a request then rewrites just the challenges whose counts moved and joins everything
 * again. The joined bytes are kept until the tally's generation changes, guarded by a mutex in
 * each document. load comes before the queries, since it fills the documents and sets the
 * directory the icons are read from.
 */
#include "ContentLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace VelmoServices {

namespace {

// Parses a JSON text and says whether it nests deeper than
// ContentLibrary::kMaxDepth. The parser keeps its own stack, so even a very
// deep text is read without recursion; nothing below the limit is built, and
// only copies and dumps of a kept document recurse.
nlohmann::ordered_json parseBounded(const QByteArray &bytes, bool *tooDeep)
{
    *tooDeep = false;
    // The outermost array or object starts at depth 0, so with a limit of 2 a third nested level,
    // starting at depth 2, is refused. Once the flag is set, every later event is refused too, so
    // no more of the text is kept.
    auto watch = [tooDeep](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json &) {
        using Event = nlohmann::ordered_json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= ContentLibrary::kMaxDepth)
            *tooDeep = true;
        return !*tooDeep;
    };
    // The final false turns exceptions off: malformed text comes back as a discarded value, which
    // load checks for.
    return nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), watch, false);
}

std::optional<qint64> challengeId(const nlohmann::ordered_json &challenge)
{
    auto it = challenge.find("id");
    if (it == challenge.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<qint64>();
}

// The text of one object key as the JSON writer puts it: quoted and escaped.
std::string keyText(const std::string &key)
{
    return nlohmann::ordered_json(key).dump();
}

// The challenge with the review counts added to its seeded counts, written out.
std::string patchedText(nlohmann::ordered_json challenge, const ReviewCounts &counts)
{
    // A missing or non-integer count starts from 0: a seeded like of 12 with 3 great reviews is
    // written as 15. The challenge is a by-value copy, so the slot keeps its seeded counts and a
    // later call does not add reviews twice.
    auto add = [&challenge](const char *member, qint64 extra) {
        auto m = challenge.find(member);
        const qint64 seed = (m != challenge.end() && m->is_number_integer()) ? m->get<qint64>() : 0;
        challenge[member] = seed + extra;
    };
    add("like", counts.great);
    add("dislike", counts.bad);
    return challenge.dump();
}

} // namespace

// One language's document, cut into the text between challenges (pieces)
// and the challenges with an id (challengeSlots): pieces[0], slot 0, pieces[1], …, pieces[n].
struct ContentLibrary::Document
{
    // The parsed challenge is kept for patching, and its unpatched text for when there are no
    // counts to add.
    struct Slot
    {
        qint64 id = 0;
        nlohmann::ordered_json challenge;
        std::string original;
    };

    std::vector<std::string> pieces;
    std::vector<Slot> challengeSlots;

    // The last answer and the counts and texts it was made with.
    mutable QMutex mutex;
    mutable quint64 generation = 0;
    mutable bool built = false;
    mutable QByteArray answer;
    mutable std::vector<ReviewCounts> applied;
    mutable std::vector<std::string> texts;

    // For [{"name":"x","challenges":[{"id":7},{"id":8}]}] the pieces are
    // [{"name":"x","challenges":[ then a lone comma, then ]}]. There is always one piece more than
    // there are slots. Challenges without an integer id stay inside the pieces and never receive
    // counts.
    explicit Document(const nlohmann::ordered_json &array)
    {
        // Writes the array as dump() would, cutting out each challenge.
        std::string out = "[";
        bool firstCategory = true;
        for (const auto &category : array) {
            if (!std::exchange(firstCategory, false))
                out += ',';
            const auto challenges = category.is_object() ? category.find("challenges") : category.end();
            if (!category.is_object() || challenges == category.end() || !challenges->is_array()) {
                out += category.dump();
                continue;
            }
            out += '{';
            bool firstMember = true;
            for (auto member = category.begin(); member != category.end(); ++member) {
                if (!std::exchange(firstMember, false))
                    out += ',';
                out += keyText(member.key());
                out += ':';
                if (member != challenges) {
                    out += member->dump();
                    continue;
                }
                out += '[';
                bool firstChallenge = true;
                for (const auto &challenge : *member) {
                    if (!std::exchange(firstChallenge, false))
                        out += ',';
                    const auto id = challenge.is_object() ? challengeId(challenge) : std::nullopt;
                    if (!id) {
                        out += challenge.dump();
                        continue;
                    }
                    pieces.push_back(std::move(out));
                    // A moved-from string has unspecified content, so it is cleared before the
                    // next piece is collected.
                    out.clear();
                    challengeSlots.push_back({*id, challenge, challenge.dump()});
                }
                out += ']';
            }
            out += '}';
        }
        out += ']';
        pieces.push_back(std::move(out));
        // Default counts match the original texts, so the first answer patches only challenges
        // that have reviews.
        applied.resize(challengeSlots.size());
        for (const Slot &slot : challengeSlots)
            texts.push_back(slot.original);
    }

    // The lock is held from the generation check to the return, so concurrent callers never see
    // texts and answer half updated.
    QByteArray loadAnswer(const ReviewTally &tally) const
    {
        QMutexLocker lock(&mutex);
        if (built && generation == tally.generation())
            return answer;
        const ReviewTally::Snapshot snapshot = tally.snapshot();
        bool changed = !built;
        for (size_t i = 0; i < challengeSlots.size(); ++i) {
            const ReviewCounts counts = snapshot.counts.value(challengeSlots[i].id);
            if (counts == applied[i])
                continue;
            applied[i] = counts;
            // Counts that return to their default restore the original text instead of writing
            // zero-valued members into it.
            texts[i] = counts == ReviewCounts{} ? challengeSlots[i].original : patchedText(challengeSlots[i].challenge, counts);
            changed = true;
        }
        if (changed) {
            // The extra byte is for the closing brace; summing the sizes first lets the answer be
            // filled with one allocation.
            qsizetype size = kLoadPrefix.size() + 1;
            for (const std::string &piece : pieces)
                size += qsizetype(piece.size());
            for (const std::string &text : texts)
                size += qsizetype(text.size());
            QByteArray bytes;
            bytes.reserve(size);
            bytes += kLoadPrefix;
            for (size_t i = 0; i < challengeSlots.size(); ++i) {
                bytes.append(pieces[i].data(), qsizetype(pieces[i].size()));
                bytes.append(texts[i].data(), qsizetype(texts[i].size()));
            }
            bytes.append(pieces.back().data(), qsizetype(pieces.back().size()));
            bytes += '}';
            answer = bytes;
        }
        built = true;
        // The generation comes from the snapshot, not from the earlier check, so it belongs to the
        // counts just applied. It is stored even if no text changed, which lets the next call
        // return early.
        generation = snapshot.generation;
        return answer;
    }
};

// Defaulted here, where Document is a complete type, because destroying the owned documents needs
// its definition.
ContentLibrary::ContentLibrary() = default;
ContentLibrary::~ContentLibrary() = default;

// Replaces whatever an earlier load kept. A file that fails is skipped and reported if problems is
// not null, while the others still load.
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
        const auto document = parseBounded(bytes, &tooDeep);
        // Tested before the discarded check, because refusing deep values can also discard the
        // result and would then be reported as the wrong problem.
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
        auto kept = std::make_unique<Document>(document);
        for (const Document::Slot &slot : kept->challengeSlots)
            m_challengeIds.insert(slot.id);
        // The language is the file name without its last suffix, so en.json answers for en.
        m_documents.emplace(info.completeBaseName(), std::move(kept));
    }
}

QStringList ContentLibrary::languages() const
{
    QStringList names;
    for (const auto &[name, document] : m_documents)
        names.append(name);
    return names;
}

// An unknown language gets the fallback document; the result is empty only when that is not loaded
// either.
std::optional<QByteArray> ContentLibrary::loadAnswer(const QString &language, const ReviewTally &tally) const
{
    auto it = m_documents.find(language);
    if (it == m_documents.end())
        it = m_documents.find(kFallbackLanguage);
    if (it == m_documents.end())
        return std::nullopt;
    return it->second->loadAnswer(tally);
}

// Read from disk on each call, with an empty result if the file cannot be opened.
std::optional<QByteArray> ContentLibrary::icon(qint64 oldId) const
{
    QFile file(QDir(m_dir).filePath(QStringLiteral("icons/icon_new_%1.png").arg(oldId)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace VelmoServices
