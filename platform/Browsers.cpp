/*
 * Records each opening, in-app or system, and then hands its URL to the desktop only when
 * launching is enabled.
 */
#include "Browsers.h"
#include "Logging.h"

#include <QDesktopServices>

void Browsers::openInApp(const QString &address, const QString &title)
{
    qCInfo(lcBrowser) << "in-app browser:" << address << "title:" << title;
    const QUrl url(address, QUrl::TolerantMode);
    // The parsed URL is what gets launched; the original text is kept beside it unchanged.
    m_opened.push_back({url, address, title, true});
    if (m_launch)
        QDesktopServices::openUrl(url);
}

void Browsers::openSystem(const QString &address)
{
    qCInfo(lcBrowser) << "system browser:" << address;
    const QUrl url(address, QUrl::TolerantMode);
    m_opened.push_back({url, address, QString(), false});
    if (m_launch)
        QDesktopServices::openUrl(url);
}
