#include "FixtureContent.h"

#include "ServicesHttp.h"

#include <QFile>

namespace FixtureContent {

namespace {
const QByteArray kPrefix = R"({"result":"ok","data":)";
}

QString fixtureDirectory()
{
    return QStringLiteral(VELMO_SERVICES_FIXTURES "/content");
}

QStringList fixtureArgs()
{
    return {QStringLiteral("--content-dir"), fixtureDirectory()};
}

json fixtureDocument(const QString &language)
{
    // A missing file reads as empty bytes, on which parse throws.
    return json::parse(readFile(fixtureDirectory() + QLatin1Char('/') + language + QStringLiteral(".json")).toStdString());
}

QByteArray loadForm(const QString &language)
{
    return ServicesHttp::form({{"app", "Velmo"},
                               {"version", QStringLiteral(VELMO_VERSION)},
                               {"language", language},
                               {"platform", "Android"},
                               {"user", "1234567801234567801"}});
}

json unwrap(const QByteArray &answer)
{
    if (!answer.startsWith(kPrefix))
        return json();
    QByteArray inner = answer.mid(kPrefix.size());
    // Drops the wrapper's closing brace: after the prefix, "[1]}" becomes "[1]".
    inner.chop(1);
    // With exceptions off, broken JSON gives a discarded value, which counts answers with -1, -1.
    return json::parse(inner.toStdString(), nullptr, false);
}

QPair<int, int> counts(const json &document, int challengeId)
{
    if (!document.is_array())
        return {-1, -1};
    for (const auto &category : document) {
        for (const auto &challenge : category["challenges"]) {
            if (challenge["id"] == challengeId)
                return {challenge["like"].get<int>(), challenge["dislike"].get<int>()};
        }
    }
    return {-1, -1};
}

QString t(const json &j)
{
    return QString::fromStdString(j.is_string() ? j.get<std::string>() : j.dump());
}

} // namespace FixtureContent
