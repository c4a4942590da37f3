#include "ServicesLog.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

namespace VelmoServices {

Q_LOGGING_CATEGORY(lcServices, "velmo.services")
Q_LOGGING_CATEGORY(lcDatabase, "velmo.services.database")
Q_LOGGING_CATEGORY(lcConnections, "velmo.services.connections")
Q_LOGGING_CATEGORY(lcRequests, "velmo.services.requests")

namespace ServicesLog {

namespace {

void write(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    QByteArray line;
    const char *category = context.category ? context.category : "default";
    if (std::strcmp(category, "velmo.services.requests") == 0) {
        line = message.toUtf8();
    } else {
        line = "velmo-services: ";
        if (std::strncmp(category, "velmo.services", 14) != 0)
            line += QByteArray(category) + ": ";
        line += message.toUtf8();
    }
    line += '\n';
    // One write per message: lines of several threads never interleave.
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void install()
{
    qInstallMessageHandler(write);
}

} // namespace ServicesLog

} // namespace VelmoServices
