#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace VelmoServices {

// One answer of the services. holdBackMs > 0 writes it that much later (the
// icon delay); it is dropped when the client hangs up meanwhile.
struct HttpReply
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int holdBackMs = 0;
    // Extra text for the request log line (what a test may want to see).
    QByteArray logNote;
};

} // namespace VelmoServices
