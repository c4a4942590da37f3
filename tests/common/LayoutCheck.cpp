#include "LayoutCheck.h"
#include "GameHarness.h"

#include <QQuickWindow>
#include <cmath>
#include <functional>

namespace layoutcheck {
namespace {

QRect drawnRect(const QQuickItem *item)
{
    const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
    const QPointF bottomRight = item->mapToGlobal(QPointF(item->width(), item->height()));
    return QRectF(topLeft, bottomRight).normalized().toRect();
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

QStringList problems(QQuickWindow *window, int minTouch)
{
    QStringList out;
    if (!window)
        return {QStringLiteral("no window")};
    const QRect screen(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QList<Node> nodes = exposed(window);
    QList<const Node *> controls;
    for (const Node &n : nodes) {
        if (!n.item)
            continue;
        if (!GameHarness::shown(n.item))
            out << QStringLiteral("%1 is exposed but not shown").arg(label(n));
        if (n.rect != n.drawn)
            out << QStringLiteral("%1 reports %2 but is drawn at %3").arg(label(n), rectText(n.rect), rectText(n.drawn));
        const bool text = n.role == QAccessible::StaticText;
        if ((text || isControl(n.role)) && !n.drawn.isEmpty() && !screen.contains(n.drawn))
            out << QStringLiteral("%1 at %2 is outside the window").arg(label(n), rectText(n.drawn));
        if (isControl(n.role) && n.item->isEnabled()) {
            if (n.drawn.width() < minTouch || n.drawn.height() < minTouch)
                out << QStringLiteral("%1 is %2x%3, smaller than %4 px")
                           .arg(label(n)).arg(n.drawn.width()).arg(n.drawn.height()).arg(minTouch);
            controls << &n;
        }
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const Node &a = *controls[i], &b = *controls[j];
            if (holds(a.item, b.item) || holds(b.item, a.item))
                continue;
            const QRect both = a.drawn.intersected(b.drawn);
            if (both.width() > 1 && both.height() > 1)
                out << QStringLiteral("%1 and %2 overlap at %3").arg(label(a), label(b), rectText(both));
        }
    // Cut texts: Qt sets `truncated` on a Text that elides or does not fit
    // its line count; a text that runs past its own box is cut too when
    // something clips it.
    walkItems(window->contentItem(), [&](QQuickItem *item) {
        if (!GameHarness::shown(item) || !item->inherits("QQuickText"))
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
