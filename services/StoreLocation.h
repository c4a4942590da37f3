#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace VelmoServices {

// Where the services keep their data: an SQLite file, or a database on a
// MariaDB (or MySQL) server. Written on the command line as
//     sqlite:PATH
//     mysql://USER@HOST[:PORT]/NAME
//     mysql://USER@HOST1[:PORT1],HOST2[:PORT2],…/NAME   (nodes of one cluster)
// The server's password never appears in the address: it comes from the
// environment variable VELMO_DATABASE_PASSWORD, and describe() leaves it out.
struct StoreLocation
{
    enum class Kind { Sqlite, MariaDb };

    static constexpr const char *kPasswordVariable = "VELMO_DATABASE_PASSWORD";
    static constexpr int kDefaultPort = 3306;

    struct Node
    {
        QString host;
        int port = kDefaultPort;
        QString describe() const;
    };

    Kind kind = Kind::Sqlite;
    QString path; // SQLite file
    QString user; // MariaDB
    // The servers of one database: the first is used while it answers, the
    // next ones when it fails (the nodes of a Galera cluster).
    QList<Node> nodes;
    QString name;
    QString password;

    // DATA_DIR/velmo-services.sqlite
    static StoreLocation sqliteIn(const QString &dataDir);
    // Reads an address as above, the password from the environment; empty,
    // with error set, when the address is not one of these forms.
    static std::optional<StoreLocation> parse(const QString &address, QString *error);

    // The address without any password, for messages.
    QString describe() const;
};

} // namespace VelmoServices
