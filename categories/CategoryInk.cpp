/*
 * Picks a readable text colour for a coloured background by comparing the contrast of two inks,
 * and darkens the background when neither is enough.
 */
#include "CategoryInk.h"

#include <algorithm>

namespace categoryink {

// The result is opaque: white with alpha 0.5 over black gives 0.5 in each channel.
QColor over(const QColor &top, const QColor &base)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1.0 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), base.redF())), float(mix(top.greenF(), base.greenF())),
                            float(mix(top.blueF(), base.blueF())));
}

Choice choose(const QColor &colour, const QColor &base, const QColor &light, const QColor &dark, double needed)
{
    const QColor backdrop = over(colour, base);
    const double onLight = Contrast::ratio(light, backdrop);
    const double onDark = Contrast::ratio(dark, backdrop);
    Choice c;
    c.shade = QColor(0, 0, 0, 0);
    // A tie goes to the light ink. Without a valid light ink there is nothing to shade for, so the
    // better ratio is taken as it is.
    if (std::max(onLight, onDark) >= needed || !light.isValid()) {
        c.ink = onLight >= onDark ? light : dark;
        c.contrast = std::max(onLight, onDark);
        return c;
    }
    // A mid colour that neither ink reads on: darken it under the light ink,
    // in small steps, as little as reaches the contrast.
    c.ink = light;
    // Each step adds 0.02 of alpha, so step 3 lays on 0.06. Step 50 is solid black and is accepted
    // even if the ratio is still too low, so a shade is set in every case.
    for (int step = 1; step <= 50; ++step) {
        const QColor shade = QColor::fromRgbF(0, 0, 0, float(step / 50.0));
        const double ratio = Contrast::ratio(light, over(shade, backdrop));
        if (ratio >= needed || step == 50) {
            c.shade = shade;
            c.contrast = ratio;
            break;
        }
    }
    return c;
}

}  // namespace categoryink
