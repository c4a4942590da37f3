#pragma once
// The window's stage: the item that holds the screens and the layer above
// them. In the accessibility tree it is a grouping that leaves out whatever
// lies beneath a cover (see GroupAccessible.h), on every level down to the
// panels, so a screen reader finds only what a person can see and tap.
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Stage(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
};
