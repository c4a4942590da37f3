/*
 * Finds the marked control painted last and invokes its clicked signal. The search walks the item
 * tree in paint order and overwrites its result at each match, so the last match wins.
 */
#include "BackKey.h"
#include "Logging.h"
#include "Ui.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>

namespace {

// Children in the order they are painted: by z, then in tree order.
QList<QQuickItem *> paintOrder(QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    // The stable sort keeps tree order among children of equal z.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

void collect(QQuickItem *item, QQuickItem *&topmost)
{
    // Returning here skips the whole subtree, so a marked control inside a hidden panel can't win.
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    // With false, no attached object is created, so unmarked items give null.
    auto *attached = qobject_cast<BackKey *>(qmlAttachedPropertiesObject<BackKey>(item, false));
    if (attached && attached->enabled() && ui::takesTaps(item))
        topmost = item;
    for (auto *child : paintOrder(item))
        collect(child, topmost);
}

}  // namespace

QQuickItem *BackKey::topmostControl(QQuickItem *root)
{
    QQuickItem *topmost = nullptr;
    if (root)
        collect(root, topmost);
    return topmost;
}

bool BackKey::press(QQuickItem *root)
{
    QQuickItem *control = topmostControl(root);
    if (!control)
        return false;
    qCInfo(lcScreens) << "back key presses" << control;
    return QMetaObject::invokeMethod(control, "clicked");
}
