#pragma once
// The daily tip: shown at the first opening of its screen each day, whether or
// not its OK button is pressed, and hidden at later openings that day. The
// component is the tip panel itself (see TipPrompt.qml), which binds `shown`
// and keeps the rest of its screen inert while it is up.
#include "GamePreferences.h"
#include "ScreenComponent.h"

#include <QtQml/qqmlregistration.h>

class ManagetipsObj : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    // False once it was found shown already today (it stays in place, hidden).
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit ManagetipsObj(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    bool shown() const { return m_shown; }

    // The OK button: today stored, the tip gone.
    Q_INVOKABLE void clickok();
    // The steps of the first run: hidden when it was already shown today; today
    // is stored in every case.
    Q_INVOKABLE void OnEnabled();

signals:
    void shownChanged();

protected:
    void firstRun() override;

private:
    GamePreferences m_preferences;
    bool m_shown = true;
};
