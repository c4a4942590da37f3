// The content that velmo-services ships (services/content), as the program
// serves it when no --content-dir is given: complete documents in every
// language and one icon per category.

#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace ServicesHttp;
using json = nlohmann::json;

namespace {

const QString kContent = QStringLiteral(VELMO_SHIPPED_CONTENT);
const QByteArray kPrefix = R"({"result":"ok","data":)";

// A JSON value as text for QCOMPARE: a string as it is, anything else dumped.
QString t(const json &j)
{
    return QString::fromStdString(j.is_string() ? j.get<std::string>() : j.dump());
}

bool isText(const json &j, const char *member)
{
    return j.contains(member) && j[member].is_string();
}

bool isInt(const json &j, const char *member)
{
    return j.contains(member) && j[member].is_number_integer();
}

bool isBool(const json &j, const char *member)
{
    return j.contains(member) && j[member].is_boolean();
}

} // namespace

class TestShippedContent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void documents_data();
    void documents();
    void sameCategoriesInEveryLanguage();
    void iconsForEveryCategory();

private:
    json served(const QString &language);
    ServicesProcess m_services;
};

void TestShippedContent::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
}

json TestShippedContent::served(const QString &language)
{
    const Response r = post(QUrl(m_services.baseUrl() + "/api/zib/load"),
                            form({{"app", "Velmo"}, {"version", "2.5.1"}, {"language", language},
                                  {"platform", "Android"}, {"user", "1234567801234567801"}}));
    if (r.status != 200 || !r.body.startsWith(kPrefix))
        return json();
    QByteArray inner = r.body.mid(kPrefix.size());
    inner.chop(1);
    return json::parse(inner.toStdString(), nullptr, false);
}

void TestShippedContent::documents_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("French") << "French";
    QTest::newRow("Italian") << "Italian";
}

void TestShippedContent::documents()
{
    QFETCH(QString, language);
    QFile file(kContent + "/" + language + ".json");
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const json onDisk = json::parse(file.readAll().toStdString(), nullptr, false);
    QVERIFY2(onDisk.is_array(), "not a bare JSON array");
    const json document = served(language);
    QCOMPARE(t(document), t(onDisk)); // no reviews on a fresh server: served as stored

    static const QRegularExpression colour(QStringLiteral("^([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    static const QRegularExpression braces(QStringLiteral("\\{(?!Player[12]\\})"));
    QVERIFY2(document.size() >= 8, "fewer than 8 categories");
    QSet<QString> groups, colourLengths;
    QSet<int> oldIds, challengeIds;
    bool zeroCount = false, below100 = false, hundreds = false, thousands = false, genders = false,
         placeholders = false;
    for (const json &category : document) {
        const QString name = QString::fromStdString(category.value("name", std::string("?")));
        for (const char *m : {"image", "name", "description", "color_code", "group"})
            QVERIFY2(isText(category, m), qPrintable(name + ": " + m));
        QVERIFY2(isInt(category, "id") && isInt(category, "old_id"), qPrintable(name));
        QVERIFY2(category.contains("challenges") && category["challenges"].is_array(), qPrintable(name));
        const QString code = QString::fromStdString(category["color_code"].get<std::string>());
        QVERIFY2(colour.match(code).hasMatch(), qPrintable(name + ": colour " + code));
        colourLengths.insert(QString::number(code.size()));
        groups.insert(QString::fromStdString(category["group"].get<std::string>()));
        QVERIFY2(!oldIds.contains(category["old_id"].get<int>()), qPrintable(name + ": old_id twice"));
        oldIds.insert(category["old_id"].get<int>());

        int truths = 0, dares = 0, soft = 0;
        for (const json &c : category["challenges"]) {
            for (const char *m : {"title", "text", "p1", "p2"})
                QVERIFY2(isText(c, m), qPrintable(name + ": challenge member " + m));
            for (const char *m : {"id", "point", "players_min", "timer", "like", "dislike"})
                QVERIFY2(isInt(c, m), qPrintable(name + ": challenge member " + m));
            QVERIFY2(isBool(c, "soft") && isBool(c, "truth"), qPrintable(name));
            const int id = c["id"].get<int>();
            QVERIFY2(!challengeIds.contains(id), qPrintable(name + ": challenge id twice: " + QString::number(id)));
            challengeIds.insert(id);
            const QString text = QString::fromStdString(c["text"].get<std::string>());
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(name));
            QVERIFY2(!braces.match(text).hasMatch(), qPrintable("stray brace: " + text));
            placeholders |= text.contains("{Player1}") || text.contains("{Player2}");
            for (const char *m : {"p1", "p2"}) {
                const std::string g = c[m].get<std::string>();
                QVERIFY2(g.empty() || g == "M" || g == "W", qPrintable(name + ": gender " + QString::fromStdString(g)));
                genders |= !g.empty();
            }
            (c["truth"].get<bool>() ? truths : dares)++;
            soft += c["soft"].get<bool>() ? 1 : 0;
            const int like = c["like"].get<int>(), dislike = c["dislike"].get<int>();
            QVERIFY(like >= 0 && dislike >= 0);
            const int top = std::max(like, dislike);
            zeroCount |= like == 0 || dislike == 0;
            below100 |= like > 0 && dislike > 0 && top < 100;
            hundreds |= like > 0 && dislike > 0 && top >= 100 && top < 1000;
            thousands |= like > 0 && dislike > 0 && top >= 1000;
        }
        const int total = truths + dares;
        QVERIFY2(total >= 30, qPrintable(name + ": " + QString::number(total) + " challenges"));
        QVERIFY2(truths * 3 >= total && dares * 3 >= total,
                 qPrintable(name + QStringLiteral(": %1 truths, %2 dares").arg(truths).arg(dares)));
        if (language == u"English")
            QVERIFY2(soft >= 10, qPrintable(name + ": " + QString::number(soft) + " soft challenges"));
    }
    QVERIFY2(groups.size() >= 2, "fewer than 2 groups");
    QVERIFY2(oldIds.contains(3) && oldIds.contains(6), "old_id 3 (couple) or 6 (outdoor) missing");
    QVERIFY2(colourLengths.contains("6") && colourLengths.contains("8"), "colour codes of 6 and 8 digits both needed");
    QVERIFY2(zeroCount && below100 && hundreds && thousands, "like/dislike seeds do not cover 0, <100, hundreds, thousands");
    QVERIFY2(genders, "no challenge asks for a gender");
    QVERIFY2(placeholders, "no challenge names a player");
}

void TestShippedContent::sameCategoriesInEveryLanguage()
{
    auto categories = [this](const QString &language) {
        QList<QPair<int, int>> ids; // (id, old_id) in document order
        for (const json &c : served(language))
            ids.append({c.value("id", -1), c.value("old_id", -1)});
        return ids;
    };
    const auto english = categories("English");
    QVERIFY(!english.isEmpty());
    QCOMPARE(categories("French"), english);
    QCOMPARE(categories("Italian"), english);
}

void TestShippedContent::iconsForEveryCategory()
{
    const json document = served("English");
    QVERIFY(document.is_array() && !document.empty());
    for (const json &category : document) {
        const int oldId = category["old_id"].get<int>();
        const Response r = get(QUrl(m_services.baseUrl() + QStringLiteral("/Zib/Velmo/icon_new_%1.png").arg(oldId)));
        QVERIFY2(r.status == 200, qPrintable(QStringLiteral("icon_new_%1.png: HTTP %2").arg(oldId).arg(r.status)));
        QCOMPARE(r.contentType, QByteArray("image/png"));
        const QImage image = QImage::fromData(r.body, "PNG");
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("icon_new_%1.png does not decode").arg(oldId)));
        QVERIFY(image.width() >= 64 && image.height() >= 64);
    }
}

QTEST_GUILESS_MAIN(TestShippedContent)
#include "tst_shipped_content.moc"
