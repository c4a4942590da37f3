#include "Preferences.h"
#include "DataFolder.h"
#include "Logging.h"

#include <QFile>
#include <QJsonDocument>

Preferences::Preferences(QString filePath) : m_path(std::move(filePath))
{
    QFile f(m_path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "cannot read preferences" << m_path << f.errorString();
        return;
    }
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // The unreadable file is left as it is until the next change replaces it.
        qCWarning(lcStore) << "preferences do not parse, starting empty:" << err.errorString();
        return;
    }
    m_values = doc.object();
}

int Preferences::getInt(const QString &key) const
{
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

bool Preferences::setInt(const QString &key, int value)
{
    m_values.insert(key, value);
    return save();
}

bool Preferences::setString(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    return save();
}

bool Preferences::deleteKey(const QString &key)
{
    if (!m_values.contains(key))
        return true;
    m_values.remove(key);
    return save();
}

bool Preferences::save()
{
    return DataFolder::writeFileAtomically(m_path, QJsonDocument(m_values).toJson(QJsonDocument::Indented));
}
