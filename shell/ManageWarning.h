#pragma once
// The daily warning: shown at every opening of its screen until its OK button
// is pressed, then not again that day. Each time it shows it re-arms the
// game's rate-the-app dare; its OK button asks for the notification
// permission. The component is the warning panel itself (see WarningPrompt.qml),
// which keeps the rest of its screen inert while it is up.
#include "GamePreferences.h"
#include "ScreenComponent.h"

#include <QtQml/qqmlregistration.h>

class ManageWarning : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ManageWarning(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    // The OK button: the permission prompt, today stored, the warning gone.
    Q_INVOKABLE void clickok();

protected:
    void firstRun() override;

private:
    GamePreferences m_preferences;
};
