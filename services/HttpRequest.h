#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QPair>

namespace VelmoServices {

// One HTTP request as the connection layer read it: the raw request target
// split at "?", the header fields as sent, and the whole body.
struct HttpRequest
{
    QByteArray method;  // as sent: "GET", "POST", …
    QByteArray path;    // still percent-encoded, starts with "/"
    QByteArray query;   // after "?", still encoded; empty when there is none
    bool http10 = false;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHostAddress peer;

    // The value of the first field of that name (case-insensitive); empty when absent.
    QByteArray header(QByteArrayView name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
    bool hasHeader(QByteArrayView name) const
    {
        for (const auto &field : headers) {
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

} // namespace VelmoServices
