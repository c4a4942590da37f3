/*
 * At first run the item gets a mask that answers each hit test from the alpha of the picture. The
 * picture is decoded at the item's size on the first test and again only after that size changes.
 */
#include "CustomButtonArea.h"
#include "Logging.h"

#include <QImageReader>
#include <QQuickItem>

namespace {
QString localPath(const QUrl &url)
{
    // QImageReader opens resources as ":/path", not as a qrc URL.
    if (url.scheme() == QLatin1String("qrc"))
        return u':' + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}
}  // namespace

bool AlphaMask::contains(const QPointF &point) const
{
    if (!item)
        return false;
    const QSize size(qMax(1, qRound(item->width())), qMax(1, qRound(item->height())));
    if (size != m_size) {
        // Stored before the read, so a picture that fails is not read again on every touch, only
        // after a resize.
        m_size = size;
        QImageReader reader(localPath(source));
        const QSize natural = reader.size();
        if (natural.isValid())
            reader.setScaledSize(natural.scaled(size, Qt::KeepAspectRatio));
        m_image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (m_image.isNull())
            qCWarning(lcGame) << "the touch picture" << source << "does not read:" << reader.errorString();
    }
    // A picture that does not read takes touches everywhere, as a plain control.
    if (m_image.isNull())
        return QRectF(0, 0, item->width(), item->height()).contains(point);
    // A 50x50 picture in a 100x50 item has the offset (25, 0), so the touch (30, 10) looks up
    // pixel (5, 10).
    const QPointF offset((size.width() - m_image.width()) / 2.0, (size.height() - m_image.height()) / 2.0);
    const QPoint p = (point - offset).toPoint();
    if (!m_image.rect().contains(p))
        return false;
    return qAlpha(m_image.pixel(p)) / 255.0 >= threshold;
}

void CustomButtonArea::firstRun()
{
    if (!img)
        return;
    auto *mask = new AlphaMask(this);
    mask->item = img;
    mask->source = source;
    mask->threshold = AlphaThreshold;
    img->setContainmentMask(mask);
}
