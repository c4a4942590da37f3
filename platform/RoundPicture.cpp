/*
 * Paints a picture as the texture of an ellipse, so the ellipse's smooth edge does the clipping.
 * Setting a source only drops the cached image and asks for a repaint; the file is read in the
 * next paint, which keeps the decoded image until the source or the side changes.
 */
#include "RoundPicture.h"
#include "Logging.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

RoundPicture::RoundPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void RoundPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Paint reloads on a null image, so a new source of the same size is not mistaken for the
    // cached one.
    m_picture = {};
    emit sourceChanged();
    update();
}

namespace {
QString pathOf(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
}  // namespace

void RoundPicture::paint(QPainter *painter)
{
    const int side = int(std::floor(std::min(width(), height())));
    if (side <= 0 || m_source.isEmpty())
        return;
    if (m_picture.isNull() || m_picture.width() != side) {
        QImageReader reader(pathOf(m_source));
        // Vector pictures are drawn at the size shown, pixel ones scaled to it.
        reader.setScaledSize(QSize(side, side));
        m_picture = reader.read();
        if (m_picture.isNull()) {
            qCWarning(lcScreens).noquote() << "round picture" << m_source.toString() << "does not load:"
                                           << reader.errorString();
            return;
        }
    }
    // Centres the square: an item of 100 by 60 gets side 60 at x 20, y 0.
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    QBrush brush(m_picture);
    // A texture brush tiles from the item's origin; without the shift the picture would sit off
    // the circle.
    brush.setTransform(QTransform::fromTranslate(square.x(), square.y()));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawEllipse(square);
}
