/*
 * Turns colour codes into four floats and back, keeping no state. Reading goes from
 * GetColorFromString through HexToFloatNormalized to HexToDec, two characters at a time; writing
 * goes from GetStringFromColor through FloatNormalizedToHex to DecToHex. Malformed text ends in a
 * fallback value, not an error.
 */
#include "SpecialColours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Special {

int HexToDec(const QString &hex)
{
    if (hex.isEmpty())
        return 0;
    std::uint64_t value = 0;
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return 0;
        value = value * 16 + std::uint64_t(digit);
        // Tested after every digit, so the total stays below 36 bits and a long text cannot wrap
        // it; leading zeros still pass.
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    return int(std::int32_t(std::uint32_t(value)));
}

QString DecToHex(int value)
{
    return QStringLiteral("%1").arg(std::uint32_t(value), 2, 16, QLatin1Char('0')).toUpper();
}

QString FloatNormalizedToHex(float value)
{
    float v = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    // Ties to even, as the colour codes were always rounded.
    const float scaled = v * 255.f;
    const float lower = std::floor(scaled);
    const float frac = scaled - lower;
    int n = int(lower);
    // At exactly one half only an odd lower neighbour moves up: 127.5 becomes 128, while 126.5
    // stays 126.
    if (frac > 0.5f || (frac == 0.5f && (n % 2) != 0))
        ++n;
    return DecToHex(n);
}

float HexToFloatNormalized(const QString &hex)
{
    return float(HexToDec(hex)) / 255.f;
}

Colour GetColorFromString(const QString &hexString)
{
    if (hexString.size() < 6)
        return Colour{0.f, 0.f, 0.f, 1.f};
    Colour c;
    c.r = HexToFloatNormalized(hexString.mid(0, 2));
    c.g = HexToFloatNormalized(hexString.mid(2, 2));
    c.b = HexToFloatNormalized(hexString.mid(4, 2));
    // With seven characters the last one is half a pair, so it is ignored and alpha is 1.
    c.a = hexString.size() > 7 ? HexToFloatNormalized(hexString.mid(6, 2)) : 1.f;
    return c;
}

QString GetStringFromColor(const Colour &color, bool useAlpha)
{
    QString s = FloatNormalizedToHex(color.r) + FloatNormalizedToHex(color.g) + FloatNormalizedToHex(color.b);
    if (useAlpha)
        s += FloatNormalizedToHex(color.a);
    return s;
}

} // namespace Special
