#pragma once
// A flag button: shows the current language's flag, opens and closes a list
// of flags, and creates a language pop-up when a flag of the list is chosen.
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

signals:
    void referencesChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    bool m_listShown = false;
};
