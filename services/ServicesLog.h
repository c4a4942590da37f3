#pragma once

#include <QLoggingCategory>

namespace VelmoServices {

// The services' log on stderr, in Qt logging categories, so that a part can
// be silenced (QT_LOGGING_RULES="velmo.services.requests.info=false" drops
// the request log):
//   velmo.services              start, stop, options, content
//   velmo.services.database     the store: outages, moves between nodes
//   velmo.services.connections  accepting connections
//   velmo.services.requests     one line per answer (RequestLog)
Q_DECLARE_LOGGING_CATEGORY(lcServices)
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
Q_DECLARE_LOGGING_CATEGORY(lcConnections)
Q_DECLARE_LOGGING_CATEGORY(lcRequests)

namespace ServicesLog {

// Writes every message as one line on stderr: request lines as they are,
// the services' other messages after "velmo-services: ", anything else
// (Qt's own) after its category too.
void install();

} // namespace ServicesLog

} // namespace VelmoServices
