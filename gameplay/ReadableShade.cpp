#include "ReadableShade.h"
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace readable {

double contrast(const QColor &a, const QColor &b)
{
    return Contrast::ratio(a, b);
}

QColor over(const QColor &colour, const QColor &under)
{
    return mix(under, QColor(colour.red(), colour.green(), colour.blue()), colour.alphaF());
}

QColor mix(const QColor &base, const QColor &shade, double opacity)
{
    const double a = std::clamp(opacity, 0.0, 1.0);
    // The renderer blends 8-bit channels; rounding here keeps the figures
    // those of the drawn pixels.
    auto blend = [a](int s, int b) { return int(std::lround(s * a + b * (1.0 - a))); };
    return QColor(blend(shade.red(), base.red()), blend(shade.green(), base.green()), blend(shade.blue(), base.blue()));
}

double shadeOpacity(const QColor &colour, const QColor &under, const QColor &shade, const QColor &text, double ratio)
{
    const QColor base = over(colour, under);
    if (contrast(text, base) >= ratio)
        return 0.0;
    if (contrast(text, shade) < ratio)
        return 1.0;  // even the shade alone is not enough: give all it has
    // Contrast grows as the shade thickens: the least opacity that reaches
    // the ratio, found to a hundredth.
    double lo = 0.0, hi = 1.0;
    while (hi - lo > 0.005) {
        const double mid = (lo + hi) / 2.0;
        (contrast(text, mix(base, shade, mid)) >= ratio ? hi : lo) = mid;
    }
    return std::ceil(hi * 100.0) / 100.0;
}

QColor backdrop(const QColor &colour, const QColor &shade, const QColor &text, double ratio)
{
    return mix(over(colour, shade), shade, shadeOpacity(colour, shade, shade, text, ratio));
}

}  // namespace readable
