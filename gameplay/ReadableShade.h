#pragma once
// The category colours are bright, and white text on most of them is hard to
// read. A panel keeps the category's colour and lays a dark shade over it,
// just as opaque as white text needs to reach the contrast it must have; the
// colour stays recognisable and every category reads alike.
#include <QColor>

namespace readable {

// Small text needs 4.5:1; the shade aims a little higher so that rounding
// to 8-bit channels never lands below it.
inline constexpr double SmallTextContrast = 4.6;

// WCAG contrast ratio of two opaque colours (1 to 21).
double contrast(const QColor &a, const QColor &b);
// `colour` with its own alpha laid over the opaque `under`.
QColor over(const QColor &colour, const QColor &under);
// `shade` at `opacity` laid over the opaque `base`.
QColor mix(const QColor &base, const QColor &shade, double opacity);
// The least opacity of `shade` over `colour` (itself laid over `under`) at
// which `text` reaches `ratio`; 0 when the colour is dark enough already.
double shadeOpacity(const QColor &colour, const QColor &under, const QColor &shade, const QColor &text,
                    double ratio = SmallTextContrast);

// `colour` laid over `shade` and then under as much of `shade` as `text`
// needs to reach `ratio`: the opaque colour a panel draws behind its texts.
QColor backdrop(const QColor &colour, const QColor &shade, const QColor &text, double ratio = SmallTextContrast);

}  // namespace readable
