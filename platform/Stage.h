#pragma once
// The window's stage: the item that holds the screens and the layer above
// them. In the accessibility tree it is a grouping that leaves out whatever
// lies beneath a cover (see GroupAccessible.h), on every level down to the
// panels, so a screen reader finds only what a person can see and tap.
// The window's layout names the item the screens go into and the layer kept
// above them; once made, the stage hands both to the screen loader.
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Stage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *screenHost MEMBER m_host NOTIFY layersChanged)
    Q_PROPERTY(QQuickItem *persistentLayer MEMBER m_persistent NOTIFY layersChanged)
public:
    explicit Stage(QQuickItem *parent = nullptr);

signals:
    void layersChanged();

protected:
    void componentComplete() override;

private:
    QPointer<QQuickItem> m_host;
    QPointer<QQuickItem> m_persistent;
};
