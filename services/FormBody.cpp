/*
 * Turns a form body into a hash of decoded names and values. parse() cuts the body at each "&" and
 * at the first "=" before anything is decoded, so an escaped "%26" or "%3D" stays inside its
 * field, then runs each half through decodeComponent(), which builds on percentDecode(). The first
 * failure ends the parse and the fields gathered so far are dropped.
 */
#include "FormBody.h"

#include <QStringDecoder>

namespace VelmoServices {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<QByteArray> FormBody::percentDecode(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // An escape cut off by the end of the text gives -1 here, without reading past the view.
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<QString> FormBody::decodeComponent(QByteArray component, QString *error)
{
    component.replace('+', ' ');
    const auto bytes = percentDecode(component);
    if (!bytes) {
        if (error)
            *error = QStringLiteral("form field has a malformed %-escape");
        return std::nullopt;
    }
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // chunk.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError()) {
        if (error)
            *error = QStringLiteral("form field is not UTF-8");
        return std::nullopt;
    }
    return text;
}

std::optional<QHash<QString, QString>> FormBody::parse(const QByteArray &body, QString *error)
{
    QHash<QString, QString> fields;
    if (body.isEmpty())
        return fields;
    const QList<QByteArray> pairs = body.split('&');
    for (const QByteArray &pair : pairs) {
        // Empty pairs, as in "a=1&&b=2", are skipped.
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // Without "=", as in "flag", the whole pair is the name and the value is empty.
        const auto name = decodeComponent(eq < 0 ? pair : pair.left(eq), error);
        if (!name)
            return std::nullopt;
        const auto value = decodeComponent(eq < 0 ? QByteArray() : pair.mid(eq + 1), error);
        if (!value)
            return std::nullopt;
        if (fields.contains(*name)) {
            if (error)
                *error = QStringLiteral("form field '%1' is given twice").arg(*name);
            return std::nullopt;
        }
        fields.insert(*name, *value);
    }
    return fields;
}

} // namespace VelmoServices
