#include "StoreLocation.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace VelmoServices {

StoreLocation StoreLocation::sqliteIn(const QString &dataDir)
{
    StoreLocation location;
    location.path = QDir(dataDir).filePath(QStringLiteral("velmo-services.sqlite"));
    return location;
}

std::optional<StoreLocation> StoreLocation::parse(const QString &address, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<StoreLocation> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    StoreLocation location;
    if (address.startsWith(QLatin1String("sqlite:"))) {
        location.path = address.mid(7);
        if (location.path.isEmpty())
            return fail(QStringLiteral("sqlite: needs the path of the database file"));
        return location;
    }
    if (!address.startsWith(QLatin1String("mysql://")))
        return fail(QStringLiteral("the database is sqlite:PATH or mysql://USER@HOST:PORT/NAME"));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return fail(QStringLiteral("not a valid address: %1").arg(url.errorString()));
    const QString authority = address.mid(8).section(u'/', 0, 0);
    if (!url.password().isEmpty() || (authority.contains(u'@') && authority.section(u'@', 0, 0).contains(u':')))
        return fail(QStringLiteral("the password goes in the environment variable %1, not in the address")
                        .arg(QLatin1String(kPasswordVariable)));
    location.kind = Kind::MariaDb;
    location.user = url.userName();
    location.host = url.host();
    location.port = url.port(kDefaultPort);
    location.name = url.path().mid(1);
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
    if (location.user.isEmpty() || location.host.isEmpty())
        return fail(QStringLiteral("mysql:// needs a user and a host: mysql://USER@HOST:PORT/NAME"));
    if (!plainName.match(location.name).hasMatch())
        return fail(QStringLiteral("mysql:// needs a database name of letters, digits and _: mysql://USER@HOST:PORT/NAME"));
    if (url.hasQuery() || url.hasFragment())
        return fail(QStringLiteral("mysql:// takes no options after the database name"));
    location.password = qEnvironmentVariable(kPasswordVariable);
    return location;
}

QString StoreLocation::describe() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + path;
    return QStringLiteral("mysql://%1@%2:%3/%4").arg(user, host).arg(port).arg(name);
}

} // namespace VelmoServices
