/*
 * Turns both colours into luminances and divides the lighter by the darker; the choice of a text
 * colour rests on that ratio.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {
double channel(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b)
{
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
}  // namespace

double Contrast::ratio(const QColor &foreground, const QColor &background)
{
    // Half-transparent black on white blends to about 0.5 per channel, a luminance near 0.21, so
    // the ratio is about 4 instead of 21.
    const double a = foreground.alphaF();
    auto over = [a](double f, double b) { return f * a + b * (1.0 - a); };
    const double fg = luminance(over(foreground.redF(), background.redF()),
                                over(foreground.greenF(), background.greenF()),
                                over(foreground.blueF(), background.blueF()));
    const double bg = luminance(background.redF(), background.greenF(), background.blueF());
    // The larger luminance goes on top, so the result is never below 1; black on white gives 1.05
    // / 0.05 = 21.
    return (std::max(fg, bg) + 0.05) / (std::min(fg, bg) + 0.05);
}

QColor Contrast::readableOn(const QColor &fill, const QColor &preferred, const QColor &alternative)
{
    if (ratio(preferred, fill) >= SmallText)
        return preferred;
    if (ratio(alternative, fill) >= SmallText)
        return alternative;
    // Black or white reach 4.5:1 on any colour (at least 4.58:1).
    const QColor black(Qt::black), white(Qt::white);
    return ratio(black, fill) >= ratio(white, fill) ? black : white;
}
