#include "BackKey.h"
#include "GroupAccessible.h"
#include "Logging.h"
#include "PanelGroup.h"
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
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    auto *attached = qobject_cast<BackKey *>(qmlAttachedPropertiesObject<BackKey>(item, false));
    if (attached && attached->enabled() && ui::takesTaps(item))
        topmost = item;
    // What a cover hides from a finger the back key does not reach either:
    // the branches painted beneath the last child that covers the window
    // are passed over, so the key acts on the cover (or on nothing while it
    // fades in) rather than on the screen beneath it.
    const QList<QQuickItem *> children = paintOrder(item);
    qsizetype first = 0;
    for (qsizetype i = children.size() - 1; i > 0; --i)
        if (accessibility::covers(children.at(i))) {
            first = i;
            break;
        }
    for (qsizetype i = first; i < children.size(); ++i)
        collect(children.at(i), topmost);
}

}  // namespace

QQuickItem *BackKey::topmostControl(QQuickItem *root)
{
    QQuickItem *topmost = nullptr;
    if (root)
        collect(root, topmost);
    return topmost;
}

namespace {
// A panel group under `item` that is fading in and drawn.
bool fadingIn(QQuickItem *item)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return false;
    if (auto *group = qobject_cast<PanelGroup *>(item); group && group->fadingIn())
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](QQuickItem *c) { return fadingIn(c); });
}
}  // namespace

bool BackKey::press(QQuickItem *root)
{
    QQuickItem *control = topmostControl(root);
    // A panel that is still fading in takes the key as it takes a tap: for
    // nothing, and nothing beneath it gets the key either.
    if (!control)
        return root && fadingIn(root);
    qCInfo(lcScreens) << "back key presses" << control;
    return QMetaObject::invokeMethod(control, "clicked");
}
