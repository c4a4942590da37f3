#pragma once
// Colour codes: a category's colour as six (RRGGBB) or eight (RRGGBBAA)
// hexadecimal digits, turned into a colour of four floats from 0 to 1 and back.
#include "Colour.h"

#include <QString>

namespace Special {

// `hex` read as a base-16 integer, upper- or lower-case digits. Text that is
// empty, holds any character that is not a hexadecimal digit, or whose value
// does not fit 32 bits gives 0. Eight digits at or above 80000000 give the
// negative int of the same bits (FFFFFFFF gives -1).
int HexToDec(const QString &hex);

// Upper-case hexadecimal with at least two digits: 10 -> "0A", 300 -> "12C".
// A negative value is written as its 32 bits (-1 -> "FFFFFFFF").
QString DecToHex(int value);

// DecToHex of value x 255, rounded to the nearest integer with halves to the
// even neighbour (0.5 -> 127.5 -> 128 -> "80"). Values are clamped to 0..1
// first (NaN counts as 0), so the result is always two digits.
QString FloatNormalizedToHex(float value);

// HexToDec(hex) / 255.
float HexToFloatNormalized(const QString &hex);

// r, g, b from characters 0-1, 2-3, 4-5; alpha from 6-7 when the text is
// longer than seven characters, else 1. Characters after the eighth are
// ignored. Text shorter than six characters (or null) gives opaque black
// (0, 0, 0, 1); a pair with a non-hex character reads as 0 (see HexToDec).
Colour GetColorFromString(const QString &hexString);

// Six hex digits for r, g, b, or eight with `useAlpha`.
QString GetStringFromColor(const Colour &color, bool useAlpha);

} // namespace Special
