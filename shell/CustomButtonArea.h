#pragma once
// Lets only the drawn part of a picture catch touches: laid over a control
// and set as its containment mask (`containmentMask: area`), it counts a touch
// only where the picture's alpha there is at least AlphaThreshold; over its
// fully transparent parts the touch passes to whatever lies beneath. The
// picture (`source`, a resource or file URL) is taken as drawn over the whole
// of the area, scaled to fit with its aspect kept and centred. The threshold
// holds from the moment its screen first runs; before, the area counts whole.
#include "ScreenComponent.h"

#include <QImage>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class CustomButtonArea : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source NOTIFY sourceChanged)
public:
    explicit CustomButtonArea(QQuickItem *parent = nullptr);

    static constexpr double AlphaThreshold = 0.001;
    QUrl source;

    // Whether a touch at `point` (in the area's coordinates) counts.
    bool contains(const QPointF &point) const override;

signals:
    void sourceChanged();

protected:
    void firstRun() override;

private:
    double m_threshold = 0.0;
    mutable QImage m_image;  // the picture at the area's size, remade when that changes
    mutable QSize m_size;
    mutable QUrl m_read;
};
