/*
 * Each sibling gets a record of the enabled state it should return to, and a watch that updates
 * the record while the prompt is up. release() ends the watches and writes the recorded states
 * back.
 */
#include "InertScreen.h"

void InertScreen::hold(QQuickItem *prompt)
{
    // Without this, a second hold would record the siblings' disabled state as the wanted one.
    release();
    if (!prompt || !prompt->parentItem())
        return;
    for (QQuickItem *sibling : prompt->parentItem()->childItems()) {
        if (sibling == prompt)
            continue;
        auto *held = new Held{sibling, sibling->isEnabled(), {}};
        m_held.append(held);
        held->watch = QObject::connect(sibling, &QQuickItem::enabledChanged, sibling, [this, held] {
            // The class's own writes emit the same signal and must not be recorded as the screen's
            // wish.
            if (m_writing || !held->item)
                return;
            // The screen changed it: remember that for later, stay inert now.
            held->wanted = held->item->isEnabled();
            if (held->wanted) {
                m_writing = true;
                held->item->setEnabled(false);
                m_writing = false;
            }
        });
        m_writing = true;
        sibling->setEnabled(false);
        m_writing = false;
    }
}

void InertScreen::release()
{
    const QList<Held *> held = std::exchange(m_held, {});
    for (Held *h : held) {
        // Cut before enabling, or the watch would disable the item again.
        QObject::disconnect(h->watch);
        if (h->item)
            h->item->setEnabled(h->wanted);
        delete h;
    }
}
