#pragma once
// Small helpers for screen items: copying a template into a holder, removing
// objects and marking them removed, and what tests use to reach into a
// layout (finding an item by objectName, writing a declared property).
// Screens themselves bind and call: their QML calls invokables from its own
// handlers, binds state and makes its rows and panels (see the README's "How
// a screen is built").
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

namespace ui {

// Copies a template into `holder` (as its last child, scale 1): the copy's
// screen components get their "created" call at once and "first runs" at the
// next frame. Returns the copy's root item, or nullptr when it failed.
QQuickItem *instantiate(QQmlComponent *tmpl, QQuickItem *holder, const QVariantMap &initial = {});

// Removes an object from its screen: hidden and marked removed at once (its
// routines never resume), deleted at the end of the frame.
void removeObject(QQuickItem *item);
// Marks an object removed without hiding or deleting it: its routines stop at
// their next wait. removeObject marks the item and everything below it.
void markRemoved(QObject *object);
bool isRemoved(const QObject *object);

// Finds a descendant item by objectName (depth first, visual children).
QQuickItem *findChildItem(QQuickItem *root, const QString &objectName);

// Whether a tap on `item` would reach it now: it and its ancestors are
// visible, enabled and not fully transparent, and every panel group around it
// is interactive and catches touches.
bool takesTaps(const QQuickItem *item);

// Writes a declared property of a layout object. A name the object does not
// declare is logged and nothing is written (QObject::setProperty would
// silently add a dynamic property that nothing reads). Returns whether the
// value was written.
bool setProperty(QObject *object, const char *name, const QVariant &value);

}  // namespace ui
