#pragma once
// The window's size and the one unit that turns the sizes of the 1080 × 1920
// reference screen into window pixels. The unit is the largest scale at which
// a whole reference screen still fits the window, so a layout drawn for a
// 1080 × 1920 phone always fits; squarer windows (tablets, landscape) get the
// extra room as width in reference units and reflow into it.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class WindowMetrics : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Metrics)
    QML_SINGLETON
    Q_PROPERTY(qreal unit READ unit NOTIFY changed)
    Q_PROPERTY(int width READ width NOTIFY changed)
    Q_PROPERTY(int height READ height NOTIFY changed)
    Q_PROPERTY(qreal widthUnits READ widthUnits NOTIFY changed)
    Q_PROPERTY(qreal heightUnits READ heightUnits NOTIFY changed)
    Q_PROPERTY(bool landscape READ landscape NOTIFY changed)
    // Device pixels per window pixel: pictures are decoded at width × this.
    Q_PROPERTY(qreal pixelRatio READ pixelRatio CONSTANT)
public:
    static constexpr qreal ReferenceWidth = 1080;
    static constexpr qreal ReferenceHeight = 1920;

    // No default argument: QML makes a default-constructible singleton with
    // `new` and never calls create(), so every engine would get a fresh
    // instance that the window's size never reaches.
    explicit WindowMetrics(QObject *parent);
    // The platform's instance, handed to every QML engine.
    static WindowMetrics *create(QQmlEngine *, QJSEngine *);

    void setWindowSize(int width, int height);

    qreal unit() const { return m_unit; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    qreal widthUnits() const { return m_width / m_unit; }
    qreal heightUnits() const { return m_height / m_unit; }
    bool landscape() const { return m_width > m_height; }
    qreal pixelRatio() const;
    // Reference units to window pixels.
    Q_INVOKABLE qreal px(qreal units) const { return units * m_unit; }

signals:
    void changed();

private:
    int m_width = 432;
    int m_height = 936;
    qreal m_unit = 0.4;
};
