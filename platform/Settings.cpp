/*
 * Copies an INI file into memory once; later lookups and changes use only that copy.
 */
#include "Settings.h"
#include "Logging.h"

#include <QFileInfo>
#include <QSettings>

Settings::Settings(const QString &iniFile) : m_file(iniFile)
{
    if (!QFileInfo::exists(iniFile)) {
        qCWarning(lcStore) << "settings file not found" << iniFile;
        return;
    }
    QSettings ini(iniFile, QSettings::IniFormat);
    // Keys inside a section come as "section/key", the form the getters ask for.
    for (const auto &key : ini.allKeys())
        m_values.insert(key, ini.value(key).toString());
}

QString Settings::value(const QString &key, const QString &fallback) const
{
    return m_values.value(key, fallback);
}
