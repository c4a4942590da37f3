#pragma once
// Text on a category colour: which of the layout's two inks (light and dark)
// reads better on it, and how much black to lay over the colour when neither
// reaches the contrast small text needs (4.5:1). The category colours come
// from the content server, so any colour must come out readable.
#include "Contrast.h"

#include <QColor>

namespace categoryink {

// Small text needs 4.5:1 against what is behind it.
constexpr double SmallTextContrast = Contrast::SmallText;

// `top` drawn over the opaque `base` (its alpha mixes the two).
QColor over(const QColor &top, const QColor &base);

struct Choice {
    QColor ink;            // the text colour
    QColor shade;          // black, with the alpha to lay over the colour (0: none)
    double contrast = 1;   // of the ink against the colour with its shade
};

// The ink for text drawn on `colour` laid over the opaque `base`: the one of
// `light` and `dark` with the higher contrast; when that stays below
// `needed`, the light ink with the least shade that reaches it.
Choice choose(const QColor &colour, const QColor &base, const QColor &light, const QColor &dark,
              double needed = SmallTextContrast);

}  // namespace categoryink
