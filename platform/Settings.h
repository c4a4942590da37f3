#pragma once
// The settings file (INI): base addresses of the outside services, the
// geolocation key, the push app id and the device to pretend to be.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QHash>

class Settings {
public:
    Settings() = default;
    explicit Settings(const QString &iniFile);

    QString value(const QString &key, const QString &fallback = {}) const;
    void set(const QString &key, const QString &value) { m_values.insert(key, value); }

    QString contentBase() const { return value("content/baseUrl"); }
    QString storageBase() const { return value("storage/baseUrl"); }
    QString questionBase() const { return value("questions/baseUrl"); }
    QString geolocationBase() const { return value("geolocation/baseUrl"); }
    QString geolocationKey() const { return value("geolocation/apiKey"); }
    QString supportBase() const { return value("support/baseUrl"); }
    QString storeUrl() const { return value("store/url"); }
    QString pushAppId() const { return value("push/appId"); }

    QString sourceFile() const { return m_file; }

private:
    QString m_file;
    QHash<QString, QString> m_values;
};
