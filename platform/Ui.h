#pragma once
// Small helpers through which game code drives the controls of a screen
// layout: click handlers that can all be removed before new ones are bound,
// copying templates into holders, removing objects.
//
// onClick, removeAllClicks, clickHandlerCount, instantiate, findChildItem and
// setProperty are kept for the screens not yet converted to
// "QML calls C++, C++ exposes" (see the README's "How a screen is built"): a
// converted screen's QML calls invokables from its own handlers, binds state,
// and makes its rows and panels in QML.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

class QQmlComponent;

namespace ui {

// Adds a handler to the `clicked()` signal of a control (any QML item with
// such a signal). Handlers run in the order they were bound.
void onClick(QObject *control, std::function<void()> handler);
// Removes every handler bound with onClick.
void removeAllClicks(QObject *control);
int clickHandlerCount(QObject *control);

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
// value was written. Game code writes layout properties only through this.
bool setProperty(QObject *object, const char *name, const QVariant &value);

}  // namespace ui
