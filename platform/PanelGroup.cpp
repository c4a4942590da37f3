#include "PanelGroup.h"
#include "Platform.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <mutex>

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

// Accessible items below `item`, the way Qt Quick finds them: an item that
// has an accessible interface ends the search on its branch.
void accessibleChildren(QQuickItem *item, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (!ignoredByAccessibility(child) && QAccessible::queryAccessibleInterface(child))
            out.append(child);
        else
            accessibleChildren(child, out);
    }
}

// The accessible interface of a panel group: a grouping whose children are
// those of its controls, and none while the group is hidden or transparent.
class PanelGroupAccessible : public QAccessibleObject {
public:
    explicit PanelGroupAccessible(PanelGroup *group) : QAccessibleObject(group) {}

    PanelGroup *group() const { return static_cast<PanelGroup *>(object()); }

    QWindow *window() const override { return group()->window(); }

    QAccessibleInterface *parent() const override
    {
        QQuickWindow *w = group()->window();
        QQuickItem *root = w ? w->contentItem() : nullptr;
        for (QQuickItem *p = group()->parentItem(); p; p = p->parentItem()) {
            if (p == root)
                return QAccessible::queryAccessibleInterface(w);
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p))
                return iface;
        }
        return nullptr;
    }

    QList<QQuickItem *> kids() const
    {
        QList<QQuickItem *> out;
        if (!group()->hiddenFromView())
            accessibleChildren(group(), out);
        return out;
    }

    int childCount() const override { return int(kids().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const auto list = kids();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        return iface ? int(kids().indexOf(qobject_cast<QQuickItem *>(iface->object()))) : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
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

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name && t != QAccessible::Description)
            return {};
        const QQmlProperty p(group(), t == QAccessible::Name ? QStringLiteral("Accessible.name")
                                                              : QStringLiteral("Accessible.description"),
                             qmlContext(group()));
        return p.isValid() ? p.read().toString() : QString();
    }

    QAccessible::Role role() const override { return QAccessible::Grouping; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (group()->hiddenFromView() || !group()->window() || !group()->window()->isVisible())
            s.invisible = true;
        if (!group()->takesTaps())
            s.disabled = true;
        return s;
    }

    QRect rect() const override
    {
        QQuickWindow *w = group()->window();
        if (!w)
            return {};
        const QRectF scene = group()->mapRectToScene(QRectF(0, 0, group()->width(), group()->height()));
        return QRect(w->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
};

// An item without looks that takes every touch on its area. It lies just above
// a fading-in group, beside it rather than inside it, since the group itself is
// disabled until its fade completes.
class TouchBlocker : public QQuickItem {
public:
    TouchBlocker(QQuickItem *parent, PanelGroup *group) : QQuickItem(parent), m_group(group)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
    }

protected:
    // A fade that ended without its completion (another tween took the group
    // over) leaves nothing blocked.
    bool stillBlocking()
    {
        if (m_group && m_group->fadingIn())
            return true;
        setVisible(false);
        return false;
    }
    void mousePressEvent(QMouseEvent *event) override { event->setAccepted(stillBlocking()); }
    void touchEvent(QTouchEvent *event) override { event->setAccepted(stillBlocking()); }
    void wheelEvent(QWheelEvent *event) override { event->setAccepted(stillBlocking()); }

private:
    QPointer<PanelGroup> m_group;
};

QAccessibleInterface *panelGroupAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PanelGroup"))
        if (auto *group = qobject_cast<PanelGroup *>(object))
            return new PanelGroupAccessible(group);
    return nullptr;
}

}  // namespace

PanelGroup::PanelGroup(QQuickItem *parent) : QQuickItem(parent)
{
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(panelGroupAccessibleFactory); });
    updateInput();
    connect(this, &QQuickItem::opacityChanged, this, &PanelGroup::announceVisibility);
    connect(this, &QQuickItem::visibleChanged, this, &PanelGroup::announceVisibility);
}

PanelGroup::~PanelGroup()
{
    delete m_blocker;
}

void PanelGroup::componentComplete()
{
    QQuickItem::componentComplete();
    // A group takes part in the accessibility tree as a node of its own, so
    // that it can keep its controls out of it while it is hidden. Reading an
    // Accessible property creates Qt Quick's record of the item.
    if (QQmlContext *context = qmlContext(this))
        QQmlProperty(this, QStringLiteral("Accessible.role"), context).read();
    m_announcedHidden = hiddenFromView();
}

bool PanelGroup::hiddenFromView() const
{
    for (const QQuickItem *i = this; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return true;
    return false;
}

void PanelGroup::announceVisibility()
{
    const bool hidden = hiddenFromView();
    if (hidden == m_announcedHidden || !isComponentComplete())
        return;
    m_announcedHidden = hidden;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent children(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&children);
}

bool PanelGroup::fadingIn() const
{
    return m_fadeIn != 0 && Platform::exists() && Platform::current().tweens().running(m_fadeIn);
}

bool PanelGroup::holdsTouches() const
{
    return m_swallowsTouches && takesTaps();
}

void PanelGroup::updateInput()
{
    // Disabled, the whole subtree takes no input and shows it.
    setEnabled(takesTaps());
    const bool hold = holdsTouches();
    setAcceptedMouseButtons(hold ? Qt::AllButtons : Qt::NoButton);
    setAcceptTouchEvents(hold);
    placeBlocker();
}

void PanelGroup::placeBlocker()
{
    const bool block = m_swallowsTouches && m_fadeIn != 0 && !takesTaps() && parentItem();
    if (!block) {
        if (m_blocker)
            m_blocker->setVisible(false);
        return;
    }
    if (!m_blocker || m_blocker->parentItem() != parentItem()) {
        delete m_blocker;
        m_blocker = new TouchBlocker(parentItem(), this);
    }
    m_blocker->setZ(z());
    m_blocker->stackAfter(this);
    m_blocker->setPosition(position());
    m_blocker->setSize(size());
    m_blocker->setVisible(true);
}

void PanelGroup::setInteractive(bool on)
{
    if (m_interactive == on)
        return;
    m_interactive = on;
    updateInput();
    emit interactiveChanged();
}

void PanelGroup::setCatchesTouches(bool on)
{
    if (m_catchesTouches == on)
        return;
    m_catchesTouches = on;
    updateInput();
    emit catchesTouchesChanged();
}

void PanelGroup::setSwallowsTouches(bool on)
{
    if (m_swallowsTouches == on)
        return;
    m_swallowsTouches = on;
    updateInput();
    emit swallowsTouchesChanged();
}

void PanelGroup::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(holdsTouches());
}

void PanelGroup::touchEvent(QTouchEvent *event)
{
    event->setAccepted(holdsTouches());
}

void PanelGroup::endFade()
{
    if (m_fadeIn && Platform::exists())
        Platform::current().tweens().cancel(m_fadeIn);
    m_fadeIn = 0;
    placeBlocker();
}

void PanelGroup::hideAtOnce()
{
    endFade();
    Platform::current().tweens().cancelOpacity(this);
    setOpacity(0.0);
    m_interactive = false;
    m_catchesTouches = false;
    updateInput();
    emit interactiveChanged();
    emit catchesTouchesChanged();
}

void PanelGroup::showAtOnce()
{
    endFade();
    Platform::current().tweens().cancelOpacity(this);
    setOpacity(1.0);
    m_interactive = true;
    m_catchesTouches = true;
    updateInput();
    emit interactiveChanged();
    emit catchesTouchesChanged();
}

void PanelGroup::startFadeIn(double seconds, bool interactiveAtOnce)
{
    QPointer<PanelGroup> self(this);
    m_fadeIn = Platform::current().tweens().opacity(this, 1.0, seconds, [self, interactiveAtOnce] {
        if (!self)
            return;
        self->m_fadeIn = 0;
        self->m_interactive = true;
        self->m_catchesTouches = true;
        self->updateInput();
        if (!interactiveAtOnce)
            emit self->interactiveChanged();
        emit self->catchesTouchesChanged();
    });
    updateInput();
}

void PanelGroup::fadeIn(double seconds)
{
    startFadeIn(seconds, false);
}

void PanelGroup::fadeOut(double seconds)
{
    endFade();
    QPointer<PanelGroup> self(this);
    Platform::current().tweens().opacity(this, 0.0, seconds, [self] {
        if (!self)
            return;
        self->setInteractive(false);
        self->setCatchesTouches(false);
    });
    updateInput();
}

void PanelGroup::openInteractive(double seconds)
{
    setInteractive(true);
    startFadeIn(seconds, true);
}
