#pragma once
// A flag button: shows the current language's flag, opens and closes a list
// of flags, and creates a language pop-up when a flag of the list is chosen.
// The picture the flag image shows is `shownFlag`, which the layout binds to
// imgflag's source.
#include "ScreenComponent.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class managelg : public ScreenComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(Managelg)
    Q_PROPERTY(QQuickItem *imgflag MEMBER imgflag NOTIFY referencesChanged)
    Q_PROPERTY(QUrl flag0 MEMBER flag0 NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *objflaglist MEMBER objflaglist NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *changeLanguagePopup MEMBER changeLanguagePopup NOTIFY referencesChanged)
    // The flag button (bound to clickbtnlg) and the flags of the list, each
    // with a `language` property (bound to setuplg).
    Q_PROPERTY(QQuickItem *flagButton MEMBER flagButton NOTIFY referencesChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> flagButtons READ flagButtonList)
    // Where the pop-ups go; the component itself when not set.
    Q_PROPERTY(QQuickItem *popupHolder MEMBER popupHolder NOTIFY referencesChanged)
    // flag0 while the list is open, the current language's flag otherwise.
    Q_PROPERTY(QUrl shownFlag READ shownFlag NOTIFY shownFlagChanged)
    Q_PROPERTY(bool listShown READ listShown NOTIFY shownFlagChanged)
public:
    explicit managelg(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    QPointer<QQuickItem> imgflag;
    QUrl flag0;
    QPointer<QQuickItem> objflaglist;
    QPointer<QQmlComponent> changeLanguagePopup;
    QPointer<QQuickItem> flagButton;
    QList<QQuickItem *> flagButtons;
    QPointer<QQuickItem> popupHolder;

    void clickbtnlg();
    void setuplg(const QString &val);

    // The picture of the current language's flag.
    static QUrl currentFlag();
    QQmlListProperty<QQuickItem> flagButtonList() { return {this, &flagButtons}; }
    QUrl shownFlag() const { return m_shownFlag; }
    bool listShown() const { return m_listShown; }

signals:
    void referencesChanged();
    void shownFlagChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    void show(bool listShown);

    bool m_listShown = false;
    QUrl m_shownFlag;
};
