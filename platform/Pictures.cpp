#include "Pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

Picture PictureStore::fromBytes(const QByteArray &bytes)
{
    QImage img;
    if (bytes.isEmpty() || !img.loadFromData(bytes) || img.isNull())
        return {};
    return fromEncoded(bytes, img.size());
}

Picture PictureStore::fromEncoded(const QByteArray &bytes, QSize size)
{
    if (bytes.isEmpty())
        return {};
    const QString id = QString::number(m_next++);
    m_encoded.insert(id, bytes);
    return Picture{QStringLiteral("image://velmo/") + id, size};
}

Picture PictureStore::resource(const QString &path) const
{
    if (path.isEmpty() || path.endsWith(u'/'))
        return {};
    for (const char *ext : {".svg", ".png"}) {
        const QString file = QStringLiteral(":/resources/") + path + QLatin1String(ext);
        if (QFileInfo::exists(file))
            return Picture{QStringLiteral("qrc") + file, {}};
    }
    return {};
}

QImage PictureStore::image(const QString &id, QSize within, QSize *ownSize) const
{
    const auto found = m_encoded.constFind(id);
    if (found == m_encoded.constEnd())
        return {};
    QByteArray bytes = *found;  // shared, not copied
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    if (ownSize)
        *ownSize = own;
    if (within.isValid() && !within.isEmpty() && own.isValid() && own != within)
        reader.setScaledSize(own.scaled(within, Qt::KeepAspectRatio));
    return reader.read();
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QSize own;
    QImage img = m_store.image(id, requestedSize, &own);
    if (size)
        *size = img.isNull() ? QSize() : own;
    return img;
}
