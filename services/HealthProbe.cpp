/*
 * Sends one GET to the local port and spins its own event loop until the reply finishes, so the
 * caller gets a plain result.
 */
#include "HealthProbe.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace VelmoServices {

bool answersHealth(quint16 port)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/health").arg(port)));
    // Ends a silent transfer as an error, so loop.exec() returns.
    request.setTransferTimeout(1000);
    QNetworkReply *reply = nam.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const bool healthy = reply->error() == QNetworkReply::NoError && reply->readAll() == "ok";
    delete reply;
    return healthy;
}

} // namespace VelmoServices
