#pragma once
// Base of every screen component: a QML item whose references are set in the
// screen layout and whose handlers are bound in "created" (once every object
// of the screen exists) or "first runs" (after every component of the screen
// was created).
//
// The screen loader starts the components of a screen it opens. A component
// that QML makes later, while its screen runs (a Loader, a Repeater's
// delegate, Component.createObject), starts by itself like a copied template:
// "created" as soon as it is complete, "first runs" at the next frame.
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ScreenComponent : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ScreenComponent(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    // False once the component's object was removed or its screen closed.
    bool isLive() const;

    // Called by the screen loader and by ui::instantiate.
    void runCreated();
    void runFirstRun();
    bool hasRunCreated() const { return m_created; }

protected:
    void componentComplete() override;
    virtual void created() {}
    virtual void firstRun() {}
    // Removes this component's own object (used by the singleton rule).
    void removeOwnObject();

private:
    bool m_created = false;
    bool m_firstRan = false;
};

// Calls "created" on every component under `root` in tree order, then
// "first runs" on them (now, or at the next frame when `firstRunLater`).
void startComponents(QQuickItem *root, bool firstRunLater);
