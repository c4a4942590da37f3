#pragma once
// A colour as four floats from 0 to 1, the form in which records carry colours.
#include <QColor>

struct Colour {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    QColor toQColor() const { return QColor::fromRgbF(r, g, b, a); }
    static Colour fromQColor(const QColor &c)
    {
        return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())};
    }
    bool operator==(const Colour &) const = default;
};
