#pragma once
// How well a text colour reads on its backdrop: the WCAG contrast ratio and
// the choice between a light and a dark text colour for a given fill, so a
// button's label stays readable whatever colour a screen gives the button.
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Contrast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Contrast(QObject *parent = nullptr) : QObject(parent) {}

    // Small text needs 4.5:1; large text (24 px, or bold from 18.7 px) 3:1.
    static constexpr double SmallText = 4.5;
    static constexpr double LargeText = 3.0;

    // 1 (none) to 21 (black on white); a translucent foreground is laid over
    // the background first, a translucent background counts as opaque.
    Q_INVOKABLE static double ratio(const QColor &foreground, const QColor &background);
    // `preferred` when it reaches the ratio small text needs on `fill`, else
    // `alternative` when that does, else black or white: never below 4.5:1.
    Q_INVOKABLE static QColor readableOn(const QColor &fill, const QColor &preferred, const QColor &alternative);
};
