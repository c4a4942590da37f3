#pragma once
// Lets only the drawn part of a picture catch touches: a touch on `img` counts
// only where the picture's alpha there is at least AlphaThreshold; over its
// fully transparent parts the touch passes to whatever lies beneath. The
// picture (`source`, a resource or file URL) is taken as drawn over the whole
// of `img`, scaled to fit with its aspect kept and centred.
#include "ScreenComponent.h"

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The containment mask set on `img`: Qt Quick asks it, in `img`'s own
// coordinates, whether a point belongs to the item.
class AlphaMask : public QObject {
    Q_OBJECT
public:
    explicit AlphaMask(QObject *parent) : QObject(parent) {}
    QPointer<QQuickItem> item;
    QUrl source;
    double threshold = 0.001;

    Q_INVOKABLE bool contains(const QPointF &point) const;

private:
    mutable QImage m_image;  // the picture at the item's size, remade when that changes
    mutable QSize m_size;
};

class CustomButtonArea : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *img MEMBER img NOTIFY referencesChanged)
    Q_PROPERTY(QUrl source MEMBER source NOTIFY referencesChanged)
public:
    explicit CustomButtonArea(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    static constexpr double AlphaThreshold = 0.001;
    QPointer<QQuickItem> img;
    QUrl source;

signals:
    void referencesChanged();

protected:
    void firstRun() override;
};
