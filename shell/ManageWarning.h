#pragma once
// The daily warning: shown at every opening of its screen until its OK button
// is pressed, then not again that day. Each time it shows it re-arms the
// game's rate-the-app dare; its OK button asks for the notification
// permission. The component is the warning panel itself (see WarningPrompt.qml);
// while it is up the rest of the screen is inert.
#include "InertScreen.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ManageWarning : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *okButton MEMBER okButton NOTIFY referencesChanged)
public:
    explicit ManageWarning(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}
    ~ManageWarning() override;

    QPointer<QQuickItem> okButton;

    Q_INVOKABLE void clickok();

signals:
    void referencesChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    void removeWarning();
    InertScreen m_inert;
};
