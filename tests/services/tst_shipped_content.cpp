// The content that velmo-services ships (services/content) checked against
// the rules every document keeps, as one table: a row per language and rule.
// A failing row lists the offending challenges by id.

#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

using namespace ServicesHttp;
using json = nlohmann::ordered_json;

namespace {

// Both paths come from the build as macros. QStringLiteral accepts nothing but a literal, so the
// build has to define them as quoted strings and not as bare paths.
const QString kContent = QStringLiteral(VELMO_SHIPPED_CONTENT);
const QString kTranslations = QStringLiteral(VELMO_TRANSLATIONS);
// What a successful answer holds before the document itself. served() compares it byte for byte
// and cuts off exactly this many bytes, so a changed order of members or an added blank in the
// answer counts as a failed request.
const QByteArray kPrefix = R"({"result":"ok","data":)";

// The languages of the game with the first digit of their challenge ids.
struct Language
{
    QString name;
    // uniqueIds() expects this as the ten-thousands digit of an id: 20315 is a French challenge,
    // in the category whose old id is 3.
    int digit;
};
// The order matters: initTestCase() appends one document per entry, and rules_data() passes a
// position in this list that rules() uses as an index into m_documents.
const QList<Language> kLanguages{{"English", 1}, {"French", 2}, {"Italian", 3}, {"Spanish", 4}, {"German", 5}};

// The eight categories, the same in every language and in this order.
struct CategorySpec
{
    int id;
    // Two other rules derive values from it: the icon's file name ("icon_new_3.png" for 3) and the
    // middle two digits of every challenge id in the category.
    int oldId;
    // Compared as an exact string, so letter case and the number of digits count; some entries
    // have six digits, some eight.
    const char *colour;
    const char *group;
    // Repeated in each challenge of the category; wellFormedRecords() compares the two.
    int point;
};
// Documents are matched to this table by position, and Challenge::category is an index into it.
// Reordering the entries therefore changes which category of a document each one is held against.
const CategorySpec kCategories[] = {
    {101, 1, "4FC3F7", "party", 1},   {102, 2, "FF7043", "party", 1},   {103, 3, "EC407AFF", "party", 2},
    {104, 4, "AB47BC", "party", 2},   {105, 5, "66BB6A", "friends", 1}, {106, 6, "26A69AE6", "friends", 1},
    {107, 7, "5C6BC0", "friends", 1}, {108, 8, "FFA726", "friends", 3},
};
constexpr int kCategoryCount = int(std::size(kCategories));

// Both member lists are compared with the keys in the order they are stored, so a missing, extra
// or moved member breaks the rule. This depends on ordered_json; plain nlohmann::json would sort
// the keys and lose the order of the file.
const std::vector<std::string> kCategoryMembers{"id", "old_id", "image", "name", "description", "color_code",
                                                "group", "challenges"};
const std::vector<std::string> kChallengeMembers{"id", "point", "players_min", "timer", "title", "text",
                                                 "p1", "p2", "soft", "truth", "like", "dislike"};

constexpr int kMaxTextLength = 140;  // what the challenge card shows uncut at its smallest
constexpr int kMaxNameLength = 14;   // a category tile's name and description
constexpr int kMaxDescriptionLength = 46;
constexpr int kMinPerLanguage = 1500;  // challenges with "soft": false
constexpr int kMinPerCategory = 150;
constexpr int kMinTruthPercent = 45;  // of the challenges of a category that are not soft
constexpr int kMaxTruthPercent = 55;
constexpr int kMinSoftPerKind = 40;  // English only: soft truths, and soft dares, per category
constexpr int kMinSecondPlayerPercent = 15;
constexpr int kMinTimedDarePercent = 15;

// Lets a message show a value of the wrong type in place of failing on it: a string comes back
// without its quotes, anything else as JSON text, so 5 gives "5" and an absent member that was
// defaulted to json() gives "null".
QString q(const json &j)
{
    return QString::fromStdString(j.is_string() ? j.get<std::string>() : j.dump());
}

struct Challenge
{
    int id = 0;
    int category = 0;  // index into kCategories
    bool truth = false;
    bool soft = false;
    int timer = 0;
    QString text, p1, p2;
    QString label() const { return QString::number(id); }
};

struct Document
{
    QString language;
    int digit = 0;
    QByteArray raw;
    json doc;
    // When this is set, rules() reports it for each rule of the language and runs none of the
    // checks, so the checks can rely on doc being an array.
    QString error;  // set when the file is missing or not a document
    // Holds challenges of the first kCategoryCount categories at most, so that their category
    // index stays inside the table. Rules that must see malformed records walk doc instead.
    QList<Challenge> challenges;  // every challenge whose members have their types
    QList<Challenge> inCategory(int category) const
    {
        QList<Challenge> out;
        for (const auto &c : challenges)
            if (c.category == category)
                out << c;
        return out;
    }
};

QRegularExpression rx(const QString &pattern, bool caseInsensitive = true)
{
    // Without Unicode properties, \b would know ASCII letters alone. In " étais-tu" neither the
    // blank nor the "é" would then be a word character, no boundary would lie between them, and
    // patterns such as "\bétais-tu" would miss.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

// ---------------------------------------------------------------- durations

// The durations a text names, in seconds, by the language's own patterns:
// a number (digits or words) before a unit of seconds or minutes, and the
// language's set phrases ("half a minute", "un minuto e mezzo"). A bare "a
// second" is not a duration: in English, French, Italian and Spanish the same
// word is the ordinal ("a second round", "une seconde fois", "un secondo
// giro", "un segundo intento") or "according to" (Italian "secondo te"), so
// seconds count only with a number of two or more.
struct DurationPatterns
{
    // Group 1 is the number and group 2 the unit. Number words and units are spliced into this
    // expression, so any group inside them has to be non-capturing or these two positions shift.
    QRegularExpression counted;  // captures: number, unit
    QList<QPair<QRegularExpression, int>> numbers;  // number words, whole-word
    QList<QPair<QRegularExpression, int>> phrases;
};

const DurationPatterns &durationPatterns(const QString &language)
{
    // Each language's expressions are built on first use and kept. The function hands out
    // references into the map, which stay valid when other languages are added later, because
    // std::map does not move its elements on insertion.
    static std::map<QString, DurationPatterns> cache;
    if (auto it = cache.find(language); it != cache.end())
        return it->second;
    QList<QPair<QString, int>> numbers;
    QString units;
    DurationPatterns p;
    if (language == u"English") {
        numbers = {{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6}, {"seven", 7},
                   {"eight", 8}, {"nine", 9}, {"ten", 10}, {"fifteen", 15}, {"twenty", 20}, {"thirty", 30},
                   {"forty-five", 45}, {"forty", 40}, {"fifty", 50}, {"sixty", 60}, {"ninety", 90}};
        units = "seconds?|secs?|minutes?|mins?";
        // The order is needed, because namedDurations() removes each phrase before it tries the
        // next. "A minute and a half" and "half a minute" both contain "a minute"; with the
        // shortest pattern first they would be read as 60 s and not as 90 and 30.
        p.phrases = {{rx("\\ba\\s+minute\\s+and\\s+a\\s+half\\b"), 90},
                     {rx("\\bhalf\\s+a\\s+minute\\b"), 30},
                     {rx("\\b(?:a|the\\s+next)\\s+minute\\b"), 60}};
    } else if (language == u"French") {
        numbers = {{"une?", 1}, {"deux", 2}, {"trois", 3}, {"quatre-vingt-dix", 90}, {"quatre", 4}, {"cinq", 5},
                   {"six", 6}, {"sept", 7}, {"huit", 8}, {"neuf", 9}, {"dix", 10}, {"quinze", 15}, {"vingt", 20},
                   {"trente", 30}, {"quarante-cinq", 45}, {"quarante", 40}, {"cinquante", 50}, {"soixante", 60}};
        units = "secondes?|sec|minutes?|min";
        // A plain "une minute" needs no phrase: "une" is a number word for 1, so the counted
        // pattern gives 60. The phrases cover the forms where a half changes the value.
        p.phrases = {{rx("\\bune\\s+demi-minute\\b"), 30}, {rx("\\bune\\s+minute\\s+et\\s+demie\\b"), 90}};
    } else if (language == u"Italian") {
        numbers = {{"un[oa]?", 1}, {"due", 2}, {"tre", 3}, {"quattro", 4}, {"cinque", 5}, {"sei", 6},
                   {"sette", 7}, {"otto", 8}, {"nove", 9}, {"dieci", 10}, {"quindici", 15}, {"venti", 20},
                   {"trenta", 30}, {"quarantacinque", 45}, {"quaranta", 40}, {"cinquanta", 50}, {"sessanta", 60},
                   {"novanta", 90}};
        units = "secondi|secondo|minuti|minuto";
        p.phrases = {{rx("\\bmezzo\\s+minuto\\b"), 30}, {rx("\\bun\\s+minuto\\s+e\\s+mezzo\\b"), 90}};
    } else if (language == u"Spanish") {
        numbers = {{"un[oa]?", 1}, {"dos", 2}, {"tres", 3}, {"cuatro", 4}, {"cinco", 5}, {"seis", 6},
                   {"siete", 7}, {"ocho", 8}, {"nueve", 9}, {"diez", 10}, {"quince", 15}, {"veinte", 20},
                   {"treinta", 30}, {"cuarenta\\s+y\\s+cinco", 45}, {"cuarenta", 40}, {"cincuenta", 50},
                   {"sesenta", 60}, {"noventa", 90}};
        units = "segundos?|minutos?";
        p.phrases = {{rx("\\bmedio\\s+minuto\\b"), 30}, {rx("\\bun\\s+minuto\\s+y\\s+medio\\b"), 90}};
    } else if (language == u"German") {
        // The first pattern takes "ein", "eine", "einer" and "einen", so "eine Minute" is read as
        // 1 and a unit, which makes 60 s. "Eine halbe Minute" has a word in between and needs its
        // own phrase below.
        numbers = {{"ein(?:e[rn]?)?", 1}, {"zwei", 2}, {"drei", 3}, {"vier", 4}, {"fünf", 5}, {"sechs", 6},
                   {"sieben", 7}, {"acht", 8}, {"neun", 9}, {"zehn", 10}, {"fünfzehn", 15}, {"zwanzig", 20},
                   {"dreißig", 30}, {"fünfundvierzig", 45}, {"vierzig", 40}, {"fünfzig", 50}, {"sechzig", 60},
                   {"neunzig", 90}};
        units = "sekunden|sekunde|minuten|minute";
        p.phrases = {{rx("\\beine\\s+halbe\\s+minute\\b"), 30}, {rx("\\b(?:anderthalb|eineinhalb)\\s+minuten\\b"), 90}};
    }
    QStringList words;
    for (const auto &[word, value] : numbers) {
        words << word;
        // The anchors make the whole word match. numberValue() takes the first hit in list order,
        // so without them "sixty" would already match the entry "six" and be read as 6.
        p.numbers.append({rx("^(?:" + word + ")$"), value});
    }
    // The look-behind keeps a number from starting in the middle of a word, and the look-ahead
    // keeps a unit from being the start of a longer one, as "second" in "secondary". The separator
    // may be a hyphen, for "30-second toast" or "Zehn-Sekunden-Rede". In "forty-five seconds" the
    // scan meets "forty-five" first and takes it whole, so the "five" inside it is not read again.
    p.counted = rx(QStringLiteral("(?<![\\p{L}\\d])(\\d+|%1)(?:\\s+|-)(%2)(?![\\p{L}])").arg(words.join(u'|'), units));
    return cache.emplace(language, std::move(p)).first->second;
}

// Digits are tried first, then the number words regardless of case. A word that fits neither gives
// 0, and so do digits too large for an int.
int numberValue(const DurationPatterns &p, const QString &word)
{
    bool isNumber = false;
    const int n = word.toInt(&isNumber);
    if (isNumber)
        return n;
    for (const auto &[pattern, value] : p.numbers)
        if (pattern.match(word).hasMatch())
            return value;
    return 0;
}

QSet<int> namedDurations(const QString &language, const QString &text)
{
    const DurationPatterns &p = durationPatterns(language);
    // A set, so a text that names the same length twice gives it once, and timers() can ask
    // whether the timer is among the lengths named.
    QSet<int> out;
    // A set phrase is taken out before numbers are read, so "un minuto e
    // mezzo" is 90 s and not also "un minuto".
    QString rest = text;
    for (const auto &[pattern, seconds] : p.phrases) {
        if (pattern.match(rest).hasMatch())
            out.insert(seconds);
        // Takes out every occurrence, not just the first. The blank put in its place keeps the
        // words on both sides from growing together into one.
        rest.replace(pattern, QStringLiteral(" "));
    }
    auto it = p.counted.globalMatch(rest);
    while (it.hasNext()) {
        const auto m = it.next();
        const int n = numberValue(p, m.captured(1));
        // In each language's list the minute units begin with "min" and the second units with
        // "sec", "seg" or "sek", so three letters decide. A unit added to a list has to keep to
        // this.
        const bool minutes = m.captured(2).startsWith(QStringLiteral("min"), Qt::CaseInsensitive);
        // One minute counts, one second does not: "one minute" gives 60, while "un segundo
        // intento" is captured as 1 and "segundo" and then dropped because 1 is below 2.
        if (minutes)
            out.insert(n * 60);
        else if (n >= 2)
            out.insert(n);
    }
    return out;
}

// ------------------------------------------------------------------ genders

// Where a language marks a player's gender, the text must agree with the
// challenge's demand. The check looks only at forms that unmistakably point
// at one player, so that a sound text never fails:
// - English: a text that names {Player2} and speaks of a person with "he /
//   him / his / himself" only asks for a man as second player, with "she /
//   her / hers / herself" only for a woman (both kinds at once: not judged).
//   The current player is "you" and carries no grammatical gender.
// - French, Italian, Spanish: the word right after a second-person form of
//   "to be / to feel / to become" (tu es, es-tu, t'es, tu serais, tu te sens;
//   sei, saresti, ti sei, ti senti; eres, estás, te sientes, has estado ...),
//   past a few adverbs (déjà, jamais, mai, già, muy, nunca ...), is the
//   predicate about the current player: a feminine form (French -ée, -euse,
//   -ive and a list such as prête, seule, jalouse; Italian and Spanish -a)
//   asks for a woman, a masculine one (-é, -eux, -if and a list; -o) for a
//   man. The same after "{Player2} est / è / es / está ..." for the second
//   player, unless a preposition makes {Player2} no subject ("con {Player2}
//   sarebbe stata un'amicizia"). Articles, determiners and prepositions end
//   the search, since a noun's own gender says nothing about the player ("tu
//   es une star"), and an Italian participle after "la / lo / le / li"
//   agrees with that object ("te la sei cavata").
// - German: predicative adjectives do not change, so only a feminine noun in
//   -in after "du bist / bist du / wärst du / du als" (or "{Player2} ist"),
//   and "du als Frau / Mann", mark a player.
// - Every language: no split forms ("allé(e)", "listo/a", "Spieler*in",
//   "amig@s"): a text is either neutral or written for one gender.
// Words in quotation marks are left out: they are spoken to someone else.
struct GenderMark
{
    int player;  // 1 or 2
    QString gender;  // "M" or "W"
    // The word that led to the mark, kept for the report; no decision depends on it.
    QString form;
};

const QRegularExpression &splitForms()
{
    // The letter before the sign is part of each of the first four forms, so a bracket after a
    // blank does not count, and the captured piece is short: "t(e)" from "prêt(e)". The look-ahead
    // after a slash lets "and/or" pass, since the "o" there is followed by another letter.
    static const QRegularExpression r = rx(QStringLiteral(
        "\\p{L}\\((?:e|es|a|as|o|os|in|innen|ne|le|se|sse|rice|euse|ive)\\)"
        "|\\p{L}/(?:e|es|a|as|o|os|in|innen)(?!\\p{L})"
        "|\\p{L}[*:_·](?:in|innen|e|es|a|o)(?!\\p{L})"
        "|\\p{L}@|ə"));
    return r;
}

// Expects a word in lower case. The lists come before the endings: they hold forms the endings
// can't tell ("venue", "prêt"), and the invariant words end like masculine forms without being
// any. Thus "allée" gives "W" by its ending, "venue" gives "W" by the list, and "été" gives
// nothing. An empty answer means no verdict.
QString genderOfFrench(const QString &word)
{
    static const QSet<QString> feminine{"prête", "contente", "seule", "sûre", "fière", "jalouse", "déçue",
        "surprise", "venue", "partie", "sortie", "perdue", "morte", "bonne", "gentille", "belle", "folle", "douce",
        "mignonne", "coquine", "têtue", "première", "dernière", "prise", "assise", "vendue", "tenue", "rousse",
        "blonde", "brune", "grande", "petite", "forte", "nulle", "chaude", "froide", "sotte", "maligne",
        "émue", "nue", "vieille", "ravie", "servie", "réussie", "endormie", "ouverte", "certaine", "prudente",
        "patiente", "méchante", "gourmande", "bavarde", "élue", "crue", "battue", "vaincue", "intriguée"};
    static const QSet<QString> masculine{"prêt", "content", "seul", "sûr", "fier", "jaloux", "déçu", "surpris",
        "venu", "parti", "sorti", "perdu", "mort", "bon", "gentil", "beau", "fou", "doux", "mignon", "coquin", "têtu",
        "premier", "dernier", "pris", "assis", "vendu", "tenu", "roux", "blond", "brun", "grand", "petit", "fort",
        "nul", "chaud", "froid", "sot", "malin", "ému", "nu", "vieux", "ravi", "servi", "réussi", "endormi",
        "ouvert", "certain", "prudent", "patient", "méchant", "gourmand", "bavard", "élu", "cru", "battu", "vaincu"};
    static const QSet<QString> invariant{"été", "côté", "bébé", "thé", "café", "vérité", "moitié", "pitié",
        "santé", "beauté", "liberté", "clé", "mieux", "deux", "ceux", "eux", "jeux", "yeux", "lieux", "cheveux", "feux"};
    if (feminine.contains(word))
        return "W";
    if (masculine.contains(word))
        return "M";
    // Has to come before the endings are tried: "deux" ends in "eux" and "côté" in "é", and both
    // would otherwise be taken for a man.
    if (invariant.contains(word))
        return {};
    if (word.endsWith("ée") || word.endsWith("euse") || word.endsWith("ive"))
        return "W";
    if (word.endsWith(u'é') || word.endsWith("eux") || word.endsWith("if"))
        return "M";
    return {};
}

// Italian and Spanish: -o masculine, -a feminine, but not for words that
// are no predicate about the player (articles, determiners, prepositions,
// conjunctions and adverbs in -o/-a, gerunds in -ndo: "estás ocultando").
QString genderOfRomance(const QString &word, const QSet<QString> &notPredicates)
{
    // These exits come before the endings, because "ocultando" ends in -o and "una" in -a. The
    // length test drops short words such as "de" or "la", which therefore need no entry in the
    // lists.
    if (word.size() < 3 || notPredicates.contains(word) || word.endsWith("ndo"))
        return {};
    if (word.endsWith(u'o') || word.endsWith("os"))
        return "M";
    // The plural endings -os and -as are read like the singular. An accented last letter is a
    // different character, so "está" ends in neither form.
    if (word.endsWith(u'a') || word.endsWith("as"))
        return "W";
    return {};
}

const QSet<QString> &italianNotPredicates()
{
    // Some of these words are also among the adverbs that the Italian pattern skips, and they are
    // needed here as well. When nothing follows the adverb, as in "Sei troppo?", the expression
    // backs up and captures the adverb itself, which would pass for a masculine form.
    static const QSet<QString> s{"una", "uno", "ora", "qua", "già", "più", "troppo", "molto", "poco", "tanto",
        "quanto", "solo", "quasi", "fuori", "dentro", "sopra", "sotto", "contro", "senza", "tipo", "della", "alla",
        "nella", "dalla", "sulla", "ancora", "adesso", "prima", "dopo", "mica", "proprio", "davvero", "cosa",
        "qualcosa", "questa", "questo", "quella", "quello", "mia", "mio", "tua", "tuo", "sua", "suo", "nostra",
        "nostro", "altra", "altro", "nessuna", "nessuno", "tutta", "tutto", "ogni", "qualche", "certo", "invece",
        "meglio", "peggio", "ciascuno", "ciascuna", "lontano", "vicino", "dietro", "verso", "presto", "tardi",
        "quando", "spesso", "subito", "soprattutto", "nulla", "nemmeno", "almeno", "apposta", "appena", "lungo",
        "presso", "abbastanza", "così", "anche",
        // nouns that stay the same in the plural, after "sei" as the number six
        "foto", "euro", "auto", "radio", "moto", "video", "audio", "metro"};
    return s;
}

const QSet<QString> &spanishNotPredicates()
{
    // Kept apart from the Italian list because the same word can differ: "pronto" means "soon" in
    // Spanish and says nothing about the player, but "ready" in Italian, where it marks a man.
    static const QSet<QString> s{"una", "uno", "unos", "unas", "las", "los", "para", "como", "tanto", "poco",
        "mucho", "algo", "nada", "todo", "toda", "todos", "todas", "solo", "casi", "fuera", "dentro", "encima",
        "ahora", "nunca", "tipo", "cada", "esta", "este", "esa", "ese", "eso", "esto", "aquel", "aquella", "nuestra",
        "nuestro", "otra", "otro", "cualquiera", "alguna", "alguno", "ninguna", "ninguno", "mucha", "poca", "tanta",
        "cuánto", "cuánta", "hacia", "hasta", "sobre", "entre", "desde", "según", "contra", "durante", "mediante",
        "menos", "demasiado", "bastante", "medio", "cerca", "lejos", "arriba", "abajo", "afuera", "adentro", "pronto",
        "temprano", "claro", "quizá", "quizás", "acaso", "luego", "mismo", "misma", "cosa", "persona", "cuando",
        "donde", "adonde", "cuanto", "apenas", "mañana", "todavía", "junto", "debajo"};
    return s;
}

struct PredicatePattern
{
    int player;
    // Captures the predicate word; for the second player first the word
    // before "{Player2}", if any.
    QRegularExpression pattern;
};

// Each expression is a subject with its verb, then any number of adverbs, then the one word to be
// judged. No more than that word is looked at: in "tu es une vraie star" it is "une", which has no
// gender for genderOfFrench(), and the search ends there. A language without such patterns gets an
// empty list.
QList<PredicatePattern> romancePatterns(const QString &language)
{
    // Letters only, so the word stops at a bracket, slash, hyphen or apostrophe: from "Es-tu
    // prêt(e)" it takes "prêt".
    const QString w = QStringLiteral("([\\p{L}]+)");
    if (language == u"French") {
        // The group may repeat or be absent, which skips "plutôt" in "Tu es plutôt prêt" and
        // reaches "prêt". With nothing after the adverb, as in "Tu es bien ?", the match backs up
        // and yields "bien", for which genderOfFrench() has no verdict.
        const QString adverbs = "(?:\\s+(?:déjà|jamais|vraiment|encore|toujours|plus|très|trop|assez|si|aussi|"
                                "plutôt|souvent|parfois|bien|mieux|pas|vite|carrément|complètement|totalement|"
                                "secrètement|tellement|même|un\\s+peu))*";
        // Covers the statement ("tu es"), the contracted form ("t'es") and the inverted question
        // ("es-tu"), with straight and curly apostrophes. All groups are non-capturing, because
        // the predicate has to stay group 1 for the first player.
        const QString you = "(?:\\btu\\s+(?:n[’']\\s*)?(?:es|étais|serais|seras|as\\s+été|avais\\s+été|"
                            "aurais\\s+été|te\\s+sens|te\\s+sentirais|te\\s+sentais|restes|deviens)"
                            "|\\btu\\s+(?:ne\\s+)?t[’']\\s*(?:es|étais)|(?<![\\p{L}])t[’']\\s*(?:es|étais)(?:-tu)?"
                            "|\\b(?:es|étais|serais|seras)-tu|\\b(?:as|aurais)-tu\\s+été|\\bte\\s+sens-tu)";
        // The optional word before the name is group 1 here and moves the predicate to group 2.
        // genderMarks() reads the groups by player, so a pattern for player 2 must keep both of
        // them, in this order.
        const QString second = "(?:([\\p{L}]+)\\s+)?\\{Player2\\}\\s+(?:n[’']\\s*)?(?:est|était|serait|sera|a\\s+été|aurait\\s+été|"
                               "s[’']\\s*est|se\\s+sent|se\\s+sentirait|reste|devient)";
        return {{1, rx(you + adverbs + "\\s+" + w)}, {2, rx(second + adverbs + "\\s+" + w)}};
    }
    if (language == u"Italian") {
        const QString adverbs = "(?:\\s+(?:mai|già|davvero|proprio|più|molto|troppo|così|sempre|ancora|"
                                "abbastanza|anche|veramente|tanto|poco|segretamente|forse|meno|tu|un\\s+po[’']))*";
        // A look-behind needs a fixed width, so each pronoun has its own, with a single blank. In
        // "Come te la sei cavata" the one for "la" rejects "sei", and "cavata" is not taken for a
        // woman.
        const QString you = "(?:(?<!la\\s)(?<!le\\s)(?<!lo\\s)(?<!li\\s)(?<!l['’])"
                            "\\b(?:non\\s+)?(?:sei|eri|saresti|sarai|fossi)"
                            "|\\b(?:non\\s+)?ti\\s+(?:sei|senti|sentiresti|sentivi|eri))";
        // In "con {Player2} sarebbe stata" group 1 is "con" and group 2 "stata"; the caller drops
        // the match because of the first. With no word in front, group 1 is empty and the match
        // stands.
        const QString second = "(?:([\\p{L}]+)\\s+)?\\{Player2\\}\\s+(?:non\\s+)?(?:è|era|sarebbe|sarà|fosse|si\\s+è|si\\s+sente|"
                               "si\\s+sentirebbe)";
        return {{1, rx(you + adverbs + "\\s+" + w)}, {2, rx(second + adverbs + "\\s+" + w)}};
    }
    if (language == u"Spanish") {
        const QString adverbs = "(?:\\s+(?:muy|más|tan|realmente|de\\s+verdad|siempre|todavía|aún|"
                                "alguna\\s+vez|nunca|un\\s+poco|ya|secretamente|tú))*";
        // Verbs of seeming, feeling, becoming and remaining stand beside the two verbs for "to
        // be", because an adjective after them agrees with the player in the same way: "te sientes
        // sola".
        const QString you = "(?:\\b(?:no\\s+)?(?:eres|eras|serías|serás|estás|estabas|estarías|estuviste|"
                            "has\\s+estado|habrías\\s+estado|has\\s+sido|pareces|te\\s+sientes|te\\s+sentirías|"
                            "te\\s+sentiste|te\\s+has\\s+sentido|te\\s+pones|te\\s+pondrías|te\\s+pusiste|"
                            "te\\s+has\\s+puesto|te\\s+quedaste|te\\s+quedarías|te\\s+has\\s+quedado))";
        const QString second = "(?:([\\p{L}]+)\\s+)?\\{Player2\\}\\s+(?:no\\s+)?(?:es|era|sería|será|está|estaba|estaría|estuvo|"
                               "ha\\s+estado|se\\s+siente|se\\s+pone|se\\s+pondría|parece)";
        return {{1, rx(you + adverbs + "\\s+" + w)}, {2, rx(second + adverbs + "\\s+" + w)}};
    }
    // For a language without patterns the caller's loop has nothing to run, so no mark is made.
    return {};
}

// Gives one mark per form found. In the languages that go by patterns, marks for the first player
// come before those for the second, and the expected strings in the test data rely on that order.
QList<GenderMark> genderMarks(const QString &language, const QString &challengeText)
{
    // Quoted words are said to someone else ("Tell {Player2}: 'You are the
    // queen of my heart'") and say nothing about who speaks them.
    static const QRegularExpression quoted = rx(QStringLiteral("„[^“”\"]*[“”\"]|“[^”]*”|\"[^\"]*\"|«[^»]*»|»[^«]*«"));
    // Works on a copy with each quotation replaced by a blank, so the words around it do not
    // merge. The caller still has the whole text for its report.
    QString text = challengeText;
    text.replace(quoted, QStringLiteral(" "));
    QList<GenderMark> marks;
    if (language == u"English") {
        // Without a second player in the text a pronoun is about somebody else: the "her" in "Call
        // your aunt and tell her a joke" asks nothing of the players.
        if (!text.contains("{Player2}"))
            return marks;
        static const QRegularExpression he = rx("\\b(?:he|him|his|himself)\\b");
        static const QRegularExpression she = rx("\\b(?:she|her|hers|herself)\\b");
        const auto m = he.match(text), f = she.match(text);
        // True when exactly one of the two kinds occurs. With both, as in "he or she", or with
        // neither, the two sides are equal and no mark is made. One mark is enough however many
        // pronouns there are.
        if (m.hasMatch() != f.hasMatch())
            marks.append({2, m.hasMatch() ? "M" : "W", m.hasMatch() ? m.captured() : f.captured()});
        return marks;
    }
    if (language == u"German") {
        // A feminine noun in -in (Lehrerin, Gewinnerin), not one of the
        // nouns that merely end so.
        static const QSet<QString> notFeminine{"Berlin", "Termin", "Kamin", "Benzin", "Vitamin", "Magazin",
                                               "Delfin", "Rosmarin", "Cousin", "Harlekin", "Pinguin", "Urin",
                                               "Medizin", "Disziplin", "Zeppelin"};
        // After the verb come optional adverbs, an optional article, at most one lower-case word
        // and then a capitalised noun in -in. "Wärst du eine gute Lehrerin" passes through "eine"
        // and "gute" to "Lehrerin". The look-ahead makes the noun end there, so the plural
        // "Lehrerinnen" does not match.
        const QString lead = "(?:\\s+(?:wirklich|eigentlich|schon|mal|jemals|je|eher|mehr|noch|ganz|so|sehr|"
                             "immer|heimlich|auch|denn|ehrlich|nicht))*\\s+(?:(?:eine?|einer|die|deine|unsere)\\s+)?"
                             "(?:\\p{Ll}+\\s+)?(\\p{Lu}\\p{L}+in)(?!\\p{L})";
        // These two are case-sensitive, because ignoring case would make \p{Lu} and \p{Ll} match
        // letters of either case and any word in -in would pass for a noun. The (?i:...) part
        // restores the tolerance for the verb and pronoun, which may open a sentence.
        const QList<PredicatePattern> patterns{
            {1, rx("(?i:\\bdu\\s+(?:bist|warst|wärst|wirst)|\\b(?:bist|warst|wärst|wirst)\\s+du|\\bdu\\s+als)" + lead, false)},
            {2, rx("\\{Player2\\}\\s+(?i:ist|war|wäre|wird)" + lead, false)}};
        for (const auto &p : patterns) {
            auto it = p.pattern.globalMatch(text);
            while (it.hasNext()) {
                const QString noun = it.next().captured(1);
                // Nouns in -ein, such as "Stein" or "Verein", are dropped by their ending and the
                // rest by the list. "Bist du schon mal in Berlin" does reach this line: "in" fills
                // the place of the lower-case word, and "Berlin" is then found in the list.
                if (!notFeminine.contains(noun) && !noun.endsWith("ein"))
                    marks.append({p.player, "W", noun});
            }
        }
        // Neither noun ends in -in, so the patterns above can't see them. This is also the one
        // German form that can mark a man.
        static const QRegularExpression as = rx("\\bdu\\s+als\\s+(?:eine?\\s+)?(Frau|Mann)\\b");
        if (const auto m = as.match(text); m.hasMatch())
            marks.append({1, m.captured(1).compare("Frau", Qt::CaseInsensitive) == 0 ? "W" : "M", m.captured(1)});
        return marks;
    }
    // "{Player2}" after a preposition is not the subject: "con {Player2}
    // sarebbe stata un'amicizia".
    static const QSet<QString> prepositions{"à", "de", "d", "avec", "pour", "par", "sans", "chez", "sur", "entre",
        "contre", "a", "di", "da", "con", "per", "su", "tra", "fra", "in", "para", "por", "sin", "sobre", "hacia",
        "hasta", "según", "ante"};
    for (const auto &p : romancePatterns(language)) {
        auto it = p.pattern.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            // The first group is a preposition here just when a pattern for player 2 found one in
            // front of the name. For player 1 it is the predicate, which is why the player is
            // tested first.
            if (p.player == 2 && prepositions.contains(m.captured(1).toLower()))
                continue;
            // Lower case, because the word lists and endings that follow are written so, while the
            // patterns accept any case.
            const QString word = m.captured(p.player == 2 ? 2 : 1).toLower();
            QString gender;
            if (language == u"French")
                gender = genderOfFrench(word);
            else
                gender = genderOfRomance(word, language == u"Italian" ? italianNotPredicates() : spanishNotPredicates());
            // No gender means that the word says nothing about the player, as an article or adverb
            // does, so the text stays unjudged at this place.
            if (!gender.isEmpty())
                marks.append({p.player, gender, word});
        }
    }
    return marks;
}

// ------------------------------------------------------------ form of address

// The one form of address of each language: the formal or plural-formal
// forms that must not appear. Italian "Lei" and German "Sie / Ihnen / Ihr"
// count only when capitalised inside a sentence (lower case they mean "she /
// they / her"); at a sentence start they are left alone, and so in German
// after a colon, where a whole sentence starts with a capital ("Duell: Ihr
// nennt abwechselnd …").
QRegularExpression formalAddress(const QString &language)
{
    if (language == u"French")
        return rx("(?<!rendez-)\\b(?:vous|votre|vos)\\b");
    if (language == u"Italian")
        return rx("(?<=[\\p{Ll},;:]\\s)(?:Lei|Le|La\\s+prego|Suo|Sua|Suoi|Sue)\\b", false);
    if (language == u"Spanish")
        return rx("\\b(?:usted|ustedes|vosotros|vosotras|vuestro|vuestra|vuestros|vuestras|os)\\b");
    if (language == u"German")
        return rx("(?<=[\\p{Ll},;]\\s)(?:Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\\b", false);
    return {};
}

// ---------------------------------------------------------------------- ids

// <language digit><category digit pair><index>: five digits with an index of
// 01..99 (the first records of each category), or six with 100..999.
bool wellFormedId(int id, int digit, int oldId)
{
    if (id >= 10000 && id < 100000)
        return id / 10000 == digit && (id / 100) % 100 == oldId && id % 100 != 0;
    if (id >= 100000 && id < 1000000)
        return id / 100000 == digit && (id / 1000) % 100 == oldId && id % 1000 >= 100;
    return false;
}

// ------------------------------------------------------- French typography

bool narrowOrNoBreak(QChar c)
{
    return c == QChar(0x00A0) || c == QChar(0x202F);
}

// French sets ? ! : ; and the inner side of « » off by a space that does not
// break, so that a mark never starts a line of its own: an ordinary space
// there, or none, is wrong. "?!" and "!!" follow each other directly; a colon
// between digits is a time or a score ("20:30").
QStringList frenchSpacing(const QString &text)
{
    QStringList wrong;
    auto describe = [](QChar space, const QString &where) {
        return (space.isSpace() ? QStringLiteral("an ordinary space ") : QStringLiteral("no space ")) + where;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar before = i > 0 ? text[i - 1] : QChar();
        const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == u'«') {
            if (!narrowOrNoBreak(after))
                wrong << describe(after, QStringLiteral("after «"));
            continue;
        }
        if (!QStringLiteral("?!:;»").contains(c) || narrowOrNoBreak(before))
            continue;
        if ((c == u'?' || c == u'!') && (before == u'?' || before == u'!'))
            continue;
        if (c == u':' && before.isDigit() && after.isDigit())
            continue;
        wrong << describe(before, QStringLiteral("before ") + c);
    }
    return wrong;
}

// --------------------------------------------------------- word lists

// One pattern of whole words or phrases (an entry may end in \w* for a
// stem); no entry matches inside a longer word.
QRegularExpression anyOf(const QStringList &entries)
{
    return rx("(?<![\\p{L}\\p{N}])(?:" + entries.join(u'|') + ")(?![\\p{L}\\p{N}])");
}

// A dare that lasts as long as the game, the round or the evening: a game
// has no end, so such a dare never ends either. "until your next turn" and a
// stated time are the forms to use. An open start ("from now on") lasts as
// long unless the text also names an end or a time.
struct LastingPhrases
{
    QRegularExpression lasting;
    QRegularExpression openStart;
    QRegularExpression end;
};

const LastingPhrases &lastingPhrases(const QString &language)
{
    static const std::map<QString, LastingPhrases> lists{
        {"English",
         {anyOf({"(?:until|till|to)\\s+the\\s+(?:very\\s+)?end\\s+of\\s+the\\s+(?:game|round|evening|night|party)",
                 "for\\s+the\\s+(?:rest|remainder)\\s+of\\s+the\\s+(?:game|round|evening|night|party)",
                 "for\\s+the\\s+(?:whole|entire)\\s+(?:game|round|evening|night)",
                 "all\\s+(?:game|evening|night)\\s+long",
                 "until\\s+the\\s+(?:next|following)\\s+round",
                 "until\\s+the\\s+(?:game|round|evening|night|party)\\s+(?:ends|is\\s+over|finishes)",
                 "until\\s+(?:we|everyone)\\s+(?:stop|stops)\\s+playing", "after\\s+the\\s+game"}),
          anyOf({"from\\s+now\\s+on", "from\\s+this\\s+moment\\s+on", "from\\s+here\\s+on"}),
          anyOf({"until", "till"})}},
        {"French",
         {anyOf({"jusqu[’']\\s*(?:à|a)\\s+la\\s+(?:toute\\s+)?fin\\s+(?:de\\s+la\\s+(?:partie|manche|soirée|nuit)|du\\s+jeu)",
                 "(?:pour|pendant|durant)\\s+(?:tout\\s+)?le\\s+reste\\s+(?:de\\s+la\\s+(?:partie|manche|soirée|nuit)|du\\s+jeu)",
                 "(?:pendant|durant)\\s+toute\\s+la\\s+(?:partie|manche|soirée|nuit)",
                 "(?:pendant|durant)\\s+tout\\s+le\\s+jeu",
                 "jusqu[’']\\s*(?:à|a)\\s+la\\s+(?:prochaine\\s+manche|manche\\s+suivante)",
                 "jusqu[’']\\s*(?:à|a)\\s+ce\\s+que\\s+la\\s+(?:partie|soirée)\\s+(?:se\\s+termine|finisse|soit\\s+finie)",
                 "après\\s+la\\s+partie", "après\\s+le\\s+jeu"}),
          anyOf({"à\\s+partir\\s+de\\s+maintenant", "désormais", "dorénavant"}),
          anyOf({"jusqu[’']\\s*(?:à|au|aux)", "pendant", "durant"})}},
        {"Italian",
         {anyOf({"fino\\s+alla\\s+fine\\s+(?:del\\s+gioco|della\\s+partita|del\\s+round|del\\s+giro|della\\s+manche|della\\s+serata)",
                 "per\\s+(?:tutto\\s+)?il\\s+resto\\s+(?:del\\s+gioco|della\\s+partita|del\\s+round|del\\s+giro|della\\s+serata)",
                 "per\\s+tutt[ao]\\s+(?:la\\s+partita|la\\s+serata|il\\s+gioco|il\\s+round)",
                 "fino\\s+al\\s+(?:prossimo\\s+(?:round|giro)|(?:round|giro)\\s+successivo)",
                 "finché\\s+(?:non\\s+)?(?:finisce|termina)\\s+(?:il\\s+gioco|la\\s+partita|il\\s+round|la\\s+serata)",
                 "dopo\\s+la\\s+partita", "dopo\\s+il\\s+gioco"}),
          anyOf({"d[’']ora\\s+in\\s+poi", "da\\s+(?:ora|adesso)\\s+in\\s+poi", "da\\s+questo\\s+momento"}),
          anyOf({"fino", "finché"})}},
        {"Spanish",
         {anyOf({"hasta\\s+el\\s+(?:final|fin)\\s+(?:del\\s+juego|de\\s+la\\s+(?:partida|ronda|noche|fiesta))",
                 "hasta\\s+que\\s+(?:termine|acabe|se\\s+acabe|finalice)\\s+(?:el\\s+juego|la\\s+(?:partida|ronda|noche|fiesta))",
                 "(?:durante\\s+)?el\\s+resto\\s+(?:del\\s+juego|de\\s+la\\s+(?:partida|ronda|noche|fiesta))",
                 "(?:durante\\s+)?toda\\s+la\\s+(?:partida|ronda|noche|fiesta)", "(?:durante\\s+)?todo\\s+el\\s+juego",
                 "hasta\\s+la\\s+(?:próxima|siguiente)\\s+ronda",
                 "después\\s+(?:del\\s+juego|de\\s+la\\s+partida)"}),
          anyOf({"a\\s+partir\\s+de\\s+ahora", "de\\s+ahora\\s+en\\s+adelante", "desde\\s+ahora"}),
          anyOf({"hasta"})}},
        // "Runde" is also the group of players ("der Rest der Runde", "die
        // ganze Runde"): only its end and the next one are a time.
        {"German",
         {anyOf({"bis\\s+(?:zum\\s+)?Spielende",
                 "bis\\s+zum\\s+Ende\\s+(?:des|dieses)\\s+(?:Spiels|Spieles|Abends)",
                 "bis\\s+zum\\s+Ende\\s+der\\s+(?:Runde|Party|Partie|Nacht)",
                 "bis\\s+zum\\s+(?:Schluss|Ende)(?=\\s*(?:[.!,;–]|$))",
                 "(?:für\\s+)?den\\s+Rest\\s+(?:des|dieses)\\s+(?:Spiels|Spieles|Abends)",
                 "(?:das\\s+ganze|während\\s+des\\s+(?:ganzen|restlichen))\\s+Spiel(?:s|es)?",
                 "(?:den\\s+ganzen|den\\s+restlichen)\\s+Abend", "im\\s+restlichen\\s+Spiel",
                 "bis\\s+zur\\s+(?:nächsten|übernächsten)\\s+Runde",
                 "bis\\s+(?:das\\s+Spiel|die\\s+Runde|der\\s+Abend|die\\s+Party)\\s+(?:(?:vorbei|zu\\s+Ende|aus)\\s+ist|endet)",
                 "nach\\s+dem\\s+Spiel"}),
          anyOf({"ab\\s+sofort", "ab\\s+jetzt", "von\\s+jetzt\\s+an", "von\\s+nun\\s+an"}),
          anyOf({"bis"})}},
    };
    return lists.at(language);
}

// A negation and the (up to five) words it covers: "no tickling", "ohne
// zu kitzeln", "sans l'aide de ton téléphone" name what the dare leaves out.
const QRegularExpression &negatedSpans(const QString &language)
{
    static const std::map<QString, QRegularExpression> lists = [] {
        std::map<QString, QStringList> negations{
            {"English", {"no", "not", "without", "never"}},
            {"French", {"sans", "pas\\s+de", "jamais", "ni"}},
            {"Italian", {"senza", "niente", "nessun\\w*", "non", "né"}},
            {"Spanish", {"sin", "no", "nada\\s+de", "ni"}},
            {"German", {"ohne", "kein\\w*", "nicht", "nie"}},
        };
        std::map<QString, QRegularExpression> out;
        for (const auto &[language, words] : negations)
            out.emplace(language, rx("(?<![\\p{L}])(?:" + words.join(u'|') + ")(?:[\\s'’]+[\\p{L}{}\\d]+){1,5}"));
        return out;
    }();
    return lists.at(language);
}

// Dares with physical contact ask the other player's consent. A dare needs
// it when it names a physical word ("kiss", "lap", "touch", "hug" ...)
// outside negated spans and outside the phrases where such a word means no
// contact ("blow a kiss", "Luftkuss", "lost touch", "your first kiss"), and
// names someone besides the player ({Player2}, "someone", "the player to
// your left"); it asks when it holds one of the consent words ("if {Player2}
// agrees", "if they say no").
struct ConsentWords
{
    QRegularExpression physical;
    QRegularExpression noContact;
    QRegularExpression others;
    QRegularExpression consent;
};

const ConsentWords &consentWords(const QString &language)
{
    static const std::map<QString, ConsentWords> lists{
        {"English",
         {anyOf({"kiss(?:es|ed|ing)?", "(?:['’]s|their|his|her|your|my|on\\s+a|someone['’]s)\\s+lap", "lap\\s?dances?",
                 "touch(?:es|ed|ing)?", "hug(?:s|ged|ging)?", "cuddl\\w*", "snuggl\\w*", "massag\\w*", "caress\\w*",
                 "tickl\\w*", "lick(?:s|ed|ing)?", "nuzzl\\w*", "hold\\w*\\s+(?:\\S+\\s+)?hands?", "hand\\s+in\\s+hand",
                 "piggyback\\w*"}),
          anyOf({"air[-\\s]kiss\\w*", "blow\\s+(?:\\S+\\s+){0,2}kiss(?:es)?", "kiss(?:es|ing)?\\s+the\\s+air",
                 "(?:in|lost|lose|losing)\\s+touch", "first\\s+kiss"}),
          anyOf({"\\{Player2\\}", "someone", "somebody", "anyone", "anybody", "everyone", "everybody", "players?",
                 "neighbou?rs?", "partners?", "person", "people", "group", "each\\s+other", "one\\s+another",
                 "to\\s+your\\s+(?:left|right)", "whoever", "others?"}),
          anyOf({"agrees?", "consents?", "permission", "allows?", "lets?\\s+you", "says?\\s+yes", "willing",
                 "(?:is|are|they['’]re)\\s+(?:ok|okay|fine|happy)\\s+with", "(?:is|are)\\s+up\\s+for\\s+it",
                 "says?\\s+no",
                 "if\\s+(?!you\\b)\\S+\\s+wants?", "ask\\s+(?:\\S+\\s+)?first"})}},
        {"French",
         {anyOf({"embrass\\w*", "bisous?", "bises?", "baisers?", "baisemain\\w*", "sur\\s+(?:les|ses|tes)\\s+genoux", "touch(?:e|es|er|ant|é)",
                 "câlins?", "enlac\\w*", "dans\\s+(?:tes|ses|les|leurs)\\s+bras", "massag\\w*", "masse(?:r|s)?", "caress\\w*",
                 "chatouill\\w*", "l[èé]ch\\w*", "main\\s+dans\\s+la\\s+main", "(?:tiens|prends|tenir|prendre)\\s+la\\s+main"}),
          anyOf({"(?:bisous?|baisers?)\\s+volants?", "envoie(?:-lui)?\\s+(?:\\S+\\s+)?un\\s+(?:bisou|baiser)",
                 "premiers?\\s+(?:baisers?|bisous?)"}),
          anyOf({"\\{Player2\\}", "quelqu[’']un", "chacun\\w*", "tout\\s+le\\s+monde", "tous", "joueu\\w*",
                 "voisin\\w*", "partenaires?", "personnes?", "groupe", "l[’']un\\s+l[’']autre", "les\\s+uns\\s+les\\s+autres",
                 "à\\s+ta\\s+(?:gauche|droite)", "autres?"}),
          anyOf({"d[’']accord", "accept\\w*", "consent\\w*", "permission", "autoris\\w*", "veu(?:t|lent)\\s+bien",
                 "partant\\w*", "dit\\s+(?:oui|non)", "refuse", "(?:ok|OK)\\s+(?:pour|avec)", "si\\s+ça\\s+(?:lui|leur)\\s+va",
                 "demande(?:-lui|-leur)?\\s+(?:d[’']abord|avant)"})}},
        {"Italian",
         {anyOf({"bac(?:io|i|ia|iare|iarl[oaei]|ial[oaei]|iato|iando|etto|etti|ino|ini)", "grembo", "in\\s+braccio",
                 "sulle\\s+(?:sue|tue|loro)\\s+ginocchia",
                 // "tocca a te" is "your turn"
                 "tocc\\w*(?!\\s+(?:a|ad|al|allo|alla|ai|agli|alle|all[’'])(?![\\p{L}]))", "abbracc\\w*", "coccol\\w*",
                 "massagg\\w*", "accarezz\\w*", "carezz\\w*", "solletic\\w*", "lecc(?:a|are|alo|ala|ando|ato|hi)",
                 "mano\\s+nella\\s+mano", "per\\s+mano"}),
          anyOf({"bac(?:io|i)\\s+volant[ei]", "manda(?:gli|le)?\\s+(?:\\S+\\s+)?un\\s+bacio", "prim[oi]\\s+bac(?:io|i)"}),
          anyOf({"\\{Player2\\}", "qualcuno", "ognuno", "tutti", "tutte", "giocat\\w*", "vicin\\w*", "partner",
                 "persona", "persone", "gruppo", "a\\s+vicenda", "l[’']un[oa]?\\s+l[’']altr[oa]", "alla\\s+tua\\s+(?:sinistra|destra)",
                 "altr[oaie]"}),
          anyOf({"d[’']accordo", "accett\\w*", "consenso", "acconsent\\w*", "permesso", "ti\\s+lascia", "se\\s+vuole",
                 "se\\s+(?:gli|le)\\s+va", "ci\\s+sta", "dice\\s+(?:di\\s+)?(?:sì|no)", "rifiuta", "chiedi(?:gli|le)?\\s+prima"})}},
        {"Spanish",
         {anyOf({"bes(?:o|os|a|as|ar|arle|arla|ito|itos|ando|ado|e|en)", "abraz\\w*", "acurruc\\w*", "masaje\\w*",
                 "acarici\\w*", "caricias?", "cosquill\\w*", "lam(?:e|er|erle|ido|iendo)", "regazo",
                 "(?:sobre|en)\\s+(?:sus|tus)\\s+(?:piernas|rodillas)", "de\\s+la\\s+mano",
                 // "te toca" is "your turn"; "toca la guitarra" plays it
                 "(?<!te\\s)(?<!le\\s)(?<!les\\s)(?<!nos\\s)(?<!me\\s)toc(?:a|ar|arle|arla|ando|ado|as|ad|arte|arse)"
                 "(?!\\s+(?:la\\s+|el\\s+|una?\\s+)?(?:guitarra|piano|batería|canción|melodía|flauta|tambor|instrumento|puerta|timbre))"}),
          anyOf({"besos?\\s+(?:volados?|al\\s+aire)", "(?:lánza|manda)(?:le)?\\s+(?:\\S+\\s+)?un\\s+beso",
                 "primer\\s+beso"}),
          anyOf({"\\{Player2\\}", "alguien", "cada\\s+un[oa]", "tod[oa]s", "jugador\\w*", "vecin\\w*", "parejas?",
                 "personas?", "grupo", "el\\s+uno\\s+al\\s+otro", "mutuamente", "a\\s+tu\\s+(?:izquierda|derecha)",
                 "quien", "quién", "demás", "otr[oa]s?"}),
          anyOf({"de\\s+acuerdo", "acept\\w*", "consentimiento", "consient\\w*", "permiso", "te\\s+deja", "si\\s+se\\s+deja",
                 "si\\s+quiere", "le\\s+parece\\s+bien", "si\\s+le\\s+apetece", "dice\\s+que\\s+(?:sí|no)", "se\\s+niega", "si\\s+le\\s+va",
                 "pregunta(?:le)?\\s+antes", "dispuest[oa]s?"})}},
        {"German",
         {anyOf({"\\w*küss\\w*", "\\w*kuss", "bussis?", "knutsch\\w*", "schmus\\w*", "schoß",
                 "berühr\\w*", "anfass\\w*", "angefasst", "umarm\\w*", "kuschel\\w*", "massier\\w*", "\\w*massagen?",
                 "streichel\\w*", "kitzel\\w*", "kraul\\w*", "leck(?:e|st|t|en)?", "händchen", "(?:die\\s+)?hand\\s+halten",
                 "hand\\s+in\\s+hand", "huckepack"}),
          anyOf({"luftk[uü]ss\\w*", "kusshand\\w*", "erste[nr]?\\s+kuss",
                 "(?:zuletzt|als\\s+letztes|schon\\s+(?:mal|einmal)|jemals|je)\\s+(?:\\S+\\s+)?geküsst"}),
          anyOf({"\\{Player2\\}", "jemand\\w*", "jede[nmrs]?", "alle[nm]?", "spieler\\w*", "nachbar\\w*", "partner\\w*",
                 "person(?:en)?", "leute", "runde", "einander", "gegenseitig", "(?:links|rechts)\\s+von\\s+dir",
                 "neben\\s+dir", "wem", "wen", "andere[nmrs]?"}),
          anyOf({"einverstanden", "einverständnis", "zustimm\\w*", "stimmt\\s+zu", "zustimmung", "erlaub\\w*",
                 "ja\\s+sagt", "nichts\\s+dagegen", "(?:damit|das)\\s+(?:okay|ok|in\\s+ordnung)\\s+ist",
                 "(?:dich|es)\\s+lässt", "nein\\s+sagt", "ablehn\\w*", "lehnt\\s+(?:\\S+\\s+)?ab",
                 "(?:wenn|falls|sofern)\\s+(?:\\S+\\s+){1,3}(?:mag|mögt|möchte|möchtet|will|wollt|mitmacht|mitmachen|lust\\s+hat)",
                 "frag\\w*\\s+(?:\\S+\\s+)?vorher", "vorher\\s+frag\\w*"})}},
    };
    return lists.at(language);
}

// Dares with a phone (not a negated one: "without your phone") leave an out
// for what is private ("skip anything private", "a photo of your choice").
struct PhoneWords
{
    QRegularExpression phone;
    QRegularExpression out;
};

const PhoneWords &phoneWords(const QString &language)
{
    static const std::map<QString, PhoneWords> lists{
        {"English",
         {anyOf({"(?:smart|cell\\s?|mobile\\s)?phones?(?!\\s+calls?)", "mobiles?", "camera\\s+roll", "gallery", "contacts",
                 "texts?", "text\\s+messages?", "messages?", "voice\\s+(?:messages?|notes?)", "chats?(?!-up)", "dms?",
                 "notifications?", "screenshots?", "apps?", "whatsapp", "instagram", "snapchat", "facebook",
                 "social\\s+media", "(?:search|browser)\\s+history", "screen\\s+time", "unlocked"}),
          anyOf({"private", "personal", "skip\\w*", "leave\\s+(?:\\S+\\s+)?out", "of\\s+your\\s+choice",
                 "you\\s+(?:choose|pick)", "your\\s+(?:choice|pick)", "you['’]re\\s+happy\\s+to", "you\\s+don['’]t\\s+mind",
                 "you\\s+(?:can|may)\\s+(?:hide|refuse|pass|veto)"})}},
        {"French",
         {anyOf({"téléphones?", "portables?", "smartphones?", "mobiles?", "tél", "galerie", "pellicule", "contacts",
                 "sms", "textos?", "messages?", "messagerie", "conversations?", "notifications?", "captures?\\s+d[’']écran",
                 "applis?", "applications?", "whatsapp", "instagram", "snapchat", "facebook",
                 "réseaux\\s+sociaux", "(?:ton|son|l[’'])\\s*historique", "temps\\s+d[’']écran", "déverrouillé"}),
          anyOf({"privé\\w*", "perso", "personnel\\w*", "intime\\w*", "saut\\w*", "zapp\\w*", "sauf",
                 "de\\s+ton\\s+choix", "au\\s+choix", "(?:que\\s+)?tu\\s+choisis", "que\\s+tu\\s+acceptes",
                 "tu\\s+peux\\s+(?:refuser|passer|cacher)"})}},
        {"Italian",
         {anyOf({"(?<!al\\s)telefon[oi]", "telefonino", "cellular[ei]", "smartphone", "galleria", "rullino", "contatti", "rubrica", "sms",
                 "messagg\\w*", "chat", "notific\\w*", "screenshot", "app", "whatsapp", "instagram", "snapchat",
                 "facebook", "social", "cronologia", "vocale", "sbloccat[oa]"}),
          anyOf({"privat\\w*", "personal\\w*", "salt\\w*", "tranne", "a\\s+tua\\s+scelta", "scegli\\s+tu",
                 "che\\s+(?:scegli|preferisci)", "che\\s+(?:vuoi|ti\\s+va\\s+di)\\s+mostrare", "puoi\\s+(?:rifiutare|passare)"})}},
        {"Spanish",
         {anyOf({"teléfonos?", "móvil\\w*", "celular\\w*", "smartphones?", "galería", "carrete", "contactos", "sms",
                 "mensajes?", "chats?", "notificaci\\w*", "captura\\s+de\\s+pantalla", "apps?", "aplicaci\\w*", "whatsapp",
                 "instagram", "snapchat", "facebook", "redes\\s+sociales", "historial", "tiempo\\s+de\\s+pantalla",
                 "audios?", "notas?\\s+de\\s+voz", "desbloqueado"}),
          anyOf({"privad\\w*", "personal\\w*", "salt\\w*", "sáltate", "omit\\w*", "excepto", "menos\\s+lo",
                 "que\\s+(?:elijas|prefieras|quieras\\s+enseñar)", "tú\\s+eliges", "(?:a|de)\\s+tu\\s+elección",
                 "puedes\\s+(?:negarte|pasar)"})}},
        {"German",
         {anyOf({"\\w*handys?\\w*", "smartphones?", "telefon\\w*", "(?<=dein\\s|deine\\s|deiner\\s|deinem\\s)galerie", "kamerarolle",
                 "fotogalerie", "kontakte", "kontakten", "kontaktliste", "\\w*chats?", "\\w*chatkontakt\\w*", "gechattet",
                 // "eine gute Nachricht" is news
                 "(?<!gute\\s)(?<!guten\\s)(?<!schlechte\\s)(?<!schlechten\\s)(?<!frohe\\s)\\w*nachricht(?:en)?", "sms",
                 "benachrichtigung\\w*", "screenshots?", "apps?", "whatsapp", "instagram", "snapchat",
                 "facebook", "sozialen\\s+medien", "\\w*verlauf", "bildschirmzeit", "entsperrt\\w*"}),
          anyOf({"privat\\w*", "persönliches", "überspring\\w*", "auslass\\w*", "weglass\\w*",
                 "lass\\w*\\s+(?:\\S+\\s+){0,3}weg", "deiner\\s+wahl", "du\\s+(?:aus)?wählst", "du\\s+aussuchst",
                 "such\\s+dir\\s+(?:\\S+\\s+){0,3}aus", "zeigen\\s+(?:magst|willst|möchtest)", "ablehn\\w*"})}},
    };
    return lists.at(language);
}

// British spellings an American English text does not use.
const QRegularExpression &britishSpellings()
{
    static const QRegularExpression r = anyOf({
        "(?:colour|favour|honour|humour|neighbour|flavour|behaviour|labour|rumour|harbour|odour|savour|armour|vapour|"
        "parlour|endeavour|splendour|saviour|valour|rigour|candour)\\w*",
        "(?:real|organ|apolog|recogn|memor|critic|priorit|personal|custom|visual|summar|categor|fantas|sympath|social|"
        "energ|minim|maxim|emphas|character|ideal|general|special|mobil|familiar|author|hypnot|agon|glamor|roman|"
        "vandal|terror|patron|accessor)is(?:e|es|ed|ing|ation|ations)",
        "(?:anal|paral|catal)ys(?:e|es|ed|ing)",
        "(?:cent|theat|met|lit|fib|calib|somb|spect|lust|meag|sab)re[sd]?", "manoeuvr\\w*",
        "(?:travel|cancel|model|label|fuel|marvel|quarrel|counsel|level|signal|tunnel|dial|duel|channel|jewel|snorkel|"
        "yodel|grovel|shovel|swivel)l(?:ed|ing|ers?|ous)",
        "counsellors?", "jewellery", "mums?", "mummy", "maths", "greys?", "whilst", "amongst", "pyjamas", "aeroplanes?",
        "tyres?", "cheques?", "programmes?", "licence", "defence", "offence", "pretence", "sceptic\\w*", "moustaches?",
        "storeys?", "kerbs?", "aluminium", "arse(?:s|holes?)?", "plough\\w*", "practis(?:e|es|ed|ing)", "learnt", "cosy", "cosier",
        "cosiest", "fulfil", "fulfils", "enrol", "enrols", "skilful", "wilful", "judgement", "ageing", "catalogue",
        "analogue", "mould\\w*", "smoulder\\w*", "draughts?"});
    return r;
}

// ----------------------------------------------------------- near duplicates

// A text's words in order, and the distinct ones sorted, made once per text:
// every challenge of a document is compared with every other.
struct Wording
{
    QStringList tokens;
    QStringList distinct;
};

Wording wording(const QString &text)
{
    QString t = text.toLower();
    t.replace("{player1}", " player1 ").replace("{player2}", " player2 ");
    static const QRegularExpression separators = rx("[^\\p{L}\\p{N}]+");
    Wording w;
    w.tokens = t.split(separators, Qt::SkipEmptyParts);
    w.distinct = w.tokens;
    w.distinct.sort();
    w.distinct.erase(std::unique(w.distinct.begin(), w.distinct.end()), w.distinct.end());
    return w;
}

int sharedCount(const QStringList &a, const QStringList &b)
{
    int shared = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        const int order = i->compare(*j);
        if (order == 0) {
            ++shared;
            ++i;
            ++j;
        } else if (order < 0) {
            ++i;
        } else {
            ++j;
        }
    }
    return shared;
}

// Edit distance with whole words as the units, in one row of the usual table: after round i,
// row[j] is the number of changes that turn the first i words of a into the first j words of b. If
// a is empty, the result is the length of b.
int wordEditDistance(const QStringList &a, const QStringList &b)
{
    std::vector<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            // The value from the previous round has to be saved before it is overwritten, since
            // the next column needs it as its diagonal neighbour.
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// Two texts are the same card when their words match, or nearly so when one
// is the other with a single word changed, added or dropped (at least four
// words each), or when at least 80 % of their distinct words are shared.
std::optional<QString> nearlyTheSame(const Wording &a, const Wording &b)
{
    if (a.tokens == b.tokens)
        return QStringLiteral("the same text");
    const int fewer = int(std::min(a.distinct.size(), b.distinct.size()));
    const int more = int(std::max(a.distinct.size(), b.distinct.size()));
    // One word apart leaves at most one distinct word on either side
    // unshared; 80 % shared needs the smaller set near the larger one.
    if (fewer + 1 < more && fewer * 100 < more * 80)
        return std::nullopt;
    const int shared = sharedCount(a.distinct, b.distinct);
    if (std::min(a.tokens.size(), b.tokens.size()) >= 4 && std::abs(a.tokens.size() - b.tokens.size()) <= 1
        && shared + 1 >= more && wordEditDistance(a.tokens, b.tokens) <= 1)
        return QStringLiteral("one word apart");
    const int all = fewer + more - shared;
    if (all > 0 && shared * 100 >= all * 80)
        return QStringLiteral("%1 % of their words shared").arg(shared * 100 / all);
    return std::nullopt;
}

// ------------------------------------------------------------- translations

struct TsFile
{
    // False for a file that can't be opened as well as for broken XML; translations() reports both
    // alike.
    bool read = false;
    // In the order of the file, which is also the order of the report. A hash would list them in
    // an arbitrary one.
    QList<QString> ids;
    QHash<QString, QString> text;
    QSet<QString> unfinished;
};

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    // Lives outside the loop because the id is an attribute of the message, while the text comes
    // in a translation element inside it, which a later round reads.
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value("id").toString();
            ts.ids.append(id);
        } else if (xml.name() == u"translation") {
            // The id stays in both collections: an unfinished term is present in text too, and
            // translations() has to ask separately whether it is done.
            if (xml.attributes().value("type") == u"unfinished")
                ts.unfinished.insert(id);
            // A term with plural forms holds one <numerusform> per form.
            ts.text.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    // A file cut short also ends with an error. So would a plural term if its text were read
    // without IncludeChildElements, since the reader treats an unexpected child element as an
    // error by default.
    ts.read = !xml.hasError();
    return ts;
}

} // namespace

class TestShippedContent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The language heuristics of the rules, on texts whose answer is known.
    void genderHeuristics_data();
    void genderHeuristics();
    void durations_data();
    void durations();
    void nearDuplicates_data();
    void nearDuplicates();
    void idForms_data();
    void idForms();
    // Rules on small documents whose answer is known: counts and shares on
    // eight generated categories, text rules on given texts.
    void countRules_data();
    void countRules();
    void textRules_data();
    void textRules();
    // Every rule on every shipped document.
    void rules_data();
    void rules();

private:
    using Rule = QStringList (TestShippedContent::*)(const Document &);
    struct NamedRule
    {
        const char *name;
        Rule check;
    };
    static const QList<NamedRule> &ruleTable();
    static Rule ruleNamed(const QString &name);

    QStringList wellFormedDocument(const Document &d);
    QStringList servedAsStored(const Document &d);
    QStringList wellFormedRecords(const Document &d);
    QStringList sameCategories(const Document &d);
    QStringList categoryIcons(const Document &d);
    QStringList uniqueIds(const Document &d);
    QStringList placeholders(const Document &d);
    QStringList kindsBalanced(const Document &d);
    QStringList poolSize(const Document &d);
    QStringList softSet(const Document &d);
    QStringList secondPlayerShare(const Document &d);
    QStringList genderDemands(const Document &d);
    QStringList formOfAddress(const Document &d);
    QStringList noNearDuplicates(const Document &d);
    QStringList textLength(const Document &d);
    QStringList timers(const Document &d);
    QStringList timedShare(const Document &d);
    QStringList seedCounts(const Document &d);
    QStringList noLastingDares(const Document &d);
    QStringList frenchTypography(const Document &d);
    QStringList consent(const Document &d);
    QStringList phonePrivacy(const Document &d);
    QStringList usSpelling(const Document &d);
    QStringList translations(const Document &d);

    json served(const QString &language);
    Document read(const Language &language);

    // Started once and used by served() and categoryIcons(), the two places where the rules go
    // over HTTP and not to the files.
    ServicesProcess m_services;
    // One entry per language, in the order of kLanguages, even when a document could not be read;
    // its error then takes the place of the content.
    QList<Document> m_documents;
};

const QList<TestShippedContent::NamedRule> &TestShippedContent::ruleTable()
{
    static const QList<NamedRule> table{
        {"well-formed document", &TestShippedContent::wellFormedDocument},
        {"served as stored", &TestShippedContent::servedAsStored},
        {"well-formed records", &TestShippedContent::wellFormedRecords},
        {"same categories", &TestShippedContent::sameCategories},
        {"category icons", &TestShippedContent::categoryIcons},
        {"unique ids", &TestShippedContent::uniqueIds},
        {"placeholders", &TestShippedContent::placeholders},
        {"kinds balanced", &TestShippedContent::kindsBalanced},
        {"pool size", &TestShippedContent::poolSize},
        {"soft set", &TestShippedContent::softSet},
        {"second player share", &TestShippedContent::secondPlayerShare},
        {"gender demands", &TestShippedContent::genderDemands},
        {"form of address", &TestShippedContent::formOfAddress},
        {"no near-duplicates", &TestShippedContent::noNearDuplicates},
        {"text length", &TestShippedContent::textLength},
        {"timers", &TestShippedContent::timers},
        {"timed share", &TestShippedContent::timedShare},
        {"seed counts", &TestShippedContent::seedCounts},
        {"no lasting dares", &TestShippedContent::noLastingDares},
        {"French typography", &TestShippedContent::frenchTypography},
        {"consent", &TestShippedContent::consent},
        {"phone privacy", &TestShippedContent::phonePrivacy},
        {"US spelling", &TestShippedContent::usSpelling},
        {"translations", &TestShippedContent::translations},
    };
    return table;
}

TestShippedContent::Rule TestShippedContent::ruleNamed(const QString &name)
{
    for (const auto &rule : ruleTable())
        if (name == QLatin1String(rule.name))
            return rule.check;
    return nullptr;
}

void TestShippedContent::initTestCase()
{
    // On failure QVERIFY2 leaves the function and Qt Test runs no further test function, so the
    // rules don't meet an empty document list.
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    for (const auto &language : kLanguages)
        m_documents.append(read(language));
}

json TestShippedContent::served(const QString &language)
{
    const Response r = post(QUrl(m_services.baseUrl() + "/api/zib/load"),
                            form({{"app", "Velmo"}, {"version", QStringLiteral(VELMO_VERSION)}, {"language", language},
                                  {"platform", "Android"}, {"user", "1234567801234567801"}}));
    if (r.status != 200 || !r.body.startsWith(kPrefix))
        return json();
    QByteArray inner = r.body.mid(kPrefix.size());
    inner.chop(1);
    return json::parse(inner.toStdString(), nullptr, false);
}

// Reads a document and collects the challenges whose members have their
// types; what is malformed is reported by the record rules.
Document TestShippedContent::read(const Language &language)
{
    Document d;
    d.language = language.name;
    d.digit = language.digit;
    QFile file(kContent + "/" + language.name + ".json");
    if (!file.open(QIODevice::ReadOnly)) {
        d.error = "no document " + file.fileName();
        return d;
    }
    d.raw = file.readAll();
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // turns into an error text. A thrown exception would end the whole run instead of failing this
    // language's rows.
    d.doc = json::parse(d.raw.toStdString(), nullptr, false);
    if (d.doc.is_discarded() || !d.doc.is_array()) {
        d.error = "not a JSON array: " + file.fileName();
        return d;
    }
    // Stops at the size of the category table, because the index is stored in each challenge and
    // later used on kCategories. A document with more categories is reported by
    // wellFormedDocument().
    for (int i = 0; i < int(d.doc.size()) && i < kCategoryCount; ++i) {
        const json &category = d.doc[i];
        if (!category.is_object() || !category.contains("challenges") || !category["challenges"].is_array())
            continue;
        for (const json &c : category["challenges"]) {
            // value() with a null default makes an absent member fail its type test like one of
            // the wrong type. Reading it with [] from a const object would be undefined when the
            // key is missing. The object test has to come first, as value() throws on anything
            // else.
            if (!c.is_object() || !c.value("id", json()).is_number_integer() || !c.value("text", json()).is_string()
                || !c.value("truth", json()).is_boolean() || !c.value("soft", json()).is_boolean()
                || !c.value("timer", json()).is_number_integer() || !c.value("p1", json()).is_string()
                || !c.value("p2", json()).is_string())
                continue;
            Challenge ch;
            ch.id = c["id"].get<int>();
            ch.category = i;
            ch.truth = c["truth"].get<bool>();
            ch.soft = c["soft"].get<bool>();
            ch.timer = c["timer"].get<int>();
            ch.text = q(c["text"]);
            ch.p1 = q(c["p1"]);
            ch.p2 = q(c["p2"]);
            d.challenges.append(ch);
        }
    }
    return d;
}

void TestShippedContent::genderHeuristics_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // The marks are joined by commas, with "split" in front, exactly as genderHeuristics() puts
    // them together.
    QTest::addColumn<QString>("marks");  // player and gender, "split" for a split form
    QTest::newRow("English he") << "English" << "Pay {Player2} the compliment he wants to hear." << "2M";
    QTest::newRow("English her, no second player") << "English" << "Call your aunt and tell her a joke." << "";
    QTest::newRow("English he and she") << "English" << "Ask {Player2} whether he or she would dare." << "";
    // One mark, not two: "déjà" is skipped, "allée" is judged, and the search does not go on to
    // "seule".
    QTest::newRow("French participle") << "French" << "Es-tu déjà allée seule au cinéma ?" << "1W";
    QTest::newRow("French adjective") << "French" << "Tu es plutôt prêt à tout ?" << "1M";
    QTest::newRow("French noun") << "French" << "Tu es une vraie star ?" << "";
    QTest::newRow("French about others") << "French" << "Qui ici est le plus jaloux ?" << "";
    QTest::newRow("French second player") << "French" << "{Player2} est fière de toi ?" << "2W";
    // Both checks find something in the same word. The split form matches at "t(e)", and the
    // predicate stops at the bracket, which leaves the masculine "prêt".
    QTest::newRow("French split form") << "French" << "Es-tu prêt(e) à chanter ?" << "split,1M";
    QTest::newRow("French adverb alone") << "French" << "Tu es bien ?" << "";
    QTest::newRow("Italian participle") << "Italian" << "Sei mai stata gelosa?" << "1W";
    QTest::newRow("Italian object agreement") << "Italian" << "Come te la sei cavata?" << "";
    // Here "sei" is the number six, but the pattern takes it for the verb and captures "foto". The
    // entry in the Italian list prevents a mark for a man.
    QTest::newRow("Italian six") << "Italian" << "Scatta sei foto al gruppo." << "";
    QTest::newRow("Italian split form") << "Italian" << "Sei pronto/a?" << "split,1M";
    QTest::newRow("Spanish adjective") << "Spanish" << "¿Estás lista para cantar?" << "1W";
    QTest::newRow("Spanish gerund") << "Spanish" << "¿Qué le estás ocultando a {Player2}?" << "";
    QTest::newRow("Spanish preposition") << "Spanish" << "¿Eres más de playa o de montaña?" << "";
    QTest::newRow("Spanish second player") << "Spanish" << "¿{Player2} está enamorado de alguien?" << "2M";
    QTest::newRow("Italian second player after a preposition") << "Italian"
        << "Hai capito che con {Player2} sarebbe stata un'amicizia vera?" << "";
    QTest::newRow("German feminine noun") << "German" << "Wärst du eine gute Lehrerin?" << "1W";
    QTest::newRow("German place") << "German" << "Bist du schon mal in Berlin gewesen?" << "";
    QTest::newRow("German quoted speech") << "German" << "Sag {Player2}: „Du bist die Königin meines Herzens.“" << "";
    QTest::newRow("German split form") << "German" << "Welche Spieler*in hier tanzt am besten?" << "split";
}

void TestShippedContent::genderHeuristics()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, marks);
    QStringList found;
    // Split forms are looked for in the whole text, quotations included, whereas genderMarks()
    // drops the quotations first. The same holds in genderDemands().
    if (splitForms().match(text).hasMatch())
        found << "split";
    for (const auto &m : genderMarks(language, text))
        found << QString::number(m.player) + m.gender;
    QCOMPARE(found.join(u','), marks);
}

void TestShippedContent::durations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("English digits") << "English" << "Dance for 30 seconds." << "30";
    // Two lengths in one text, written in ascending order as durations() sorts them.
    QTest::newRow("English words") << "English" << "Hum for one minute, then for two minutes." << "60,120";
    QTest::newRow("English compound") << "English" << "Give a 30-second toast." << "30";
    QTest::newRow("English half a minute") << "English" << "Hold it for half a minute." << "30";
    QTest::newRow("English ordinal") << "English" << "Try it a second time." << "";
    QTest::newRow("French") << "French" << "Danse pendant trente secondes." << "30";
    // The counted pattern does match here, with "une" as 1, and the rule that seconds need at
    // least two throws it out. In the English row "a" is no number word, so nothing matches at
    // all.
    QTest::newRow("French ordinal") << "French" << "Recommence une seconde fois." << "";
    QTest::newRow("Italian") << "Italian" << "Canta per un minuto e mezzo." << "90";
    QTest::newRow("Italian according to") << "Italian" << "Chi è il più simpatico secondo te?" << "";
    QTest::newRow("Spanish") << "Spanish" << "Baila durante medio minuto." << "30";
    QTest::newRow("Spanish ordinal") << "Spanish" << "Tienes un segundo intento." << "";
    QTest::newRow("German") << "German" << "Tanz 45 Sekunden lang." << "45";
    QTest::newRow("German compound") << "German" << "Halte eine Zehn-Sekunden-Rede." << "10";
    QTest::newRow("German one minute") << "German" << "Sing eine Minute lang." << "60";
}

void TestShippedContent::durations()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, seconds);
    QList<int> found = namedDurations(language, text).values();
    // A QSet has no fixed order. Sorting the numbers before they become text puts 60 before 120;
    // sorted as strings, "120" would come first.
    std::sort(found.begin(), found.end());
    QStringList names;
    for (int s : found)
        names << QString::number(s);
    QCOMPARE(names.join(u','), seconds);
}

void TestShippedContent::nearDuplicates_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case and punctuation") << "Sing a song to {Player2}!" << "sing a song to {Player2}." << true;
    QTest::newRow("one word changed") << "What's the most rebellious thing you've done?"
                                      << "What's the most selfish thing you've done?" << true;
    QTest::newRow("one word added") << "Dance with {Player2} until your next turn."
                                    << "Dance slowly with {Player2} until your next turn." << true;
    QTest::newRow("other player") << "Describe {Player1} in three words." << "Describe {Player2} in three words." << true;
    QTest::newRow("short texts, one word apart") << "Sing a song." << "Sing a poem." << false;
    QTest::newRow("reordered") << "Tell {Player2} three things you like about them."
                               << "Three things you like about them: tell {Player2}." << true;
    QTest::newRow("80 % of the words shared") << "Tell {Player2} three honest things you really like about them."
                                              << "Tell {Player2} three things you like about them." << true;
    QTest::newRow("70 % of the words shared") << "Tell {Player2} three honest things you really like about them."
                                              << "Tell {Player2} three things you like about." << false;
    QTest::newRow("different challenges") << "Hug a tree for 30 seconds." << "Find a leaf bigger than your hand." << false;
}

void TestShippedContent::nearDuplicates()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(nearlyTheSame(wording(a), wording(b)).has_value(), same);
}

void TestShippedContent::idForms_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("oldId");  // of the category that holds it
    QTest::addColumn<bool>("valid");  // for a German record
    QTest::newRow("five digits") << 50128 << 1 << true;
    QTest::newRow("five digits, index 00") << 50100 << 1 << false;
    QTest::newRow("six digits from 100") << 501100 << 1 << true;
    QTest::newRow("six digits, last index") << 508999 << 8 << true;
    QTest::newRow("six digits below 100") << 501099 << 1 << false;
    QTest::newRow("six digits, another category") << 502100 << 1 << false;
    QTest::newRow("six digits, another language") << 401100 << 1 << false;
    QTest::newRow("seven digits") << 5011000 << 1 << false;
    QTest::newRow("four digits") << 5101 << 1 << false;
}

void TestShippedContent::idForms()
{
    QFETCH(int, id);
    QFETCH(int, oldId);
    QFETCH(bool, valid);
    QCOMPARE(wellFormedId(id, 5, oldId), valid);
}

namespace {

// The shape of a generated document: every category holds `count`
// challenges that are not soft (the first one `first`), of which per
// `count` challenges `truths` are truths, `player2` name {Player2} and
// `timed` dares have a timer; besides `softTruths` and `softDares` soft ones.
struct Counts
{
    int first = 200;
    int count = 200;
    int truths = 100;
    int player2 = 40;
    int timed = 20;
    int softTruths = 0;
    int softDares = 0;
};

int languageDigit(const QString &language)
{
    for (const auto &l : kLanguages)
        if (l.name == language)
            return l.digit;
    return 0;
}

Document generated(const QString &language, const Counts &counts)
{
    Document d;
    d.language = language;
    d.digit = languageDigit(language);
    for (int i = 0; i < kCategoryCount; ++i) {
        const int n = i == 0 ? counts.first : counts.count;
        const int truths = n * counts.truths / counts.count;
        const int player2 = n * counts.player2 / counts.count;
        const int timed = n * counts.timed / counts.count;
        int index = 100;
        auto add = [&](bool truth, bool soft, bool naming, bool withTimer) {
            Challenge c;
            c.id = d.digit * 100000 + kCategories[i].oldId * 1000 + index++;
            c.category = i;
            c.truth = truth;
            c.soft = soft;
            c.timer = withTimer ? 30 : 0;
            c.text = QStringLiteral("Challenge %1%2").arg(c.id).arg(naming ? " for {Player2}" : "");
            d.challenges.append(c);
        };
        for (int k = 0; k < n; ++k)
            add(k < truths, false, k < player2, k >= truths && k < truths + timed);
        for (int k = 0; k < counts.softTruths + counts.softDares; ++k)
            add(k < counts.softTruths, true, false, false);
    }
    return d;
}

// A document of the given texts, the i-th in the i-th category (modulo
// eight), all truths or all dares.
Document ofTexts(const QString &language, const QStringList &texts, bool truth)
{
    Document d;
    d.language = language;
    d.digit = languageDigit(language);
    for (int i = 0; i < texts.size(); ++i) {
        Challenge c;
        c.category = i % kCategoryCount;
        c.id = d.digit * 100000 + kCategories[c.category].oldId * 1000 + 100 + i;
        c.truth = truth;
        c.text = texts[i];
        d.challenges.append(c);
    }
    return d;
}

} // namespace

Q_DECLARE_METATYPE(Counts)

void TestShippedContent::countRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<QString>("problem");  // the start of the first problem; empty when none
    QTest::newRow("pool size: 1,500 in all") << "pool size" << "German" << Counts{.first = 184, .count = 188} << "";
    QTest::newRow("pool size: 1,499 in all") << "pool size" << "German" << Counts{.first = 183, .count = 188}
                                             << "1499 challenges that are not soft in all";
    QTest::newRow("pool size: 150 in a category") << "pool size" << "German" << Counts{.first = 150, .count = 250} << "";
    QTest::newRow("pool size: 149 in a category") << "pool size" << "German" << Counts{.first = 149, .count = 250}
                                                  << "category 101: 149 challenges";
    QTest::newRow("pool size: soft ones do not count") << "pool size" << "English"
                                                       << Counts{.first = 140, .count = 140, .softTruths = 60, .softDares = 60}
                                                       << "category 101: 140 challenges";
    QTest::newRow("kinds: 45 % truths") << "kinds balanced" << "German" << Counts{.truths = 90} << "";
    QTest::newRow("kinds: 44.5 % truths") << "kinds balanced" << "German" << Counts{.truths = 89}
                                          << "category 101: 89 truths of 200";
    QTest::newRow("kinds: 55 % truths") << "kinds balanced" << "German" << Counts{.truths = 110} << "";
    QTest::newRow("kinds: 55.5 % truths") << "kinds balanced" << "German" << Counts{.truths = 111}
                                          << "category 101: 111 truths of 200";
    QTest::newRow("kinds: soft ones do not count") << "kinds balanced" << "English" << Counts{.softTruths = 60, .softDares = 40} << "";
    QTest::newRow("soft set: English, 40 of each") << "soft set" << "English" << Counts{.softTruths = 40, .softDares = 40} << "";
    QTest::newRow("soft set: English, 39 truths") << "soft set" << "English" << Counts{.softTruths = 39, .softDares = 50}
                                                  << "category 101: 39 soft truths and 50 soft dares";
    QTest::newRow("soft set: English, 39 dares") << "soft set" << "English" << Counts{.softTruths = 50, .softDares = 39}
                                                 << "category 101: 50 soft truths and 39 soft dares";
    QTest::newRow("soft set: German, none") << "soft set" << "German" << Counts{} << "";
    QTest::newRow("soft set: German, one") << "soft set" << "German" << Counts{.softDares = 1}
                                           << "category 101: 1 soft challenges";
    QTest::newRow("second player: 15 %") << "second player share" << "German" << Counts{.player2 = 30} << "";
    QTest::newRow("second player: 14.5 %") << "second player share" << "German" << Counts{.player2 = 29}
                                           << "category 101: 29 of 200";
    QTest::newRow("timed: 15 % of the dares") << "timed share" << "German" << Counts{.timed = 15} << "";
    QTest::newRow("timed: 14 % of the dares") << "timed share" << "German" << Counts{.timed = 14}
                                              << "112 of 800 dares timed";
}

void TestShippedContent::countRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, language);
    QFETCH(Counts, counts);
    QFETCH(QString, problem);
    const Rule check = ruleNamed(rule);
    QVERIFY2(check, qPrintable("no rule " + rule));
    const QStringList problems = (this->*check)(generated(language, counts));
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    else
        QVERIFY2(!problems.isEmpty() && problems.first().startsWith(problem), qPrintable(problems.join("\n")));
}

void TestShippedContent::textRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("truth");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("problems");
    const QString nb = QChar(0x00A0), nnb = QChar(0x202F);

    auto lasting = [](const char *name, const char *language, const char *text, int problems, bool truth = false) {
        QTest::addRow("lasting: %s", name) << "no lasting dares" << language << truth << QStringList{text} << problems;
    };
    lasting("German end of the game", "German", "Lass dir einen Spitznamen geben. Bis zum Spielende hörst du nur noch darauf.", 1);
    lasting("German next round", "German", "Setz dich bis zur nächsten Runde auf den Boden.", 1);
    lasting("German until the next turn", "German", "Sprich bis zu deinem nächsten Zug nur in Reimen.", 0);
    lasting("German rest of the group", "German", "Der Rest der Runde muss eine Minute lang schweigen.", 0);
    lasting("German open start", "German", "Ab sofort sprichst du nur noch im Flüsterton.", 1);
    lasting("German open start with an end", "German", "Ab sofort und bis zu deinem nächsten Zug flüsterst du nur noch.", 0);
    lasting("English rest of the game", "English", "Talk like a pirate for the rest of the game.", 1);
    lasting("English until your next turn", "English", "Talk like a pirate until your next turn.", 0);
    lasting("English open start", "English", "From now on, end every sentence with 'darling'.", 1);
    lasting("English open start with a time", "English", "From now on and for two minutes, end every sentence with 'darling'.", 0);
    lasting("English truth", "English", "Who would you sit beside for the rest of the game?", 0, true);
    lasting("French", "French", "Parle avec un accent jusqu'à la fin de la partie.", 1);
    lasting("Italian", "Italian", "Parla in rima fino alla fine della partita.", 1);
    lasting("Spanish", "Spanish", "Habla como un robot hasta que termine la partida.", 1);

    auto typography = [](const char *name, const QString &text, int problems) {
        QTest::addRow("French typography: %s", name) << "French typography" << "French" << true << QStringList{text} << problems;
    };
    typography("no-break space", "Qui chante le mieux" + nb + "?", 0);
    typography("narrow no-break space", "Qui chante le mieux" + nnb + "?", 0);
    typography("ordinary space", "Qui chante le mieux ?", 1);
    typography("no space", "Qui chante le mieux?", 1);
    typography("quotes and exclamation", "Dis «" + nb + "bonjour" + nb + "» à {Player2}" + nb + "!", 0);
    typography("quotes with ordinary spaces", "Dis « bonjour » à {Player2}" + nb + "!", 1);
    typography("opening quote with an ordinary space", "Dis « bonjour" + nb + "» à {Player2}" + nb + "!", 1);
    typography("?! together", "Vraiment" + nb + "?!", 0);
    typography("a time", "Rendez-vous à 20:30 pile" + nb + "!", 0);
    typography("semicolon without space", "Ferme les yeux; compte jusqu'à dix" + nb + ":" + nb + "go" + nb + "!", 1);

    auto consent = [](const char *name, const char *language, const char *text, int problems) {
        QTest::addRow("consent: %s", name) << "consent" << language << false << QStringList{text} << problems;
    };
    consent("English kiss", "English", "Give {Player2} a kiss on the cheek.", 1);
    consent("English kiss, asked", "English", "If {Player2} agrees, give them a kiss on the cheek.", 0);
    consent("English lap, with a way out", "English",
            "Sit on {Player2}'s lap until your next turn. If they say no, sit at their feet instead.", 0);
    consent("English touch, no one else", "English", "Touch your toes ten times as fast as you can.", 0);
    consent("English negated", "English", "Freeze like a statue; the others may try to make you laugh, but no tickling.", 0);
    consent("English from afar", "English", "Blow {Player2} a kiss across the room.", 0);
    consent("English a lap of the room", "English", "Run a lap around the table while {Player2} counts.", 0);
    consent("English a kiss told", "English", "Tell {Player2} the story of your first kiss.", 0);
    consent("German kiss", "German", "Gib {Player2} einen Kuss auf die Wange.", 1);
    consent("German kiss, asked", "German", "Wenn {Player2} einverstanden ist, gib {Player2} einen Kuss auf die Wange.", 0);
    consent("German hug of the player on the left", "German", "Umarme die Person links von dir zehn Sekunden lang.", 1);
    consent("German air kiss", "German", "Wirf {Player2} einen Luftkuss zu.", 0);
    consent("German hug, asked with falls", "German", "Umarme {Player2} zehn Sekunden lang, falls {Player2} mag.", 0);
    consent("German a kiss long ago", "German", "Schreib ein Gedicht für die Person, die du zuletzt geküsst hast. {Player2} hört zu.", 0);
    consent("German negated", "German", "Spielt eine Flirtszene nach, ganz ohne Kuss. {Player2} führt Regie.", 0);
    consent("French hug", "French", "Fais un câlin à {Player2} pendant 30 secondes.", 1);
    consent("French hug, asked", "French", "Si {Player2} est d'accord, fais-lui un câlin.", 0);
    consent("French kneeling", "French", "Demande pardon à {Player2}, à genoux.", 0);
    consent("Italian your turn", "Italian", "Tocca a {Player2} scegliere la canzone che canterai.", 0);
    consent("Italian kiss", "Italian", "Dai un bacio sulla guancia a {Player2}.", 1);
    consent("Spanish your turn", "Spanish", "Te toca cantar una canción para {Player2}.", 0);
    consent("Spanish kiss", "Spanish", "Dale a {Player2} un beso en la mejilla.", 1);
    consent("Spanish kiss, asked", "Spanish", "Dale a {Player2} un beso en la mejilla, si acepta.", 0);

    auto phone = [](const char *name, const char *language, const char *text, int problems) {
        QTest::addRow("phone: %s", name) << "phone privacy" << language << false << QStringList{text} << problems;
    };
    phone("English phone", "English", "Hand your unlocked phone to {Player2} for one minute.", 1);
    phone("English phone, with an out", "English", "Show the group the last photo in your gallery; skip anything private.", 0);
    phone("English eye contact", "English", "Hold eye contact with {Player2} for 30 seconds.", 0);
    phone("English chat-up line", "English", "Try your best chat-up line on {Player2}.", 0);
    phone("English phone call acted", "English", "Act out your most awkward phone call ever, playing both sides.", 0);
    phone("French without a phone", "French", "Dis bonjour dans cinq langues, sans l'aide de ton téléphone.", 0);
    phone("German chat", "German", "Lies die letzte Nachricht in deinem Familienchat vor.", 1);
    phone("German chat, with an out", "German", "Lies die letzte Nachricht in deinem Familienchat vor. Privates darfst du überspringen.", 0);
    phone("German eye contact", "German", "Halte 30 Sekunden Blickkontakt mit {Player2}.", 0);
    phone("German news", "German", "Zeig, wie {Player2} auf eine schlechte Nachricht reagiert.", 0);
    phone("German art gallery", "German", "Besprich eine Wolke wie ein Gemälde in einer Galerie.", 0);
    phone("German own gallery", "German", "Zeig das dritte Bild in deiner Galerie.", 1);
    phone("French gallery", "French", "Montre ta dernière photo de la galerie.", 1);
    phone("French gallery, your choice", "French", "Montre une photo de ta galerie, de ton choix.", 0);
    phone("Italian message", "Italian", "Leggi ad alta voce l'ultimo messaggio che hai inviato.", 1);
    phone("Spanish message, with an out", "Spanish", "Lee en voz alta el último mensaje que enviaste, excepto si es privado.", 0);

    auto spelling = [](const char *name, const char *text, int problems) {
        QTest::addRow("US spelling: %s", name) << "US spelling" << "English" << true << QStringList{text} << problems;
    };
    spelling("favourite colour", "What's your favourite colour?", 1);
    spelling("organise", "Organise a toast for the group's favorite person.", 1);
    spelling("centre", "What's in the centre of your hometown?", 1);
    spelling("travelled", "Where have you travelled alone?", 1);
    spelling("American", "Improvise a song about your mom's favorite color and the theater.", 0);

    QTest::newRow("German formal address") << "form of address" << "German" << false
        << QStringList{"Erzähl {Player2}, was Ihnen am besten gefällt."} << 1;
    QTest::newRow("German sentence after a colon") << "form of address" << "German" << false
        << QStringList{"Duell gegen {Player2}: Ihr nennt abwechselnd Automarken."} << 0;

    QTest::newRow("near-duplicates across categories") << "no near-duplicates" << "German" << false
        << QStringList{"Sing {Player2} ein Lied vor!", "sing {Player2} ein Lied vor."} << 1;
    QTest::newRow("no near-duplicates") << "no near-duplicates" << "German" << false
        << QStringList{"Sing {Player2} ein Lied vor!", "Erzähl {Player2} einen Witz."} << 0;
}

void TestShippedContent::textRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, language);
    QFETCH(bool, truth);
    QFETCH(QStringList, texts);
    QFETCH(int, problems);
    const Rule check = ruleNamed(rule);
    QVERIFY2(check, qPrintable("no rule " + rule));
    const QStringList found = (this->*check)(ofTexts(language, texts, truth));
    QVERIFY2(found.size() == problems, qPrintable(QStringLiteral("%1 problem(s):\n").arg(found.size()) + found.join("\n")));
}

void TestShippedContent::rules_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("rule");
    // Makes a row for each pair of language and rule, such as "French: timers", so every rule
    // passes or fails by itself for every language. The columns hold indices, and the names appear
    // in the row's title.
    for (int l = 0; l < kLanguages.size(); ++l)
        for (int r = 0; r < ruleTable().size(); ++r)
            QTest::addRow("%s: %s", qPrintable(kLanguages[l].name), ruleTable()[r].name) << l << r;
}

void TestShippedContent::rules()
{
    QFETCH(int, language);
    QFETCH(int, rule);
    const Document &d = m_documents[language];
    // The call through a member pointer needs its own parentheses, because the argument list binds
    // tighter than ->*. A document that could not be read fails in all its rows with the same
    // message.
    const QStringList problems = d.error.isEmpty() ? (this->*ruleTable()[rule].check)(d) : QStringList{d.error};
    if (problems.isEmpty())
        return;
    // Limits what is printed, not what is counted: the first line gives the full number of
    // problems, and the last says how many were left out.
    constexpr int shown = 15;
    QString report = QStringLiteral("%1 problem(s):\n  ").arg(problems.size()) + problems.mid(0, shown).join("\n  ");
    if (problems.size() > shown)
        report += QStringLiteral("\n  ... and %1 more").arg(problems.size() - shown);
    QFAIL(qPrintable(report));
}

// A bare array of the eight categories, written as the services' documents
// are: two-space indentation, members in their order, one final line break.
QStringList TestShippedContent::wellFormedDocument(const Document &d)
{
    QStringList problems;
    if (int(d.doc.size()) != kCategoryCount)
        problems << QStringLiteral("%1 categories, not %2").arg(d.doc.size()).arg(kCategoryCount);
    if (QByteArray::fromStdString(d.doc.dump(2)) + '\n' != d.raw)
        problems << "not written with two-space indentation and one final line break";
    return problems;
}

QStringList TestShippedContent::servedAsStored(const Document &d)
{
    // No reviews on a fresh server: the answer is the document as stored.
    const json answer = served(d.language);
    // Compact text on both sides, so blanks and line breaks don't matter, while the order of
    // members and of challenges does.
    if (answer.dump() != d.doc.dump())
        return {"the services answer another document for " + d.language};
    return {};
}

QStringList TestShippedContent::wellFormedRecords(const Document &d)
{
    QStringList problems;
    auto members = [](const json &j) {
        std::vector<std::string> keys;
        for (const auto &item : j.items())
            keys.push_back(item.key());
        return keys;
    };
    for (int i = 0; i < int(d.doc.size()); ++i) {
        const json &category = d.doc[i];
        const QString where = QStringLiteral("category %1").arg(i + 1);
        // The lines below read members with [] and count on each one being there. A category with
        // other members is therefore reported once and skipped, together with its challenges.
        if (!category.is_object() || members(category) != kCategoryMembers) {
            problems << where + ": members are not " + QString::fromStdString(json(kCategoryMembers).dump());
            continue;
        }
        for (const char *m : {"id", "old_id"})
            if (!category[m].is_number_integer())
                problems << where + ": " + m + " is not an integer";
        for (const char *m : {"image", "name", "description", "color_code", "group"})
            if (!category[m].is_string())
                problems << where + ": " + m + " is not a string";
        if (!category["challenges"].is_array())
            continue;
        // A category beyond the table has no point value to compare with, so 0 stands in and keeps
        // the index inside the array.
        const int point = i < kCategoryCount ? kCategories[i].point : 0;
        for (const json &c : category["challenges"]) {
            const QString id = c.is_object() && c.contains("id") ? q(c["id"]) : QStringLiteral("?");
            // The same gate as for the category: past it all twelve members exist, though their
            // types are still open.
            if (!c.is_object() || members(c) != kChallengeMembers) {
                problems << id + ": members are not " + QString::fromStdString(json(kChallengeMembers).dump());
                continue;
            }
            for (const char *m : {"id", "point", "players_min", "timer", "like", "dislike"})
                if (!c[m].is_number_integer())
                    problems << id + ": " + m + " is not an integer";
            for (const char *m : {"title", "text", "p1", "p2"})
                if (!c[m].is_string())
                    problems << id + ": " + m + " is not a string";
            for (const char *m : {"soft", "truth"})
                if (!c[m].is_boolean())
                    problems << id + ": " + m + " is not a boolean";
            // JSON values compare without a type test: a "1" in quotes is unequal to 1 and is
            // reported here as well as above. q() prints either kind.
            if (c["point"] != point)
                problems << id + QStringLiteral(": point %1, the category gives %2").arg(q(c["point"])).arg(point);
            if (c["players_min"] != 2)
                problems << id + ": players_min " + q(c["players_min"]);
            if (c["title"] != "")
                problems << id + ": title is not empty";
            for (const char *m : {"p1", "p2"})
                if (c[m] != "" && c[m] != "M" && c[m] != "W")
                    problems << id + ": " + m + " is " + q(c[m]);
            // The type is asked first because get<int>() throws on a string, which would end the
            // test before the other problems are listed.
            for (const char *m : {"like", "dislike", "timer"})
                if (c[m].is_number_integer() && c[m].get<int>() < 0)
                    problems << id + ": negative " + m;
            if (c["text"].is_string()) {
                const QString text = q(c["text"]);
                // Refuses an empty text, blanks or line breaks at either end, and two blanks in a
                // row inside.
                if (text.trimmed().isEmpty() || text != text.trimmed() || text.contains("  "))
                    problems << id + ": empty text or stray blanks: \"" + text + "\"";
            }
        }
    }
    return problems;
}

// Ids, icons, colours and groups as in the table above, in its order; only
// the name and description are the language's own, short enough for a tile.
QStringList TestShippedContent::sameCategories(const Document &d)
{
    QStringList problems;
    // The smaller of the two sizes keeps both indices valid when a document has too few or too
    // many categories. The wrong number itself is reported by wellFormedDocument().
    for (int i = 0; i < std::min(int(d.doc.size()), kCategoryCount); ++i) {
        const json &c = d.doc[i];
        const CategorySpec &spec = kCategories[i];
        const QString where = QStringLiteral("category %1").arg(i + 1);
        if (!c.is_object())
            continue;
        // An absent member becomes null, which equals no expected value, so it is reported as a
        // difference and shown as "null".
        if (c.value("id", json()) != spec.id || c.value("old_id", json()) != spec.oldId)
            problems << where + QStringLiteral(": id %1 / old_id %2, expected %3 / %4")
                                    .arg(q(c.value("id", json())), q(c.value("old_id", json())))
                                    .arg(spec.id)
                                    .arg(spec.oldId);
        if (c.value("image", json()) != QStringLiteral("icon_new_%1.png").arg(spec.oldId).toStdString())
            problems << where + ": image " + q(c.value("image", json()));
        if (c.value("color_code", json()) != spec.colour)
            problems << where + ": color_code " + q(c.value("color_code", json())) + ", expected " + spec.colour;
        if (c.value("group", json()) != spec.group)
            problems << where + ": group " + q(c.value("group", json())) + ", expected " + spec.group;
        const QString name = q(c.value("name", json("")));
        const QString description = q(c.value("description", json("")));
        // Here the absent member defaults to an empty string, so a missing name and an empty one
        // fail in the same way.
        if (name.isEmpty() || name.size() > kMaxNameLength)
            problems << where + QStringLiteral(": name \"%1\" (%2 characters, at most %3)").arg(name).arg(name.size()).arg(kMaxNameLength);
        if (description.isEmpty() || description.size() > kMaxDescriptionLength)
            problems << where + QStringLiteral(": description \"%1\" (%2 characters, at most %3)")
                                    .arg(description).arg(description.size()).arg(kMaxDescriptionLength);
    }
    return problems;
}

QStringList TestShippedContent::categoryIcons(const Document &d)
{
    QStringList problems;
    for (const json &category : d.doc) {
        const int oldId = category.value("old_id", -1);
        const QString name = QStringLiteral("icon_new_%1.png").arg(oldId);
        const Response r = get(QUrl(m_services.baseUrl() + "/Zib/Velmo/" + name));
        // Decodes the body for real, with the format fixed to PNG. Data of another kind gives a
        // null image even if the server labels it image/png.
        const QImage image = QImage::fromData(r.body, "PNG");
        if (r.status != 200 || r.contentType != "image/png")
            problems << QStringLiteral("%1: HTTP %2 %3").arg(name).arg(r.status).arg(QString::fromLatin1(r.contentType));
        else if (image.isNull() || image.width() < 64 || image.height() < 64)
            problems << name + ": not a PNG of at least 64 x 64";
    }
    return problems;
}

// Ids of the form wellFormedId checks, unique across all documents: stored
// reviews and seen lists refer to them.
QStringList TestShippedContent::uniqueIds(const Document &d)
{
    QStringList problems;
    QHash<int, QString> elsewhere;
    for (const auto &other : std::as_const(m_documents))
        if (other.language != d.language)
            for (const auto &c : other.challenges)
                elsewhere.insert(c.id, other.language);
    QSet<int> seen;
    for (const auto &c : d.challenges) {
        const int oldId = kCategories[c.category].oldId;
        if (!wellFormedId(c.id, d.digit, oldId))
            problems << QStringLiteral("%1: neither %2%3xx nor %2%3xxx from %2%3100")
                            .arg(c.id).arg(d.digit).arg(oldId, 2, 10, QLatin1Char('0'));
        if (seen.contains(c.id))
            problems << c.label() + ": twice in this document";
        if (elsewhere.contains(c.id))
            problems << c.label() + ": also in " + elsewhere.value(c.id);
        seen.insert(c.id);
    }
    return problems;
}

// Only "{Player1}" and "{Player2}", spelled so; no other braces and no
// misspelt player (e.g. "{player2}", "{Player 2}", "[Player2]", "Player2").
QStringList TestShippedContent::placeholders(const Document &d)
{
    static const QRegularExpression misspelt = rx("[{}\\[\\]<>]|player\\s*[-_]?\\s*\\d");
    QStringList problems;
    for (const auto &c : d.challenges) {
        QString rest = c.text;
        // The correct spellings are removed first, with case respected, and anything the pattern
        // still finds is wrong. "{player2}" survives the removal and is caught by its brace, a
        // bare "Player2" by the word and its digit.
        rest.remove("{Player1}").remove("{Player2}");
        if (const auto m = misspelt.match(rest); m.hasMatch())
            problems << c.label() + ": \"" + m.captured() + "\" in \"" + c.text + "\"";
    }
    return problems;
}

// Truths and dares about half and half among the challenges of a category
// that are not soft.
QStringList TestShippedContent::kindsBalanced(const Document &d)
{
    QStringList problems;
    for (int i = 0; i < kCategoryCount; ++i) {
        int truths = 0, all = 0;
        for (const auto &c : d.inCategory(i))
            if (!c.soft) {
                ++all;
                truths += c.truth ? 1 : 0;
            }
        if (all > 0 && (truths * 100 < kMinTruthPercent * all || truths * 100 > kMaxTruthPercent * all))
            problems << QStringLiteral("category %1: %2 truths of %3 (%4 %), %5 to %6 %")
                            .arg(kCategories[i].id).arg(truths).arg(all).arg(truths * 100.0 / all, 0, 'f', 1)
                            .arg(kMinTruthPercent).arg(kMaxTruthPercent);
    }
    return problems;
}

QStringList TestShippedContent::poolSize(const Document &d)
{
    QStringList problems;
    int total = 0;
    for (int i = 0; i < kCategoryCount; ++i) {
        const auto all = d.inCategory(i);
        const int normal = int(std::count_if(all.begin(), all.end(), [](const Challenge &c) { return !c.soft; }));
        total += normal;
        if (normal < kMinPerCategory)
            problems << QStringLiteral("category %1: %2 challenges that are not soft, at least %3")
                            .arg(kCategories[i].id).arg(normal).arg(kMinPerCategory);
    }
    if (total < kMinPerLanguage)
        problems << QStringLiteral("%1 challenges that are not soft in all, at least %2").arg(total).arg(kMinPerLanguage);
    return problems;
}

// English keeps a family-friendly soft set of both kinds in every category;
// the other languages have none.
QStringList TestShippedContent::softSet(const Document &d)
{
    QStringList problems;
    const bool english = d.language == u"English";
    for (int i = 0; i < kCategoryCount; ++i) {
        int truths = 0, dares = 0;
        for (const auto &c : d.inCategory(i))
            if (c.soft)
                ++(c.truth ? truths : dares);
        const QString where = QStringLiteral("category %1").arg(kCategories[i].id);
        if (english && (truths < kMinSoftPerKind || dares < kMinSoftPerKind))
            problems << where + QStringLiteral(": %1 soft truths and %2 soft dares, at least %3 of each")
                                    .arg(truths).arg(dares).arg(kMinSoftPerKind);
        if (!english && truths + dares > 0)
            problems << where + QStringLiteral(": %1 soft challenges; soft ones are English only").arg(truths + dares);
    }
    return problems;
}

QStringList TestShippedContent::secondPlayerShare(const Document &d)
{
    QStringList problems;
    for (int i = 0; i < kCategoryCount; ++i) {
        const auto all = d.inCategory(i);
        const auto naming = std::count_if(all.begin(), all.end(), [](const Challenge &c) { return c.text.contains("{Player2}"); });
        // Multiplied out to avoid rounding: of 60 challenges 9 must name the player (900 against
        // 900), and 8 are too few. The test for an empty category is needed because 0 < 0 is false
        // and would let it pass.
        if (all.isEmpty() || naming * 100 < kMinSecondPlayerPercent * all.size())
            problems << QStringLiteral("category %1: %2 of %3 name {Player2}, at least %4 %")
                            .arg(kCategories[i].id).arg(naming).arg(all.size()).arg(kMinSecondPlayerPercent);
    }
    return problems;
}

QStringList TestShippedContent::genderDemands(const Document &d)
{
    QStringList problems;
    for (const auto &c : d.challenges) {
        // Appended with + after the last arg(), so a percent sign and digit in the text can't be
        // taken for a place marker.
        const QString quoted = "\"" + c.text + "\"";
        if (!c.p2.isEmpty() && !c.text.contains("{Player2}"))
            problems << c.label() + ": p2 " + c.p2 + " but the text does not name {Player2}: " + quoted;
        if (const auto m = splitForms().match(c.text); m.hasMatch())
            problems << c.label() + ": split form \"" + m.captured() + "\": " + quoted;
        for (const auto &mark : genderMarks(d.language, c.text)) {
            const QString &demand = mark.player == 1 ? c.p1 : c.p2;
            // Works in one direction: a text that speaks of a gender must carry the matching
            // demand, and an empty demand fails too. A demand on a neutral text is accepted,
            // because the forms searched for are not the only reason to ask for a man or a woman.
            if (demand != mark.gender)
                problems << c.label() + QStringLiteral(": \"%1\" speaks of player %2 as %3, but p%2 is \"%4\": ")
                                            .arg(mark.form).arg(mark.player).arg(mark.gender == u"M" ? "a man" : "a woman", demand)
                                + quoted;
        }
    }
    return problems;
}

QStringList TestShippedContent::formOfAddress(const Document &d)
{
    const QRegularExpression formal = formalAddress(d.language);
    if (formal.pattern().isEmpty())
        return {};
    QStringList problems;
    for (const auto &c : d.challenges)
        if (const auto m = formal.match(c.text); m.hasMatch())
            problems << c.label() + ": \"" + m.captured() + "\" in \"" + c.text + "\"";
    // Names and descriptions are read from the document itself, since the collected challenges
    // don't hold them.
    for (const json &category : d.doc)
        for (const char *member : {"name", "description"})
            if (const auto m = formal.match(q(category.value(member, json("")))); m.hasMatch())
                problems << QStringLiteral("category %1 %2: \"%3\"").arg(q(category.value("id", json()))).arg(member, m.captured());
    return problems;
}

// Every challenge against every other of the document, in any category: a
// card met in one category and again in another is a repeat as well.
QStringList TestShippedContent::noNearDuplicates(const Document &d)
{
    QStringList problems;
    std::vector<Wording> wordings;
    for (const auto &c : d.challenges)
        wordings.push_back(wording(c.text));
    for (int i = 0; i < d.challenges.size(); ++i)
        for (int j = i + 1; j < d.challenges.size(); ++j)
            if (const auto why = nearlyTheSame(wordings[i], wordings[j]))
                problems << QStringLiteral("%1 and %2, %3: \"%4\" / \"%5\"")
                                .arg(d.challenges[i].id).arg(d.challenges[j].id)
                                .arg(*why, d.challenges[i].text, d.challenges[j].text);
    return problems;
}

QStringList TestShippedContent::textLength(const Document &d)
{
    QStringList problems;
    for (const auto &c : d.challenges) {
        // Code points, so a character that takes two UTF-16 units counts once. A placeholder
        // counts as written, nine characters for "{Player2}", whatever the length of the name that
        // replaces it.
        const auto length = c.text.toUcs4().size();
        if (length > kMaxTextLength)
            problems << c.label() + QStringLiteral(": %1 characters: \"%2\"").arg(length).arg(c.text);
    }
    return problems;
}

// A dare that names a duration counts down exactly that time; every other
// challenge has timer 0.
QStringList TestShippedContent::timers(const Document &d)
{
    QStringList problems;
    for (const auto &c : d.challenges) {
        const QSet<int> named = namedDurations(d.language, c.text);
        const QString quoted = "\"" + c.text + "\"";
        // The three cases exclude one another, so a challenge is reported at most once. A truth
        // may name a duration as long as its timer is 0. A dare that names several is content with
        // any of them: with 60 and 120 in the text, a timer of either passes and 0 or 90 does not.
        if (c.truth && c.timer != 0)
            problems << c.label() + QStringLiteral(": a truth with timer %1: ").arg(c.timer) + quoted;
        else if (!c.truth && named.isEmpty() && c.timer != 0)
            problems << c.label() + QStringLiteral(": timer %1 but the text names no time: ").arg(c.timer) + quoted;
        else if (!c.truth && !named.isEmpty() && !named.contains(c.timer)) {
            QStringList seconds;
            for (int s : named)
                seconds << QString::number(s);
            problems << c.label() + QStringLiteral(": timer %1 but the text names %2 s: ").arg(c.timer).arg(seconds.join("/")) + quoted;
        }
    }
    return problems;
}

QStringList TestShippedContent::timedShare(const Document &d)
{
    int dares = 0, timed = 0;
    for (const auto &c : d.challenges)
        if (!c.truth) {
            ++dares;
            timed += c.timer > 0 ? 1 : 0;
        }
    // Counts soft dares too. With 240 dares, 24 have to be timed. A document without dares is
    // reported, as the product alone would accept it.
    if (dares == 0 || timed * 100 < kMinTimedDarePercent * dares)
        return {QStringLiteral("%1 of %2 dares timed, at least %3 %").arg(timed).arg(dares).arg(kMinTimedDarePercent)};
    return {};
}

// Seeded like and dislike counts that vary widely across the document: some
// zero, some below 100, hundreds and thousands.
QStringList TestShippedContent::seedCounts(const Document &d)
{
    bool zero = false, below100 = false, hundreds = false, thousands = false;
    for (const json &category : d.doc)
        for (const json &c : category.value("challenges", json::array())) {
            const int like = c.value("like", 0), dislike = c.value("dislike", 0);
            const int top = std::max(like, dislike);
            // A challenge with a zero on either side counts as "zero" and for none of the other
            // ranges. The rest go by the larger count: 40 and 7 are below 100, 350 and 20 are
            // hundreds, 1200 and 3 are thousands.
            zero |= like == 0 || dislike == 0;
            below100 |= like > 0 && dislike > 0 && top < 100;
            hundreds |= like > 0 && dislike > 0 && top >= 100 && top < 1000;
            thousands |= like > 0 && dislike > 0 && top >= 1000;
        }
    // The ranges may come from different challenges anywhere in the document, and one example of
    // each is enough.
    if (!(zero && below100 && hundreds && thousands))
        return {"like/dislike seeds do not cover 0, below 100, hundreds and thousands"};
    return {};
}

QStringList TestShippedContent::noLastingDares(const Document &d)
{
    const LastingPhrases &p = lastingPhrases(d.language);
    QStringList problems;
    for (const auto &c : d.challenges) {
        if (c.truth)
            continue;
        const auto m = p.lasting.match(c.text);
        const auto open = p.openStart.match(c.text);
        if (m.hasMatch())
            problems << c.label() + ": \"" + m.captured() + "\" in \"" + c.text + "\"";
        else if (open.hasMatch() && !p.end.match(c.text).hasMatch() && namedDurations(d.language, c.text).isEmpty())
            problems << c.label() + ": \"" + open.captured() + "\" with no end in \"" + c.text + "\"";
    }
    return problems;
}

// Every text of a document that players read, with where it stands: the
// categories' names and descriptions, then the challenges.
static void forEachText(const Document &d, const std::function<void(const QString &, const QString &)> &visit)
{
    for (const json &category : d.doc)
        for (const char *member : {"name", "description"})
            visit(QStringLiteral("category %1 %2").arg(q(category.value("id", json()))).arg(member),
                  q(category.value(member, json(""))));
    for (const auto &c : d.challenges)
        visit(c.label(), c.text);
}

QStringList TestShippedContent::frenchTypography(const Document &d)
{
    if (d.language != u"French")
        return {};
    QStringList problems;
    auto check = [&problems](const QString &where, const QString &text) {
        if (const QStringList wrong = frenchSpacing(text); !wrong.isEmpty())
            problems << where + ": " + wrong.join(", ") + " in \"" + text + "\"";
    };
    forEachText(d, check);
    return problems;
}

QStringList TestShippedContent::consent(const Document &d)
{
    const ConsentWords &w = consentWords(d.language);
    QStringList problems;
    for (const auto &c : d.challenges) {
        if (c.truth)
            continue;
        QString contact = c.text;
        contact.replace(negatedSpans(d.language), QStringLiteral(" ")).replace(w.noContact, QStringLiteral(" "));
        const auto physical = w.physical.match(contact);
        if (!physical.hasMatch() || !w.others.match(QString(contact).remove("{Player1}")).hasMatch())
            continue;
        if (!w.consent.match(c.text).hasMatch())
            problems << c.label() + ": \"" + physical.captured() + "\" without asking consent: \"" + c.text + "\"";
    }
    return problems;
}

QStringList TestShippedContent::phonePrivacy(const Document &d)
{
    const PhoneWords &w = phoneWords(d.language);
    QStringList problems;
    for (const auto &c : d.challenges) {
        if (c.truth)
            continue;
        const QString used = QString(c.text).replace(negatedSpans(d.language), QStringLiteral(" "));
        if (const auto phone = w.phone.match(used); phone.hasMatch() && !w.out.match(c.text).hasMatch())
            problems << c.label() + ": \"" + phone.captured() + "\" with no out for something private: \"" + c.text + "\"";
    }
    return problems;
}

QStringList TestShippedContent::usSpelling(const Document &d)
{
    if (d.language != u"English")
        return {};
    QStringList problems;
    auto check = [&problems](const QString &where, const QString &text) {
        QStringList found;
        for (auto it = britishSpellings().globalMatch(text); it.hasNext();)
            found << it.next().captured();
        if (!found.isEmpty())
            problems << where + ": \"" + found.join("\", \"") + "\" in \"" + text + "\"";
    };
    forEachText(d, check);
    return problems;
}

// Every term of every subsystem's English .ts file, translated in this
// language's file of the same subsystem: present, not marked unfinished, not
// empty and not just the term's id; and no term English does not have.
QStringList TestShippedContent::translations(const Document &d)
{
    QStringList problems;
    const QStringList english = QDir(kTranslations).entryList({"*_English.ts"}, QDir::Files, QDir::Name);
    // Without this test an empty or wrong directory would leave the loop below with nothing to do,
    // and the rule would pass unseen.
    if (english.isEmpty())
        return {"no English .ts files in " + kTranslations};
    for (const QString &file : english) {
        // Cuts off the ending to get the subsystem: "Menu_English.ts" becomes "Menu" and then, for
        // French, "Menu_French.ts". For English both names are the same file, which is then held
        // to the same demands as a translation.
        const QString part = file.chopped(int(qstrlen("_English.ts")));
        const TsFile reference = readTs(kTranslations + "/" + file);
        const QString name = part + "_" + d.language + ".ts";
        const TsFile ts = readTs(kTranslations + "/" + name);
        if (!reference.read || !ts.read) {
            problems << name + ": missing or not readable";
            continue;
        }
        for (const QString &id : reference.ids) {
            // value() gives an empty string for an unknown id, so the contains() test comes first
            // to tell a missing term from an empty one.
            const QString text = ts.text.value(id);
            if (!ts.text.contains(id))
                problems << name + ": no term \"" + id + "\"";
            else if (ts.unfinished.contains(id) || text.trimmed().isEmpty() || text == id)
                problems << name + ": \"" + id + "\" is not translated";
        }
        // The way back: a term that was dropped or renamed in English but stayed in a translation
        // would not show up in the loop above.
        for (const QString &id : ts.ids)
            if (!reference.text.contains(id))
                problems << name + ": \"" + id + "\" is not an English term";
    }
    return problems;
}

// Runs under QCoreApplication, so no display is needed; QImage, unlike QPixmap, works without a
// GUI application. The include below brings in the meta-object code for the class, which is needed
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestShippedContent)
#include "tst_shipped_content.moc"
