#include "GroupAccessible.h"
#include "PanelGroup.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace {

// Whether the item's layout set `Accessible.ignored`. Qt Quick's own tree
// skips such an item, but an interface made for it before the flag was set
// stays in the accessibility cache, so the flag is read from the item.
bool ignoredByAccessibility(const QQuickItem *item)
{
    for (const QObject *c : item->children())
        if (c->inherits("QQuickAccessibleAttached"))
            return c->property("ignored").toBool();
    return false;
}

// A scrim several levels down still covers (a prompt's card holds its own
// catching area); deeper than this an item is part of the content.
constexpr int CoverDepth = 3;

bool coversAt(const QQuickItem *item, const QRectF &window, int depth)
{
    if (!item->isVisible() || item->opacity() <= 0.001)
        return false;
    // A fading-in group covers as it will once open; the blocker that holds
    // touches over it meanwhile is part of it, not a cover of its own.
    if (item->objectName() == QLatin1String(PanelGroup::FadeBlockerName))
        return false;
    const auto *group = qobject_cast<const PanelGroup *>(item);
    const bool catches = (group && group->swallowsTouches() && group->fadingIn())
                         || (item->isEnabled() && (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents()));
    if (catches && item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-1, -1, 1, 1).contains(window))
        return true;
    if (depth >= CoverDepth)
        return false;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem *c) { return coversAt(c, window, depth + 1); });
}

bool visibleAlongTheWay(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    return true;
}

void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    // Children in paint order (by z, then in order, as Qt Quick draws them);
    // the last one that covers the window hides those drawn before it.
    QList<QQuickItem *> painted = item->childItems();
    std::stable_sort(painted.begin(), painted.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    qsizetype firstShown = 0;
    if (visibleAlongTheWay(item))
        for (qsizetype i = painted.size() - 1; i > 0; --i)
            if (accessibility::covers(painted.at(i))) {
                firstShown = i;
                break;
            }
    const QList<QQuickItem *> beneath = painted.mid(0, firstShown);
    for (QQuickItem *child : item->childItems()) {
        if (beneath.contains(child))
            continue;
        if (!ignoredByAccessibility(child) && QAccessible::queryAccessibleInterface(child))
            out.append(child);
        else
            collect(child, out);
    }
}

}  // namespace

namespace accessibility {

bool covers(const QQuickItem *item)
{
    QQuickWindow *w = item ? item->window() : nullptr;
    return w && coversAt(item, QRectF(0, 0, w->width(), w->height()), 0);
}

QList<QQuickItem *> childrenOf(QQuickItem *item)
{
    QList<QQuickItem *> out;
    if (item)
        collect(item, out);
    return out;
}

}  // namespace accessibility

GroupAccessible::GroupAccessible(QQuickItem *item) : QAccessibleObject(item) {}

QQuickItem *GroupAccessible::item() const
{
    return static_cast<QQuickItem *>(object());
}

QWindow *GroupAccessible::window() const
{
    return item()->window();
}

bool GroupAccessible::hidden() const
{
    return !visibleAlongTheWay(item());
}

QAccessibleInterface *GroupAccessible::parent() const
{
    QQuickWindow *w = item()->window();
    QQuickItem *root = w ? w->contentItem() : nullptr;
    for (QQuickItem *p = item()->parentItem(); p; p = p->parentItem()) {
        if (p == root)
            return QAccessible::queryAccessibleInterface(w);
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p))
            return iface;
    }
    return nullptr;
}

QList<QQuickItem *> GroupAccessible::kids() const
{
    return hidden() ? QList<QQuickItem *>() : accessibility::childrenOf(item());
}

int GroupAccessible::childCount() const
{
    return int(kids().size());
}

QAccessibleInterface *GroupAccessible::child(int index) const
{
    const auto list = kids();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
}

int GroupAccessible::indexOfChild(const QAccessibleInterface *iface) const
{
    return iface ? int(kids().indexOf(qobject_cast<QQuickItem *>(iface->object()))) : -1;
}

QAccessibleInterface *GroupAccessible::childAt(int x, int y) const
{
    const auto list = kids();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list.at(i));
        if (!iface)
            continue;
        if (QAccessibleInterface *inner = iface->childAt(x, y))
            return inner;
        if (!iface->state().invisible && iface->rect().contains(x, y))
            return iface;
    }
    return nullptr;
}

QString GroupAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name && t != QAccessible::Description)
        return {};
    const QQmlProperty p(item(), t == QAccessible::Name ? QStringLiteral("Accessible.name")
                                                       : QStringLiteral("Accessible.description"),
                         qmlContext(item()));
    return p.isValid() ? p.read().toString() : QString();
}

QAccessible::State GroupAccessible::state() const
{
    QAccessible::State s;
    if (hidden() || !item()->window() || !item()->window()->isVisible())
        s.invisible = true;
    if (disabled())
        s.disabled = true;
    return s;
}

QRect GroupAccessible::rect() const
{
    QQuickWindow *w = item()->window();
    if (!w)
        return {};
    const QRectF scene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
    return QRect(w->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}
