#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace VelmoServices {

// Reads an application/x-www-form-urlencoded body. A "+" stands for a blank
// and is turned into one before percent-decoding, so "%2B" stays a plus sign.
class FormBody
{
public:
    // Empty optional when the body is not a valid form: a field named twice,
    // a "%" not followed by two hexadecimal digits, or a value that is not
    // UTF-8 after decoding. error then says which.
    static std::optional<QHash<QString, QString>> parse(const QByteArray &body, QString *error = nullptr);

    // Decodes one form component ("a+b%21" -> "a b!"); empty optional when it
    // holds a malformed escape or the decoded bytes are not valid UTF-8.
    static std::optional<QString> decodeComponent(QByteArray component, QString *error = nullptr);

    // Percent-decoding that refuses a "%" without two hexadecimal digits
    // after it ("%7g", a "%" at the end), instead of turning it into other bytes.
    static std::optional<QByteArray> percentDecode(QByteArrayView text);
};

} // namespace VelmoServices
