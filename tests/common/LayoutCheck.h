#pragma once
// What a person and a screen reader see of the window, checked generically:
// the accessibility tree as QAccessible reports it, and the rules every
// screen's layout must keep at any window size.
#include <QAccessible>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QStringList>

class QQuickWindow;

namespace layoutcheck {

struct Node {
    QAccessible::Role role;
    QString name;
    QRect rect;              // as reported, in screen coordinates
    QRect drawn;             // the item's rectangle on screen
    bool invisible = false;  // the reported invisible state
    QPointer<QQuickItem> item;
};

// Every node of the window's accessibility tree that is not reported
// invisible, depth first.
QList<Node> exposed(QQuickWindow *window);

// Controls: a role a person acts on (button, check box, text field, ...).
bool isControl(QAccessible::Role role);

// Problems of the window as it is now; empty when it passes. Checked:
// - every exposed control and text lies inside the window;
// - every exposed control is at least `minTouch` px each way;
// - no two exposed controls overlap unless one holds the other;
// - no shown text is cut (elided or clipped by its own bounds);
// - every exposed node's reported extents are its drawn rectangle;
// - no exposed node belongs to a hidden or fully transparent item;
// - no exposed control or text lies beneath a cover: a shown item drawn over
//   it that takes every tap on the whole window.
// With `within`, only what lies inside that item is checked (and overlaps
// with at least one control inside it): for a panel laid over a screen.
QStringList problems(QQuickWindow *window, int minTouch = 48, const QQuickItem *within = nullptr);

// WCAG contrast ratio of two colours (1 to 21); a translucent foreground is
// first laid over the background. Small text needs 4.5, large text 3.
double contrast(const QColor &foreground, const QColor &background);

}  // namespace layoutcheck
