#pragma once
// The in-app browser (address and title) and the system browser. On the
// desktop both open the system browser; every opening is written to the
// debug log and kept in `opened()` for checks.
#include <QStringList>
#include <QUrl>

class Browsers {
public:
    explicit Browsers(bool launchExternally) : m_launch(launchExternally) {}

    void openInApp(const QUrl &url, const QString &title);
    void openSystem(const QUrl &url);

    struct Opening { QUrl url; QString title; bool inApp; };
    const QList<Opening> &opened() const { return m_opened; }

private:
    bool m_launch;
    QList<Opening> m_opened;
};
