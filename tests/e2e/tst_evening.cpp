// An evening of play in every language, as a group would play it: four
// players with genders typed in, every category switched on, and sixty turns
// of truth and dare in turn, the picks made by the seeded random source.
// Within one evening no challenge of the content may come twice. The window
// is driven by accessible names only; the shown challenge is told apart by
// its text, with the names filled in, against the document the services
// serve.
#include "FrenchElision.h"
#include "GameData.h"
#include "GameHarness.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QHash>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

constexpr int kTurns = 60;

struct Guest
{
    QString name;
    QString gender;  // "W" or "M"
};
const QList<Guest> kGuests{{"Ada", "W"}, {"Ben", "M"}, {"Cleo", "W"}, {"Dario", "M"}};

struct Card
{
    int id = 0;
    bool truth = false;
};

// Every challenge of the language's content as the card shows it, for every
// ordered pair of guests as first and second player.
struct Deck
{
    QHash<QString, Card> byShownText;
    QStringList categoryNames;
    QString error;
};

Deck servedDeck(const QString &baseUrl, const QString &language)
{
    using namespace ServicesHttp;
    Deck deck;
    const Response r = post(QUrl(baseUrl + "/api/zib/load"),
                            form({{"app", "Velmo"}, {"version", QStringLiteral(VELMO_VERSION)}, {"language", language},
                                  {"platform", "Android"}, {"user", "1234567801234567801"}}));
    const QByteArray prefix = R"({"result":"ok","data":)";
    if (r.status != 200 || !r.body.startsWith(prefix)) {
        deck.error = QStringLiteral("no content answer: HTTP %1").arg(r.status);
        return deck;
    }
    const QByteArray inner = r.body.mid(prefix.size()).chopped(1);
    const auto doc = nlohmann::json::parse(inner.toStdString(), nullptr, false);
    if (!doc.is_array()) {
        deck.error = QStringLiteral("the content answer is not an array");
        return deck;
    }
    for (const auto &category : doc) {
        deck.categoryNames << QString::fromStdString(category.value("name", std::string()));
        for (const auto &c : category.value("challenges", nlohmann::json::array())) {
            const Card card{c.value("id", 0), c.value("truth", false)};
            const QString text = QString::fromStdString(c.value("text", std::string()));
            for (const auto &first : kGuests)
                for (const auto &second : kGuests)
                    if (first.name != second.name)
                        // French elides "de" and "que" before Ada.
                        deck.byShownText.insert(
                            QString(language == QLatin1String("French") ? FrenchElision::Apply(text, first.name, second.name) : text)
                                .replace(QStringLiteral("{Player1}"), first.name)
                                .replace(QStringLiteral("{Player2}"), second.name),
                            card);
        }
    }
    return deck;
}

}  // namespace

class TestEvening : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
    }
    void cleanupTestCase() { services.reset(); }

    void noChallengeTwice_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "French", "Italian", "Spanish", "German"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void noChallengeTwice()
    {
        QFETCH(QString, language);
        const Deck deck = servedDeck(services->baseUrl(), language);
        QVERIFY2(deck.error.isEmpty(), qPrintable(deck.error));

        GameHarness::Options o;
        o.language = language;
        o.servicesBase = services->baseUrl();
        o.seed = 2026;
        GameHarness h(o);
        GameData::resetForTests();
        auto term = [&h](const char *id) { return h.platform().localisation().term(QString::fromLatin1(id)); };
        auto names = [&h] { return h.accessibleNames().join(QStringLiteral(" | ")); };
        auto screenIs = [&h](const char *name) { return [&h, name] { return h.screenName() == QLatin1String(name); }; };

        QVERIFY(h.open(QStringLiteral("Loader")));
        QVERIFY2(h.runUntil(screenIs("Player_New"), 60.0, 30000), qPrintable(h.screenName() + ": " + names()));

        // The guests, each with a gender: the gender button goes from none to
        // woman to man.
        for (const auto &guest : kGuests) {
            QVERIFY2(h.press(term("Player/add")), qPrintable(names()));
            h.step(0.2);
            QVERIFY2(h.type(term("Player/name field"), guest.name), qPrintable(names()));
            h.step(0.3);
            const QString genderOf = term("Player/gender of").arg(guest.name);
            const QString wanted = genderOf.arg(term(guest.gender == u"W" ? "Player/woman" : "Player/man"));
            for (int press = 0; press < 2 && !h.find(wanted); ++press) {
                QVERIFY2(h.press(genderOf.arg(term(press == 0 ? "Player/no gender" : "Player/woman"))), qPrintable(names()));
                h.step(0.2);
            }
            QVERIFY2(h.find(wanted), qPrintable(names()));
        }
        QVERIFY(h.press(term("Player/play")));
        QVERIFY2(h.runUntil(screenIs("Level"), 5.0), qPrintable(names()));
        h.step(0.5);

        // Every category on: the first block's select-all, then a tap on each
        // tile still off (accepting the content warnings).
        const QString selectAll = term("Level/select all group").section(QStringLiteral("%1"), 0, 0);
        for (const QString &name : h.accessibleNames())
            if (!selectAll.isEmpty() && name.startsWith(selectAll)) {
                QVERIFY(h.press(name));
                h.step(0.3);
            }
        for (const QString &category : deck.categoryNames) {
            const QString off = term("Level/tile not selected").arg(category);
            if (h.find(off)) {
                QVERIFY2(h.press(off), qPrintable(names()));
                h.step(0.5);
                if (h.find(term("Level/warning accept"))) {
                    QVERIFY(h.press(term("Level/warning accept")));
                    h.step(0.5);
                }
            }
            QVERIFY2(h.find(term("Level/tile selected").arg(category)), qPrintable(category + ": " + names()));
        }
        QVERIFY(h.press(term("Level/play")));
        QVERIFY2(h.runUntil(screenIs("Gameplay"), 5.0), qPrintable(names()));

        // The rate-the-app dare may stand in for a dare: it is no content.
        QStringList rateDares;
        for (int i = 0; i < 4; ++i)
            rateDares << h.platform().localisation().term(QStringLiteral("Gameplay/darerate%1").arg(i));

        QHash<int, QStringList> shownAt;  // challenge id: the turns and texts that showed it
        QStringList wrongKind;
        const QString turnOf = term("Gameplay/turn of") + QLatin1Char(' ');
        for (int turn = 1; turn <= kTurns; ++turn) {
            QVERIFY2(h.runUntil([&] {
                         return std::any_of(kGuests.begin(), kGuests.end(),
                                            [&](const Guest &g) { return h.find(turnOf + g.name) != nullptr; });
                     }, 10.0),
                     qPrintable(QStringLiteral("turn %1: ").arg(turn) + names()));
            const bool truth = turn % 2 == 1;
            QVERIFY2(h.press(term(truth ? "Gameplay/truth" : "Gameplay/dare")), qPrintable(names()));
            QString shown;
            QVERIFY2(h.runUntil([&] {
                         for (const QString &name : h.accessibleNames())
                             if (deck.byShownText.contains(name) || rateDares.contains(name)) {
                                 shown = name;
                                 return true;
                             }
                         return false;
                     }, 10.0),
                     qPrintable(QStringLiteral("turn %1 shows no challenge of the content: ").arg(turn) + names()));
            if (!rateDares.contains(shown)) {
                const Card card = deck.byShownText.value(shown);
                shownAt[card.id] << QStringLiteral("turn %1: \"%2\"").arg(turn).arg(shown);
                if (card.truth != truth)
                    wrongKind << QStringLiteral("turn %1 asked for a %2: \"%3\"").arg(turn).arg(truth ? "truth" : "dare", shown);
            }
            QVERIFY2(h.press(term("Gameplay/done")), qPrintable(names()));
            h.step(0.5);
        }

        QStringList repeats;
        for (auto it = shownAt.cbegin(); it != shownAt.cend(); ++it)
            if (it->size() > 1)
                repeats << QString::number(it.key()) + QStringLiteral(" at ") + it->join(QStringLiteral(", "));
        repeats.sort();
        QVERIFY2(repeats.isEmpty(), qPrintable(QStringLiteral("%1 challenge(s) came twice in %2 turns:\n  ")
                                                   .arg(repeats.size()).arg(kTurns) + repeats.join(QStringLiteral("\n  "))));
        QVERIFY2(wrongKind.isEmpty(), qPrintable(wrongKind.join(QStringLiteral("\n"))));
    }
};

VELMO_TEST_MAIN(TestEvening)
#include "tst_evening.moc"
