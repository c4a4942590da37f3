#include "Modal.h"

#include <QQuickItem>
#include <utility>

Modal::Modal(QObject *parent) : QObject(parent), m_item(qobject_cast<QQuickItem *>(parent))
{
    // A kept object moves into the layer above the screens after it was
    // made: what lies beneath it is looked up again from its new place.
    if (m_item)
        connect(m_item, &QQuickItem::parentChanged, this, [this] {
            if (m_active)
                hold();
        });
}

Modal::~Modal()
{
    release();
}

void Modal::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    if (on)
        hold();
    else
        release();
    emit activeChanged();
}

void Modal::hold()
{
    release();
    for (QQuickItem *child = m_item; child && child->parentItem(); child = child->parentItem()) {
        const QList<QQuickItem *> siblings = child->parentItem()->childItems();
        const qsizetype own = siblings.indexOf(child);
        // Painted before `child`: a lower z, or the same z earlier in order.
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            QQuickItem *sibling = siblings.at(i);
            if (sibling != child && (sibling->z() < child->z() || (sibling->z() == child->z() && i < own)))
                holdItem(sibling);
        }
    }
}

void Modal::disable(Held *held)
{
    m_writing = true;
    held->item->setEnabled(false);
    m_writing = false;
    held->written = true;
}

namespace {
// Disabled through its parent, an item does not tell what it was asked to be.
bool disabledByParent(const QQuickItem *item)
{
    return item->parentItem() && !item->parentItem()->isEnabled();
}
}  // namespace

void Modal::holdItem(QQuickItem *item)
{
    auto *held = new Held{item, item->isEnabled(), false, {}};
    m_held.append(held);
    held->watch = connect(item, &QQuickItem::enabledChanged, this, [this, held] {
        if (m_writing || !held->item)
            return;
        if (held->item->isEnabled()) {
            // The game (or a parent given back) enabled it: remembered, inert now.
            held->wanted = true;
            disable(held);
        } else if (!disabledByParent(held->item)) {
            held->wanted = false;
        }
    });
    // An item already disabled through its parent is inert as it is, and is
    // only written once it would take taps again.
    if (!disabledByParent(item))
        disable(held);
}

void Modal::release()
{
    const QList<Held *> held = std::exchange(m_held, {});
    for (Held *h : held) {
        disconnect(h->watch);
        if (h->item && h->written)
            h->item->setEnabled(h->wanted);
        delete h;
    }
}
