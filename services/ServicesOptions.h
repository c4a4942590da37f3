#pragma once

#include <QString>
#include <QtGlobal>

namespace VelmoServices {

// Settings of one services process, taken from the command line.
struct ServicesOptions
{
    static constexpr quint16 kDefaultPort = 47180;
    static inline const QString kDefaultGeoKey = QStringLiteral("VELMOLOCALKEY01");

    quint16 port = kDefaultPort;
    QString dataDir;
    QString contentDir;
    int iconDelayMs = 0;
    QString geoKey = kDefaultGeoKey;
};

} // namespace VelmoServices
