#include "CustomButtonArea.h"
#include "Logging.h"

#include <QImageReader>

namespace {
QString localPath(const QUrl &url)
{
    // QImageReader opens resources as ":/path", not as a qrc URL.
    if (url.scheme() == QLatin1String("qrc"))
        return u':' + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}
}  // namespace

CustomButtonArea::CustomButtonArea(QQuickItem *parent) : ScreenComponent(parent)
{
    // Only the control it masks takes touches.
    setAcceptedMouseButtons(Qt::NoButton);
}

void CustomButtonArea::firstRun()
{
    m_threshold = AlphaThreshold;
}

bool CustomButtonArea::contains(const QPointF &point) const
{
    const QRectF whole(0, 0, width(), height());
    if (m_threshold <= 0.0)
        return whole.contains(point);
    const QSize size(qMax(1, qRound(width())), qMax(1, qRound(height())));
    if (size != m_size || source != m_read) {
        m_size = size;
        m_read = source;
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
        return whole.contains(point);
    const QPointF offset((size.width() - m_image.width()) / 2.0, (size.height() - m_image.height()) / 2.0);
    const QPoint p = (point - offset).toPoint();
    if (!m_image.rect().contains(p))
        return false;
    return qAlpha(m_image.pixel(p)) / 255.0 >= m_threshold;
}
