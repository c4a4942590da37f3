#include "Pictures.h"

#include <QFileInfo>

Picture PictureStore::fromBytes(const QByteArray &bytes)
{
    QImage img;
    if (bytes.isEmpty() || !img.loadFromData(bytes))
        return {};
    return fromImage(img);
}

Picture PictureStore::fromImage(const QImage &image)
{
    if (image.isNull())
        return {};
    const QString id = QString::number(m_next++);
    m_images.insert(id, image);
    return Picture{QStringLiteral("image://velmo/") + id, image.size()};
}

Picture PictureStore::resource(const QString &path) const
{
    if (path.isEmpty() || path.endsWith(u'/'))
        return {};
    // With both files present the .svg wins.
    for (const char *ext : {".svg", ".png"}) {
        const QString file = QStringLiteral(":/resources/") + path + QLatin1String(ext);
        if (QFileInfo::exists(file))
            return Picture{QStringLiteral("qrc") + file, {}};
    }
    return {};
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage img = m_store.image(id);
    if (size)
        *size = img.size();
    // The aspect ratio is kept, so 200x100 asked for as 50x50 comes out 50x25, while *size still
    // reports 200x100.
    if (!img.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
        img = img.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}
