#include "FormBody.h"

#include <QStringDecoder>

namespace VelmoServices {

std::optional<QString> FormBody::decodeComponent(QByteArray component)
{
    component.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(component);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QHash<QString, QString>> FormBody::parse(const QByteArray &body, QString *error)
{
    QHash<QString, QString> fields;
    if (body.isEmpty())
        return fields;
    const QList<QByteArray> pairs = body.split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        const auto name = decodeComponent(eq < 0 ? pair : pair.left(eq));
        const auto value = decodeComponent(eq < 0 ? QByteArray() : pair.mid(eq + 1));
        if (!name || !value) {
            if (error)
                *error = QStringLiteral("form field is not UTF-8");
            return std::nullopt;
        }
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
