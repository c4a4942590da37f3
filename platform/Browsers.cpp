#include "Browsers.h"
#include "Logging.h"

#include <QDesktopServices>

void Browsers::openInApp(const QUrl &url, const QString &title)
{
    qCInfo(lcBrowser) << "in-app browser:" << url.toString(QUrl::FullyEncoded) << "title:" << title;
    m_opened.push_back({url, title, true});
    if (m_launch)
        QDesktopServices::openUrl(url);
}

void Browsers::openSystem(const QUrl &url)
{
    qCInfo(lcBrowser) << "system browser:" << url.toString(QUrl::FullyEncoded);
    m_opened.push_back({url, QString(), false});
    if (m_launch)
        QDesktopServices::openUrl(url);
}
