#include "ContentReader.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// One JSON scalar as the parser hands it over.
struct Scalar {
    // Tells which member below holds the value. A float carries only its kind, because no field
    // takes one.
    enum class Kind { Null, Bool, Signed, Unsigned, Float, Text } kind;
    bool b = false;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    // Borrowed from the parser and good only during the callback; a text that is to be kept must
    // be copied.
    const std::string *text = nullptr;
};

// On failure `out` is left untouched. The field setters ignore the result and rely on this to keep
// a field's default when the value does not fit.
bool toInt(const Scalar &v, int &out)
{
    // Only integers that fit; 1.5 or 2^40 in an int field is of the wrong type.
    if (v.kind == Scalar::Kind::Signed && v.i >= std::numeric_limits<int>::min() && v.i <= std::numeric_limits<int>::max()) {
        out = int(v.i);
        return true;
    }
    // The parser reports integers without a minus sign as unsigned, so 5 arrives here and -5 in
    // the branch above.
    if (v.kind == Scalar::Kind::Unsigned && v.u <= std::uint64_t(std::numeric_limits<int>::max())) {
        out = int(v.u);
        return true;
    }
    return false;
}

class CategorySax {
public:
    QList<CategoryPtr> categories;
    QString why;
    int droppedElements = 0;
    int cutTexts = 0;
    int droppedChallenges = 0;
    QStringList examples;
    bool notAList = false;

    bool null() { return scalar({Scalar::Kind::Null}); }
    bool boolean(bool b)
    {
        Scalar v{Scalar::Kind::Bool};
        v.b = b;
        return scalar(v);
    }
    bool number_integer(json::number_integer_t i)
    {
        Scalar v{Scalar::Kind::Signed};
        v.i = i;
        return scalar(v);
    }
    bool number_unsigned(json::number_unsigned_t u)
    {
        Scalar v{Scalar::Kind::Unsigned};
        v.u = u;
        return scalar(v);
    }
    // Integers too large for 64 bits also come in as floats, and so leave their field at its
    // default like 1.5 does.
    bool number_float(json::number_float_t, const json::string_t &) { return scalar({Scalar::Kind::Float}); }
    bool string(json::string_t &s)
    {
        Scalar v{Scalar::Kind::Text};
        v.text = &s;
        return scalar(v);
    }
    // JSON text has no binary values, but the handler interface requires the function.
    bool binary(json::binary_t &) { return scalar({Scalar::Kind::Null}); }

    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t &k)
    {
        if (m_skip == 0)
            m_key = k;
        return true;
    }
    // Syntax errors arrive through this call, and the parser's message becomes the reason read()
    // reports.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &e)
    {
        why = QString::fromUtf8(e.what());
        return false;
    }

private:
    enum class Where { Start, List, Category, Challenges, Challenge, End };

    bool open(bool object)
    {
        if (m_skip > 0) {
            ++m_skip;
            return true;
        }
        switch (m_where) {
        case Where::Start:
            if (object) {
                notAList = true;
                return false;
            }
            m_where = Where::List;
            return true;
        case Where::List:
            if (!object)
                return dropElement();
            m_category = std::make_shared<ZibClass::Category>();
            m_where = Where::Category;
            return true;
        case Where::Category:
            if (!object && m_key == "challenges") {
                m_category->challenges.clear();
                m_where = Where::Challenges;
                return true;
            }
            m_skip = 1;  // a member this record does not hold as an object or list
            return true;
        case Where::Challenges:
            if (!object) {
                m_skip = 1;
                return true;
            }
            m_challenge = std::make_shared<ZibClass::Chalenge>();
            m_challengeTooLong = false;
            m_where = Where::Challenge;
            return true;
        case Where::Challenge:
            m_skip = 1;
            return true;
        case Where::End:
            return false;
        }
        return false;
    }

    bool dropElement()
    {
        ++droppedElements;
        // The 1 stands for the array just opened; its closing bracket brings the count back to 0.
        m_skip = 1;
        return true;
    }

    bool close()
    {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        switch (m_where) {
        case Where::List:
            m_where = Where::End;
            return true;
        case Where::Category:
            categories.append(std::move(m_category));
            m_where = Where::List;
            return true;
        case Where::Challenges:
            m_where = Where::Category;
            return true;
        case Where::Challenge:
            if (m_challengeTooLong) {
                ++droppedChallenges;
                note(QStringLiteral("challenge %1 of category %2 left out: its text holds %3 characters")
                         .arg(m_challenge->id).arg(m_category->id).arg(m_challengeTextSize));
                m_challenge.reset();
                m_challengeTooLong = false;
            } else {
                m_category->challenges.append(std::move(m_challenge));
            }
            m_where = Where::Challenges;
            return true;
        default:
            return false;
        }
    }

    bool scalar(const Scalar &v)
    {
        if (m_skip > 0)
            return true;
        switch (m_where) {
        case Where::Start:
            notAList = true;
            return false;
        case Where::List:
            ++droppedElements;
            return true;
        case Where::Category:
            setCategoryField(v);
            return true;
        case Where::Challenge:
            setChallengeField(v);
            return true;
        default:
            return true;  // a challenge list element that is no object is left out
        }
    }

    void note(const QString &what)
    {
        if (examples.size() < 5)
            examples << what;
    }

    // A text member, cut to `limit` characters (never inside a surrogate pair).
    void setText(const Scalar &v, QString &out, qsizetype limit)
    {
        if (v.kind == Scalar::Kind::Null) {
            out = QString();
        } else if (v.kind == Scalar::Kind::Text) {
            out = text(*v.text);
            if (out.size() > limit) {
                ++cutTexts;
                note(QStringLiteral("a \"%1\" in category %2 cut from %3 to %4 characters")
                         .arg(QString::fromStdString(m_key)).arg(m_category->id).arg(out.size()).arg(limit));
                out.truncate(out.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
            }
        }
    }

    // Short texts repeat a lot ("M", "W", a group name, a colour): one shared
    // copy each keeps the records small.
    QString text(const std::string &s)
    {
        // Gives an empty but non-null string, which keeps "" distinct from the null string that
        // JSON null sets.
        if (s.empty())
            return QStringLiteral("");
        // The limit counts UTF-8 bytes, not characters. Longer texts bypass the table.
        if (s.size() > 24)
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        const QByteArray key(s.data(), qsizetype(s.size()));
        auto it = m_shortTexts.constFind(key);
        if (it != m_shortTexts.constEnd())
            return *it;
        QString value = QString::fromUtf8(key);
        // Once the table is full, known texts are still shared and new ones are simply returned,
        // so its size stays bounded.
        if (m_shortTexts.size() < 4096)
            m_shortTexts.insert(key, value);
        return value;
    }

    void setCategoryField(const Scalar &v)
    {
        ZibClass::Category &c = *m_category;
        if (m_key == "id")
            toInt(v, c.id);
        else if (m_key == "old_id")
            toInt(v, c.old_id);
        else if (m_key == "image")
            setText(v, c.image, ContentReader::MaxOtherText);
        else if (m_key == "name")
            setText(v, c.name, ContentReader::MaxName);
        else if (m_key == "description")
            setText(v, c.description, ContentReader::MaxDescription);
        else if (m_key == "color_code")
            setText(v, c.color_code, ContentReader::MaxOtherText);
        else if (m_key == "group")
            setText(v, c.group, ContentReader::MaxOtherText);
    }

    void setChallengeText(const Scalar &v, QString &out)
    {
        if (v.kind == Scalar::Kind::Text && qsizetype(v.text->size()) > ContentReader::MaxChallengeText) {
            // UTF-8 bytes first: most texts are short, and only a long one is counted in characters.
            const qsizetype characters = QString::fromUtf8(v.text->data(), qsizetype(v.text->size())).size();
            if (characters > ContentReader::MaxChallengeText) {
                m_challengeTooLong = true;
                m_challengeTextSize = characters;
                out = QString();
                return;
            }
        }
        setText(v, out, ContentReader::MaxChallengeText);
    }

    void setChallengeField(const Scalar &v)
    {
        ZibClass::Chalenge &c = *m_challenge;
        if (m_key == "id")
            toInt(v, c.id);
        else if (m_key == "point")
            toInt(v, c.point);
        else if (m_key == "players_min")
            toInt(v, c.players_min);
        else if (m_key == "timer")
            toInt(v, c.timer);
        else if (m_key == "title")
            setText(v, c.title, ContentReader::MaxOtherText);
        else if (m_key == "text")
            setChallengeText(v, c.text);
        else if (m_key == "p1")
            setText(v, c.p1, ContentReader::MaxOtherText);
        else if (m_key == "p2")
            setText(v, c.p2, ContentReader::MaxOtherText);
        else if (m_key == "soft" && v.kind == Scalar::Kind::Bool)
            c.soft = v.b;
        else if (m_key == "truth" && v.kind == Scalar::Kind::Bool)
            c.truth = v.b;
        else if (m_key == "like")
            toInt(v, c.like);
        else if (m_key == "dislike")
            toInt(v, c.dislike);
    }

    Where m_where = Where::Start;
    int m_skip = 0;
    std::string m_key;
    CategoryPtr m_category;
    ChalengePtr m_challenge;
    bool m_challengeTooLong = false;
    qsizetype m_challengeTextSize = 0;
    QHash<QByteArray, QString> m_shortTexts;
};

}  // namespace

namespace ContentReader {

ContentRead read(QByteArrayView utf8)
{
    ContentRead result;
    if (utf8.trimmed().isEmpty()) {
        result.why = QStringLiteral("empty");
        return result;
    }
    CategorySax sax;
    const bool parsed = json::sax_parse(utf8.begin(), utf8.end(), &sax);
    result.droppedElements = sax.droppedElements;
    result.cutTexts = sax.cutTexts;
    result.droppedChallenges = sax.droppedChallenges;
    result.examples = sax.examples;
    if (!parsed) {
        result.why = sax.notAList ? QStringLiteral("not a list of categories") : sax.why;
        return result;
    }
    const bool playable = std::any_of(sax.categories.cbegin(), sax.categories.cend(),
                                      [](const CategoryPtr &c) { return !c->challenges.isEmpty(); });
    if (!playable) {
        result.why = QStringLiteral("no category with a challenge");
        return result;
    }
    result.categories = std::move(sax.categories);
    return result;
}

}  // namespace ContentReader
