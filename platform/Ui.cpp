#include "Ui.h"
#include "Logging.h"
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace ui {
namespace {

class HandlerList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::vector<std::function<void()>> handlers;
public slots:
    void fire()
    {
        // A copy: a handler may rebind handlers or remove the control itself.
        const auto copy = handlers;
        for (const auto &h : copy)
            if (h)
                h();
    }
};

HandlerList *handlerList(QObject *control, const char *name, const char *signal, bool create)
{
    if (!control)
        return nullptr;
    // Direct children only: a control nested in this one has a list of the same name, which a deep
    // search could return instead.
    auto *list = control->findChild<HandlerList *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!list && create) {
        list = new HandlerList(control);
        list->setObjectName(QString::fromLatin1(name));
        // The signal is connected by its text because it may be declared only in QML. If that
        // fails the list stays, so invokeClick still runs the handlers.
        if (!QObject::connect(control, signal, list, SLOT(fire())))
            qCWarning(lcScreens) << "control has no signal" << signal << control;
    }
    return list;
}

}  // namespace

void onClick(QObject *control, std::function<void()> handler)
{
    if (auto *list = handlerList(control, "velmoClicks", SIGNAL(clicked()), true))
        list->handlers.push_back(std::move(handler));
}

void removeAllClicks(QObject *control)
{
    // Only the handlers go. The list and its connection stay, so the next onClick does not connect
    // the signal a second time.
    if (auto *list = handlerList(control, "velmoClicks", SIGNAL(clicked()), false))
        list->handlers.clear();
}

int clickHandlerCount(QObject *control)
{
    auto *list = handlerList(control, "velmoClicks", SIGNAL(clicked()), false);
    return list ? int(list->handlers.size()) : 0;
}

QQuickItem *instantiate(QQmlComponent *tmpl, QQuickItem *holder, const QVariantMap &initial)
{
    if (!tmpl || !holder) {
        qCWarning(lcScreens) << "cannot copy a template: missing template or holder";
        return nullptr;
    }
    // A component that was not created from QML has no creation context; the holder's is used
    // then.
    QQmlContext *ctx = tmpl->creationContext();
    if (!ctx)
        ctx = qmlContext(holder);
    QObject *obj = tmpl->beginCreate(ctx);
    auto *item = qobject_cast<QQuickItem *>(obj);
    if (!item) {
        qCWarning(lcScreens) << "template copy failed" << tmpl->errorString();
        delete obj;
        return nullptr;
    }
    // Set between beginCreate and completeCreate, so the values are in place before the copy's
    // completion handlers run.
    for (auto it = initial.begin(); it != initial.end(); ++it)
        item->setProperty(it.key().toUtf8().constData(), it.value());
    item->setParentItem(holder);
    item->setParent(holder);
    item->setScale(1.0);
    tmpl->completeCreate();
    // The holder is the parent and deletes the copy; the QML garbage collector must not.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    startComponents(item, true);
    return item;
}

namespace {
// A dynamic property, so any object can carry the mark.
constexpr const char *removedMark = "velmoRemoved";
}  // namespace

void markRemoved(QObject *object)
{
    if (object)
        object->setProperty(removedMark, true);
}

bool isRemoved(const QObject *object)
{
    return !object || object->property(removedMark).toBool();
}

void removeObject(QQuickItem *item)
{
    // A repeated call does nothing, and neither does one for an item marked along with an ancestor
    // that was removed.
    if (!item || isRemoved(item))
        return;
    markRemoved(item);
    // Every component below goes with it: their routines must not resume.
    for (auto *c : item->findChildren<QObject *>())
        markRemoved(c);
    item->setVisible(false);
    item->deleteLater();
}

QQuickItem *findChildItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    // The root itself is not tested. A match deep inside the first child wins over a direct second
    // child.
    for (auto *child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (auto *found = findChildItem(child, objectName))
            return found;
    }
    return nullptr;
}

bool takesTaps(const QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->isEnabled() || isRemoved(item))
        return false;
    // isVisible() and isEnabled() already include the ancestors, but opacity() is the item's own
    // value: a child at 1.0 under a parent at 0.0 is found only by this walk.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->opacity() <= 0.0)
            return false;
        if (auto *group = qobject_cast<const PanelGroup *>(i))
            if (!group->interactive() || !group->catchesTouches())
                return false;
    }
    return true;
}

bool setProperty(QObject *object, const char *name, const QVariant &value)
{
    if (!object)
        return false;
    if (object->metaObject()->indexOfProperty(name) < 0) {
        qCWarning(lcScreens) << "layout object has no property" << name << object;
        return false;
    }
    // A declared property can still refuse a value, for example one that does not convert to its
    // type.
    if (!object->setProperty(name, value)) {
        qCWarning(lcScreens) << "property" << name << "of" << object << "does not take" << value;
        return false;
    }
    return true;
}

}  // namespace ui

#include "Ui.moc"
