#pragma once

#include "StoreLocation.h"

#include <QString>
#include <QtGlobal>

namespace VelmoServices {

// Settings of one services process, taken from the command line.
struct ServicesOptions
{
    static constexpr quint16 kDefaultPort = 47180;
    static inline const QString kDefaultGeoKey = QStringLiteral("VELMOLOCALKEY01");
    static constexpr int kDefaultIdleTimeoutMs = 30000;

    quint16 port = kDefaultPort;
    QString dataDir;
    StoreLocation store; // the SQLite file in dataDir unless --database names another
    QString contentDir;
    int iconDelayMs = 0;
    QString geoKey = kDefaultGeoKey;
    // A connection that makes no progress for this long is closed.
    int idleTimeoutMs = kDefaultIdleTimeoutMs;
    int threads = 1;
    // Connections held at once; the longest idle one makes room for a new one.
    int maxConnections = 1024;
};

} // namespace VelmoServices
