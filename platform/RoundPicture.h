#pragma once
// A picture drawn inside the circle of its square, with what lies outside the
// circle cut away on a smooth edge: a bust meets the edge of its disc instead
// of ending in a straight line inside it. Qt Quick's Image cannot clip to a
// circle on the software renderer, hence a painted item. It paints again only
// when its picture or size changes, so it costs nothing at rest.
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class RoundPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A resource ("qrc:/...") or a local file; an empty or unreadable one
    // draws nothing (and says so in the debug log).
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit RoundPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    // The picture at the size it was last drawn at (null before).
    QImage picture() const { return m_picture; }

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();

private:
    QUrl m_source;
    QImage m_picture;
};
