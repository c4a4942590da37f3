#include "Localisation.h"
#include "DataFolder.h"
#include "Logging.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

Localisation::Localisation(QString storeFile, QString fallback, const QString &systemLocale)
    : m_storeFile(std::move(storeFile))
{
    loadTables();
    QString stored;
    QFile f(m_storeFile);
    const bool firstStart = !f.exists();
    if (!firstStart) {
        QString why;
        if (!f.open(QIODevice::ReadOnly)) {
            why = f.errorString();
        } else {
            QJsonParseError err{};
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
            const QJsonValue language = doc.object().value(QStringLiteral("language"));
            if (err.error != QJsonParseError::NoError)
                why = err.errorString();
            else if (!language.isString())
                why = QStringLiteral("no \"language\" text");
            else
                stored = language.toString();
        }
        if (!why.isEmpty())
            DataFolder::markFileUnreadable(m_storeFile, why);
        else if (!m_tables.contains(stored))
            qCWarning(lcStore) << "the stored language" << stored << "is not one of" << languages();
    }
    if (m_tables.contains(stored)) {
        m_current = stored;
        return;
    }
    const QString system = languageOf(systemLocale);
    if (!system.isEmpty())
        m_current = system;
    else if (m_tables.contains(fallback))
        m_current = fallback;
    else if (!m_tables.isEmpty())
        m_current = languages().first();
    if (!firstStart) {
        qCWarning(lcStore) << "the game runs in" << m_current;
    } else if (!m_current.isEmpty()) {
        qCInfo(lcStore) << "first start: the game runs in" << m_current << "for the system's locale" << systemLocale;
        setCurrentLanguage(m_current);
    }
}

QString Localisation::languageOf(const QString &locale) const
{
    if (locale.isEmpty())
        return {};
    // The table names its languages in English, as QLocale does.
    const QString name = QLocale::languageToString(QLocale(locale).language());
    return m_tables.contains(name) ? name : QString();
}

void Localisation::loadTables()
{
    const QDir dir(QStringLiteral(":/i18n"));
    for (const auto &file : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        const QString base = file.chopped(3);
        // The language follows the last underscore: "main_menu_French.qm" gives "French". A name
        // without an underscore is skipped.
        const int us = base.lastIndexOf(u'_');
        if (us < 0)
            continue;
        const QString language = base.mid(us + 1);
        auto tr = std::make_shared<QTranslator>();
        if (!tr->load(dir.filePath(file))) {
            qCWarning(lcStore) << "cannot load translation" << file;
            continue;
        }
        // Files come sorted by name and keep that order, so the first file that holds a key
        // supplies its term.
        m_tables[language].push_back(tr);
    }
}

QStringList Localisation::languages() const
{
    QStringList names = m_tables.keys();
    names.sort();
    return names;
}

bool Localisation::setCurrentLanguage(const QString &name)
{
    if (!m_tables.contains(name)) {
        qCWarning(lcStore) << "no such language in the localisation table:" << name;
        return false;
    }
    m_current = name;
    QJsonObject o{{QStringLiteral("language"), name}};
    DataFolder::writeFileAtomically(m_storeFile, QJsonDocument(o).toJson(QJsonDocument::Compact));
    return true;
}

bool Localisation::hasTerm(const QString &key) const
{
    return !term(key).isEmpty();
}

QString Localisation::term(const QString &key, int n) const
{
    const auto it = m_tables.constFind(m_current);
    if (it == m_tables.constEnd())
        return QString(QLatin1String(""));
    const QByteArray id = key.toUtf8();
    for (const auto &tr : *it) {
        // The key goes in as the source text, without a context. QTranslator picks the plural form
        // but leaves %n in place, so it is filled in here, in the translation's own locale.
        QString text = tr->translate(nullptr, id.constData(), nullptr, n);
        if (!text.isEmpty())
            return text.replace(QLatin1String("%n"), QLocale(tr->language()).toString(n));
    }
    return QString(QLatin1String(""));
}

QString Localisation::term(const QString &key) const
{
    const auto it = m_tables.constFind(m_current);
    if (it == m_tables.constEnd())
        return QString(QLatin1String(""));
    const QByteArray id = key.toUtf8();
    for (const auto &tr : *it) {
        const QString text = tr->translate(nullptr, id.constData());
        if (!text.isEmpty())
            return text;
    }
    return QString(QLatin1String(""));
}
