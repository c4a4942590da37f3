#pragma once
// The localisation table: terms by key in the current language ("" for a term
// the table does not hold), the current language's name ("English",
// "French", "Italian", ...), and setting it, kept across starts in
// <data-dir>/language.json. Terms come from Qt's id-based translation files,
// compiled into the app as :/i18n/<part>_<Language>.qm; every file of a
// language adds its terms.
//
// Without a stored language the game takes the system's language when the
// table has it and the fallback otherwise. On the very first start (no file
// at all) it stores that choice, so from then on the stored language holds,
// whatever the system's language becomes; a file that does not read or names
// no language of the table is left as it is.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

class Localisation {
public:
    // `storeFile` keeps the current language; without one stored, the
    // language of `systemLocale` ("de_DE") is taken when the table has it,
    // else `fallback`.
    explicit Localisation(QString storeFile, QString fallback = QStringLiteral("English"),
                          const QString &systemLocale = {});

    QStringList languages() const;
    QString currentLanguage() const { return m_current; }
    // Ignores a name that is not one of the table's languages; returns whether it changed.
    bool setCurrentLanguage(const QString &name);
    bool hasLanguage(const QString &name) const { return m_tables.contains(name); }
    // The table's language for a locale ("German" for "de_DE" or "de_AT");
    // "" when the table has none for it.
    QString languageOf(const QString &locale) const;

    // "" when the current language has no term `key`.
    QString term(const QString &key) const;
    // A term with plural forms, in the form the current language uses for `n`,
    // with %n replaced by n in that language's digits ("" when missing).
    QString term(const QString &key, int n) const;
    bool hasTerm(const QString &key) const;

private:
    void loadTables();
    QString m_storeFile;
    QString m_current;
    QHash<QString, std::vector<std::shared_ptr<QTranslator>>> m_tables;
};
