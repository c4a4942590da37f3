#pragma once
// The accessible interface of an item that groups controls (a panel group,
// the window's stage): a grouping whose children are the accessible items
// below it, the way Qt Quick finds them, except that whatever lies beneath a
// cover is left out. A cover is a shown item that takes every tap over the
// whole window (a panel's scrim, the player canvas, the waiting overlay):
// what it hides from a finger it hides from a screen reader too, and it comes
// back when the cover goes.
#include <QAccessibleObject>
#include <QList>

class QQuickItem;

namespace accessibility {

// Accessible items below `item`: an item that has an accessible interface
// ends the search on its branch; an ignored one is passed through; a branch
// painted beneath a sibling that covers the window is left out.
QList<QQuickItem *> childrenOf(QQuickItem *item);

// Whether `item`, or an item a few levels inside it, is a cover.
bool covers(const QQuickItem *item);

}  // namespace accessibility

class GroupAccessible : public QAccessibleObject {
public:
    explicit GroupAccessible(QQuickItem *item);

    QQuickItem *item() const;

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *iface) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override;
    QRect rect() const override;

protected:
    // Hidden: no children and reported invisible. Disabled: reported so.
    virtual bool hidden() const;
    virtual bool disabled() const { return false; }

private:
    QList<QQuickItem *> kids() const;
};
