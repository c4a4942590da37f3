#include "Preferences.h"
#include "DataFolder.h"
#include "Logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
// The flat "key": value pairs (texts and integers) that can still be read from
// a preferences text that no longer parses as a whole.
QJsonObject salvageValues(const QByteArray &text)
{
    // A text must have its closing quote to match, so a pair cut off in the middle of its text is
    // left out. The lookahead refuses fractions and exponents as a whole: in 12.5 neither 12 (a
    // dot follows) nor the shorter 1 (a digit follows) can match.
    static const QRegularExpression pair(
        QStringLiteral(R"re("(?:[^"\\\n]|\\.)*"\s*:\s*(?:"(?:[^"\\\n]|\\.)*"|-?[0-9]+(?![0-9.eE])))re"));
    QJsonObject values;
    auto it = pair.globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        // Each pair is wrapped in braces and parsed on its own, so the JSON parser undoes the
        // escapes and a pair it rejects adds nothing. When a key occurs twice, the later value
        // wins.
        const QString one = QStringLiteral("{") + it.next().captured(0) + QStringLiteral("}");
        const QJsonObject o = QJsonDocument::fromJson(one.toUtf8()).object();
        for (auto v = o.begin(); v != o.end(); ++v)
            values.insert(v.key(), v.value());
    }
    return values;
}
}  // namespace

Preferences::Preferences(QString filePath) : m_path(std::move(filePath))
{
    QFile f(m_path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "cannot read preferences" << m_path << f.errorString();
        DataFolder::markFileUnreadable(m_path, f.errorString());
        return;
    }
    const QByteArray text = f.readAll();
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // The file is kept aside before the first change replaces it; what can
        // still be read of it (the writer id above all) is kept.
        const QString why = err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not a JSON object");
        DataFolder::markFileUnreadable(m_path, why);
        m_values = salvageValues(text);
        qCWarning(lcStore) << "preferences do not parse (" << why << "); recovered" << m_values.size() << "values:"
                           << m_values.keys().join(QStringLiteral(", "));
        return;
    }
    m_values = doc.object();
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        if (!it.value().isDouble() && !it.value().isString())
            qCWarning(lcStore) << "preference" << it.key() << "is neither a number nor a text; it reads as 0 and \"\"";
}

int Preferences::getInt(const QString &key) const
{
    // A text stored under the key reads as 0, and so does a number that is not whole, such as 2.5.
    const auto v = m_values.value(key);
    return v.isDouble() ? v.toInt() : 0;
}

QString Preferences::getString(const QString &key) const
{
    const auto v = m_values.value(key);
    return v.isString() ? v.toString() : QString(QLatin1String(""));
}

bool Preferences::hasKey(const QString &key) const
{
    return m_values.contains(key);
}

bool Preferences::store(const QString &key, const QJsonValue &value)
{
    const bool differs = !m_values.contains(key) || m_values.value(key) != value;
    m_values.insert(key, value);
    const bool saved = save();
    if (differs)
        emit changed(key);
    return saved;
}

bool Preferences::setInt(const QString &key, int value)
{
    return store(key, value);
}

bool Preferences::setString(const QString &key, const QString &value)
{
    return store(key, value);
}

bool Preferences::deleteKey(const QString &key)
{
    if (!m_values.contains(key))
        return true;
    m_values.remove(key);
    const bool saved = save();
    emit changed(key);
    return saved;
}

bool Preferences::save()
{
    return DataFolder::writeFileAtomically(m_path, QJsonDocument(m_values).toJson(QJsonDocument::Indented));
}
