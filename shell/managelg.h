#pragma once
// A flag button: shows the current language's flag, opens and closes a list
// of flags, and asks for a language pop-up when a flag of the list is chosen.
// The layout binds its flag image to `shownFlag` and its list's visibility to
// `listShown`, calls clickbtnlg from the flag button and setuplg from each
// flag of the list, and makes the pop-up on languagePopupRequested.
#include "ScreenComponent.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

class managelg : public ScreenComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(Managelg)
    // Shown on the flag image while the list is open.
    Q_PROPERTY(QUrl flag0 MEMBER flag0 NOTIFY flag0Changed)
    // flag0 while the list is open, the current language's flag otherwise.
    Q_PROPERTY(QUrl shownFlag READ shownFlag NOTIFY shownFlagChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY shownFlagChanged)
public:
    explicit managelg(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    QUrl flag0;

    // The flag button: opens the list when it is closed, closes it when open.
    Q_INVOKABLE void clickbtnlg();
    // A flag of the list: closes the list and asks for a new language pop-up.
    // The argument is not used; the pop-up decides what to offer.
    Q_INVOKABLE void setuplg(const QString &val);

    // The picture of the current language's flag.
    static QUrl currentFlag();
    QUrl shownFlag() const { return m_shownFlag; }
    bool listShown() const { return m_listShown; }

signals:
    void flag0Changed();
    void shownFlagChanged();
    // The layout makes a new pop-up from its template.
    void languagePopupRequested();

protected:
    void firstRun() override;

private:
    void show(bool listShown);

    bool m_listShown = false;
    QUrl m_shownFlag;
};
