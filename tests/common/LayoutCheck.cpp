#include "LayoutCheck.h"
#include "GameHarness.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <functional>

namespace layoutcheck {
namespace {

// The item's bounding box on screen (rotation included).
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QRect drawnRect(const QQuickItem *item)
{
    const QPoint origin = item->window() ? item->window()->mapToGlobal(QPoint(0, 0)) : QPoint();
    return sceneRect(item).translated(origin).toRect();
}

// The part of the item that its clipping ancestors let through, on screen.
QRect visibleRect(const QQuickItem *item)
{
    QRectF r = sceneRect(item);
    for (auto *a = item->parentItem(); a; a = a->parentItem())
        if (a->clip())
            r = r.intersected(sceneRect(a));
    const QPoint origin = item->window() ? item->window()->mapToGlobal(QPoint(0, 0)) : QPoint();
    return r.translated(origin).toRect();
}

bool takesPointer(const QQuickItem *item)
{
    return item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents()
           || (item->inherits("PanelGroup") && item->property("catchesTouches").toBool());
}

// The item a tap at `scenePoint` is delivered to first: the topmost visible,
// enabled item there that takes pointer events.
QQuickItem *tapTarget(QQuickItem *item, const QPointF &scenePoint)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.0)
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto *hit = tapTarget(*it, scenePoint))
            return hit;
    return takesPointer(item) && item->contains(local) ? item : nullptr;
}

void walk(QAccessibleInterface *iface, QList<Node> &out, int depth)
{
    if (!iface || depth > 200)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    Node n;
    n.role = iface->role();
    n.name = iface->text(QAccessible::Name);
    n.rect = iface->rect();
    n.item = qobject_cast<QQuickItem *>(iface->object());
    if (n.item)
        n.drawn = drawnRect(n.item);
    out.push_back(n);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), out, depth + 1);
}

// Reported extents are whole pixels of a fractional rectangle: rounding may
// move an edge by one.
bool sameWithinAPixel(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
           && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

bool holds(const QQuickItem *outer, const QQuickItem *inner)
{
    for (auto *i = inner; i; i = i->parentItem())
        if (i == outer)
            return true;
    return false;
}

QString label(const Node &n)
{
    return QStringLiteral("\"%1\" (role %2)").arg(n.name).arg(int(n.role));
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void walkItems(QQuickItem *item, const std::function<void(QQuickItem *)> &fn)
{
    fn(item);
    for (auto *c : item->childItems())
        walkItems(c, fn);
}

// Items that cover the whole window and take every tap there: a panel's
// scrim, the player canvas over the game, the waiting overlay.
QList<QQuickItem *> shownCovers(QQuickWindow *window)
{
    QList<QQuickItem *> out;
    const QRectF whole(0, 0, window->width(), window->height());
    walkItems(window->contentItem(), [&](QQuickItem *item) {
        if (GameHarness::shown(item) && item->isEnabled()
            && (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents())
            && sceneRect(item).adjusted(-1, -1, 1, 1).contains(whole))
            out << item;
    });
    return out;
}

// Whether `a` is drawn after (over) `b`: at their nearest common ancestor,
// the branch that holds `a` comes later in paint order (by z, then in order).
bool paintsAfter(const QQuickItem *a, const QQuickItem *b)
{
    QList<const QQuickItem *> chainA, chainB;
    for (auto *i = a; i; i = i->parentItem())
        chainA.prepend(i);
    for (auto *i = b; i; i = i->parentItem())
        chainB.prepend(i);
    qsizetype d = 0;
    while (d < chainA.size() && d < chainB.size() && chainA[d] == chainB[d])
        ++d;
    if (d == 0 || d >= chainA.size() || d >= chainB.size())
        return false;  // apart, or one holds the other
    QList<QQuickItem *> painted = chainA[d - 1]->childItems();
    std::stable_sort(painted.begin(), painted.end(),
                     [](const QQuickItem *x, const QQuickItem *y) { return x->z() < y->z(); });
    return painted.indexOf(chainA[d]) > painted.indexOf(chainB[d]);
}

QString itemText(const QQuickItem *item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    // A QML type's class name ends in a generated suffix.
    const QString type = QString::fromLatin1(item->metaObject()->className());
    return type.left(type.indexOf(QLatin1String("_QML")));
}

}  // namespace

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

QList<Node> exposed(QQuickWindow *window)
{
    QList<Node> out;
    if (!window)
        return out;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return out;
    for (int i = 0; i < root->childCount(); ++i)
        walk(root->child(i), out, 0);
    return out;
}

QStringList problems(QQuickWindow *window, int minTouch, const QQuickItem *within)
{
    const auto checked = [within](const QQuickItem *item) { return !within || holds(within, item); };
    QStringList out;
    if (!window)
        return {QStringLiteral("no window")};
    const QRect screen(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QList<Node> nodes = exposed(window);
    QList<const Node *> controls;
    QQuickItem *content = window->contentItem();
    const QList<QQuickItem *> covers = shownCovers(window);
    for (const Node &n : nodes) {
        if (!n.item)
            continue;
        const bool mine = checked(n.item);
        // A cover hides from a screen reader what it hides from a finger.
        if (mine && (isControl(n.role) || n.role == QAccessible::StaticText))
            for (QQuickItem *cover : covers)
                if (!holds(cover, n.item) && !holds(n.item, cover) && paintsAfter(cover, n.item)) {
                    out << QStringLiteral("%1 is exposed under the cover %2").arg(label(n), itemText(cover));
                    break;
                }
        if (mine && !GameHarness::shown(n.item))
            out << QStringLiteral("%1 is exposed but not shown").arg(label(n));
        if (mine && !n.drawn.isEmpty() && !sameWithinAPixel(n.rect, n.drawn))
            out << QStringLiteral("%1 reports %2 but is drawn at %3").arg(label(n), rectText(n.rect), rectText(n.drawn));
        // Scrolled fully out of view is fine; partly out of the window is cut.
        const bool text = n.role == QAccessible::StaticText;
        const QRect seen = visibleRect(n.item);
        if (mine && (text || isControl(n.role)) && !seen.isEmpty() && seen.intersects(screen) && !screen.contains(seen))
            out << QStringLiteral("%1 at %2 runs out of the window").arg(label(n), rectText(seen));
        if (isControl(n.role) && n.item->isEnabled() && !seen.isEmpty() && screen.intersects(seen)) {
            if (mine && (n.drawn.width() < minTouch || n.drawn.height() < minTouch))
                out << QStringLiteral("%1 is %2x%3, smaller than %4 px")
                           .arg(label(n)).arg(n.drawn.width()).arg(n.drawn.height()).arg(minTouch);
            // Only controls a tap can reach compete for room: those under a
            // panel that catches touches are out of a finger's way.
            const QPointF centre = n.item->mapToScene(QPointF(n.item->width() / 2, n.item->height() / 2));
            QQuickItem *hit = tapTarget(content, centre);
            if (hit && (holds(n.item, hit) || holds(hit, n.item)))
                controls << &n;
        }
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const Node &a = *controls[i], &b = *controls[j];
            if (holds(a.item, b.item) || holds(b.item, a.item) || (!checked(a.item) && !checked(b.item)))
                continue;
            const QRect both = visibleRect(a.item).intersected(visibleRect(b.item));
            if (both.width() > 1 && both.height() > 1)
                out << QStringLiteral("%1 and %2 overlap at %3").arg(label(a), label(b), rectText(both));
        }
    // Cut texts: Qt sets `truncated` on a Text that elides or does not fit
    // its line count; a text that runs past its own box is cut too when
    // something clips it.
    walkItems(window->contentItem(), [&](QQuickItem *item) {
        if (!GameHarness::shown(item) || !item->inherits("QQuickText") || !checked(item))
            return;
        if (item->property("truncated").toBool())
            out << QStringLiteral("text \"%1\" is cut").arg(item->property("text").toString());
    });
    return out;
}

double contrast(const QColor &foreground, const QColor &background)
{
    const double a = foreground.alphaF();
    auto over = [a](double f, double b) { return f * a + b * (1.0 - a); };
    const QColor fg = QColor::fromRgbF(over(foreground.redF(), background.redF()),
                                       over(foreground.greenF(), background.greenF()),
                                       over(foreground.blueF(), background.blueF()));
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double l1 = luminance(fg), l2 = luminance(background);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

}  // namespace layoutcheck
