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

// Counted in code points by textLength(), while the limits for names and descriptions are compared
// with QString::size(), which counts UTF-16 units. An emoji outside the basic plane is one
// character here and two there.
constexpr int kMaxTextLength = 140;  // what the challenge card shows uncut at its smallest
constexpr int kMaxNameLength = 14;   // a category tile's name and description
constexpr int kMaxDescriptionLength = 46;
constexpr int kMinPerCategory = 60;  // challenges with "soft": false
constexpr int kMinSoftPerCategory = 12;  // English only
// Taken per category over all its challenges, soft ones included. The share of timed dares below
// is taken over the whole document instead.
constexpr int kMinSecondPlayerPercent = 15;
constexpr int kMinTimedDarePercent = 10;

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
// they / her"); at a sentence start they are left alone.
QRegularExpression formalAddress(const QString &language)
{
    // The look-behind spares "rendez-vous", where a hyphen gives the second half a word boundary
    // of its own.
    if (language == u"French")
        return rx("(?<!rendez-)\\b(?:vous|votre|vos)\\b");
    // Case-sensitive, and the character before the blank must be a lower-case letter, comma,
    // semicolon or colon. After a full stop or question mark a capital is due anyway and says
    // nothing.
    if (language == u"Italian")
        return rx("(?<=[\\p{Ll},;:]\\s)(?:Lei|Le|La\\s+prego|Suo|Sua|Suoi|Sue)\\b", false);
    if (language == u"Spanish")
        return rx("\\b(?:usted|ustedes|vosotros|vosotras|vuestro|vuestra|vuestros|vuestras|os)\\b");
    if (language == u"German")
        return rx("(?<=[\\p{Ll},;:]\\s)(?:Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\\b", false);
    // A default expression has an empty pattern, which formOfAddress() reads as "this language has
    // no such rule".
    return {};
}

// ----------------------------------------------------------- near duplicates

QStringList words(const QString &text)
{
    // Case and punctuation drop out, so "Sing a song!" and "sing a song." give the same list. An
    // apostrophe separates too: "What's" counts as the two words "what" and "s".
    QString t = text.toLower();
    // A player becomes an ordinary word with its number kept, so two texts that differ just in
    // which player they name are one word apart.
    t.replace("{player1}", " player1 ").replace("{player2}", " player2 ");
    static const QRegularExpression separators = rx("[^\\p{L}\\p{N}]+");
    return t.split(separators, Qt::SkipEmptyParts);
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
std::optional<QString> nearlyTheSame(const QStringList &a, const QStringList &b)
{
    if (a == b)
        return QStringLiteral("the same text");
    // The cheap length tests stand before the edit distance, because noNearDuplicates() asks this
    // for every pair of a document. "Sing a song" and "Sing a poem" are one word apart too, but
    // with three words each they stop at the first test.
    if (std::min(a.size(), b.size()) >= 4 && std::abs(a.size() - b.size()) <= 1 && wordEditDistance(a, b) <= 1)
        return QStringLiteral("one word apart");
    // As sets, order and repetition no longer count, which catches a text whose words were merely
    // rearranged.
    const QSet<QString> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    const int shared = int(QSet<QString>(sa).intersect(sb).size());
    const int all = int(QSet<QString>(sa).unite(sb).size());
    // Compares products to avoid rounding. Two texts of 20 distinct words that differ in two have
    // 18 in common out of 22: 1800 against 1760, so they are near-duplicates at 81 %, though their
    // edit distance of 2 let them through above.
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

// Qt Test calls initTestCase() first and each ..._data() slot before the slot it belongs to. The
// heuristics are tested on their own with fixed sentences, so when a rule fails on real content
// one can tell whether the text or the heuristic is at fault. The rules share one running server
// and the documents read at the start, and they change neither.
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
    // Every rule on every shipped document.
    void rules_data();
    void rules();

private:
    using Rule = QStringList (TestShippedContent::*)(const Document &);
    // A rule returns one line per problem, and an empty list means that it is kept. It makes no
    // test assertion itself; rules() turns the list into a failure.
    struct NamedRule
    {
        const char *name;
        Rule check;
    };
    // Static, so that rules_data() and rules() index the same table and a row number means the
    // same rule in both.
    static const QList<NamedRule> &ruleTable();

    QStringList wellFormedDocument(const Document &d);
    QStringList servedAsStored(const Document &d);
    QStringList wellFormedRecords(const Document &d);
    QStringList sameCategories(const Document &d);
    QStringList categoryIcons(const Document &d);
    QStringList uniqueIds(const Document &d);
    QStringList placeholders(const Document &d);
    QStringList kindsBalanced(const Document &d);
    QStringList poolSize(const Document &d);
    QStringList secondPlayerShare(const Document &d);
    QStringList genderDemands(const Document &d);
    QStringList formOfAddress(const Document &d);
    QStringList noNearDuplicates(const Document &d);
    QStringList textLength(const Document &d);
    QStringList timers(const Document &d);
    QStringList timedShare(const Document &d);
    QStringList seedCounts(const Document &d);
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
    // The name becomes part of the test row's name. A method that is declared but has no entry
    // here is not run, since the rules are not slots and nothing else calls them.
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
        {"second player share", &TestShippedContent::secondPlayerShare},
        {"gender demands", &TestShippedContent::genderDemands},
        {"form of address", &TestShippedContent::formOfAddress},
        {"no near-duplicates", &TestShippedContent::noNearDuplicates},
        {"text length", &TestShippedContent::textLength},
        {"timers", &TestShippedContent::timers},
        {"timed share", &TestShippedContent::timedShare},
        {"seed counts", &TestShippedContent::seedCounts},
        {"translations", &TestShippedContent::translations},
    };
    return table;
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
    // Any failure ends in a value that can't equal a stored array: null for a wrong status or
    // prefix, a discarded value for a body that does not parse. servedAsStored() thus needs no
    // error path of its own.
    const Response r = post(QUrl(m_services.baseUrl() + "/api/zib/load"),
                            form({{"app", "Velmo"}, {"version", "2.5.1"}, {"language", language},
                                  {"platform", "Android"}, {"user", "1234567801234567801"}}));
    if (r.status != 200 || !r.body.startsWith(kPrefix))
        return json();
    // Cuts the answer down to the document: from {"result":"ok","data":[...]} the prefix goes
    // first and then the closing brace. The body has to end with that brace, as a single byte is
    // taken off.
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
    // Five words each and one changed. They share four of six distinct words, which is 66 %, so it
    // is the one-word rule that catches this pair and not the shared-words rule.
    QTest::newRow("other player") << "Describe {Player1} in three words." << "Describe {Player2} in three words." << true;
    // Below the four-word floor, and with two of four distinct words shared also well below 80 %.
    QTest::newRow("short texts, one word apart") << "Sing a song." << "Sing a poem." << false;
    QTest::newRow("different challenges") << "Hug a tree for 30 seconds." << "Find a leaf bigger than your hand." << false;
}

void TestShippedContent::nearDuplicates()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(nearlyTheSame(words(a), words(b)).has_value(), same);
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

// <language digit><category digit pair><two-digit index>, unique across all
// documents: stored reviews and seen lists refer to them.
QStringList TestShippedContent::uniqueIds(const Document &d)
{
    QStringList problems;
    // Maps the ids of all other languages to the language that has them, so that the report can
    // name it. It is built from the documents in memory, which is why all of them are read before
    // any rule runs.
    QHash<int, QString> elsewhere;
    // std::as_const keeps the loop from detaching the list that d is a reference into.
    for (const auto &other : std::as_const(m_documents))
        if (other.language != d.language)
            for (const auto &c : other.challenges)
                elsewhere.insert(c.id, other.language);
    QSet<int> seen;
    for (const auto &c : d.challenges) {
        const int oldId = kCategories[c.category].oldId;
        // Takes the id apart with integer division. For 10812 the parts are 1, then 108 % 100 = 8,
        // then 12: English, category 8, index 12. Index 00 is refused, which leaves 1 to 99 for
        // each category.
        if (c.id / 10000 != d.digit || (c.id / 100) % 100 != oldId || c.id % 100 == 0)
            problems << QStringLiteral("%1: not %2%3xx").arg(c.id).arg(d.digit).arg(oldId, 2, 10, QLatin1Char('0'));
        if (seen.contains(c.id))
            problems << c.label() + ": twice in this document";
        if (elsewhere.contains(c.id))
            problems << c.label() + ": also in " + elsewhere.value(c.id);
        // Added after the test, so the first holder of an id passes and each repetition is
        // reported.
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

// As many truths as dares among the challenges that are not soft; English
// soft ones also half and half; no soft ones in other languages.
QStringList TestShippedContent::kindsBalanced(const Document &d)
{
    QStringList problems;
    const bool english = d.language == u"English";
    for (int i = 0; i < kCategoryCount; ++i) {
        int truths = 0, dares = 0, softTruths = 0, softDares = 0;
        // The nested conditional yields one of the four counters itself, not a copy, so the
        // increment lands in exactly one of them.
        for (const auto &c : d.inCategory(i))
            ++(c.soft ? (c.truth ? softTruths : softDares) : (c.truth ? truths : dares));
        const QString where = QStringLiteral("category %1").arg(kCategories[i].id);
        // An empty category passes here with 0 and 0; poolSize() is the rule that reports it.
        if (truths != dares)
            problems << where + QStringLiteral(": %1 truths, %2 dares").arg(truths).arg(dares);
        if (english && softTruths != softDares)
            problems << where + QStringLiteral(": %1 soft truths, %2 soft dares").arg(softTruths).arg(softDares);
        if (!english && softTruths + softDares > 0)
            problems << where + QStringLiteral(": %1 soft challenges; soft ones are English only").arg(softTruths + softDares);
    }
    return problems;
}

QStringList TestShippedContent::poolSize(const Document &d)
{
    QStringList problems;
    for (int i = 0; i < kCategoryCount; ++i) {
        int normal = 0, soft = 0;
        for (const auto &c : d.inCategory(i))
            ++(c.soft ? soft : normal);
        const QString where = QStringLiteral("category %1").arg(kCategories[i].id);
        // Soft challenges don't count toward this minimum, so English needs both numbers: 60 that
        // are not soft and 12 that are, in each category.
        if (normal < kMinPerCategory)
            problems << where + QStringLiteral(": %1 challenges that are not soft, at least %2").arg(normal).arg(kMinPerCategory);
        if (d.language == u"English" && soft < kMinSoftPerCategory)
            problems << where + QStringLiteral(": %1 soft challenges, at least %2").arg(soft).arg(kMinSoftPerCategory);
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

QStringList TestShippedContent::noNearDuplicates(const Document &d)
{
    QStringList problems;
    // Splits each text once and keeps the lists parallel to d.challenges. With 60 challenges in
    // each of eight categories there are 114,960 pairs, and splitting inside the loop would repeat
    // the work for each.
    QList<QStringList> tokens;
    for (const auto &c : d.challenges)
        tokens.append(words(c.text));
    // Starting j after i takes each pair once and no text with itself. Pairs are compared across
    // categories too, and soft challenges with the rest.
    for (int i = 0; i < d.challenges.size(); ++i)
        for (int j = i + 1; j < d.challenges.size(); ++j)
            if (const auto why = nearlyTheSame(tokens[i], tokens[j]))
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
