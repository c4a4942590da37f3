#include "ScreenCover.h"
#include "Platform.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

ScreenCover::ScreenCover(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setVisible(false);
    setEnabled(false);
}

void ScreenCover::cover(QQuickItem *host)
{
    QQuickWindow *window = host ? host->window() : nullptr;
    if (!window || !window->isExposed() || window->width() <= 0)
        return;
    auto &tweens = Platform::current().tweens();
    if (m_tween)
        tweens.cancel(m_tween);
    m_tween = 0;
    // A cover already showing keeps its picture: a quick second change fades
    // from the first screen, not from a half-faded mix.
    if (!m_covering) {
        setVisible(false);
        m_image = window->grabWindow();
        m_imageChanged = true;
        if (m_image.isNull())
            return;
    }
    setParentItem(host->parentItem());
    stackAfter(host);
    setPosition(host->mapToItem(parentItem(), QPointF(0, 0)));
    setSize(host->size());
    setOpacity(1.0);
    setVisible(true);
    m_covering = true;
    update();
}

void ScreenCover::reveal()
{
    if (!m_covering)
        return;
    auto &tweens = Platform::current().tweens();
    if (m_tween)
        tweens.cancel(m_tween);
    m_tween = tweens.opacity(this, 0.0, FadeSeconds, [this] {
        m_tween = 0;
        finish();
    });
}

void ScreenCover::finish()
{
    m_covering = false;
    setVisible(false);
    m_image = QImage();
    m_imageChanged = true;
    update();
}

QSGNode *ScreenCover::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    // A node whose picture was lost with the scene graph has nothing to show.
    if (!m_covering || (!node && m_image.isNull())) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
        // The texture holds the picture now: a window-sized copy less while
        // the next screen is built and faded in.
        m_image = QImage();
    }
    node->setRect(boundingRect());
    return node;
}
