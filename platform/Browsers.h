#pragma once
// The in-app browser (address and title) and the system browser. On the
// desktop both open the system browser; every opening is written to the
// debug log and kept in `opened()` for checks.
#include <QStringList>
#include <QUrl>

class Browsers {
public:
    explicit Browsers(bool launchExternally) : m_launch(launchExternally) {}

    // Addresses are taken as text and kept literally (QUrl would rewrite
    // percent escapes in upper case).
    void openInApp(const QString &address, const QString &title);
    void openSystem(const QString &address);

    struct Opening { QUrl url; QString address; QString title; bool inApp; };
    const QList<Opening> &opened() const { return m_opened; }

private:
    bool m_launch;
    QList<Opening> m_opened;
};
