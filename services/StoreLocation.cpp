#include "StoreLocation.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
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
    const QString authority = address.mid(8).section(u'/', 0, 0);
    const QString rest = address.mid(8 + authority.size());
    if (authority.contains(u'@') && authority.section(u'@', 0, 0).contains(u':'))
        return fail(QStringLiteral("the password goes in the environment variable %1, not in the address")
                        .arg(QLatin1String(kPasswordVariable)));
    if (!authority.contains(u'@') || authority.section(u'@', 0, 0).isEmpty())
        return fail(QStringLiteral("mysql:// needs a user and a host: mysql://USER@HOST:PORT/NAME"));
    location.kind = Kind::MariaDb;
    location.user = authority.section(u'@', 0, 0);
    // Each node read as an address of its own, so that names, IPv6 in
    // brackets and ports follow the usual rules.
    const QString hosts = authority.section(u'@', 1);
    for (const QString &host : hosts.split(u',')) {
        const QUrl url(QStringLiteral("mysql://") + location.user + u'@' + host + rest, QUrl::StrictMode);
        if (!url.isValid())
            return fail(QStringLiteral("not a valid address: %1").arg(url.errorString()));
        if (url.host().isEmpty())
            return fail(QStringLiteral("mysql:// needs a user and a host: mysql://USER@HOST:PORT/NAME"));
        if (url.hasQuery() || url.hasFragment())
            return fail(QStringLiteral("mysql:// takes no options after the database name"));
        location.nodes.append({url.host(), url.port(kDefaultPort)});
        location.name = url.path().mid(1);
    }
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
    if (!plainName.match(location.name).hasMatch())
        return fail(QStringLiteral("mysql:// needs a database name of letters, digits and _: mysql://USER@HOST:PORT/NAME"));
    location.password = qEnvironmentVariable(kPasswordVariable);
    return location;
}

QString StoreLocation::describe() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + path;
    QStringList hosts;
    for (const Node &node : nodes)
        hosts.append(node.describe());
    return QStringLiteral("mysql://%1@%2/%3").arg(user, hosts.join(u','), name);
}

QString StoreLocation::Node::describe() const
{
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(port);
}

} // namespace VelmoServices
