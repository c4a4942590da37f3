#pragma once
// The daily tip: shown at the first opening of its screen each day, whether or
// not its OK button is pressed, and hidden at later openings that day. The
// component is the tip panel itself (see TipPrompt.qml); while it is up the
// rest of the screen is inert.
#include "InertScreen.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ManagetipsObj : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *okButton MEMBER okButton NOTIFY referencesChanged)
public:
    explicit ManagetipsObj(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}
    ~ManagetipsObj() override;

    QPointer<QQuickItem> okButton;

    Q_INVOKABLE void clickok();
    // The steps of the first run: hidden when it was already shown today; today
    // is stored in every case.
    Q_INVOKABLE void OnEnabled();

signals:
    void referencesChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    InertScreen m_inert;
};
