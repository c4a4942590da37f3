#include "PanelGroup.h"
#include "GroupAccessible.h"
#include "Platform.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <mutex>

namespace {

// A panel group in the accessibility tree: a grouping of its controls, none
// while the group is hidden or transparent.
class PanelGroupAccessible : public GroupAccessible {
public:
    explicit PanelGroupAccessible(PanelGroup *group) : GroupAccessible(group) {}

    PanelGroup *group() const { return static_cast<PanelGroup *>(object()); }

protected:
    bool hidden() const override { return group()->hiddenFromView(); }
    bool disabled() const override { return !group()->takesTaps(); }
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
        // accessibility::covers passes over items of this name and counts the fading group itself
        // as the cover.
        setObjectName(PanelGroup::FadeBlockerName);
    }

protected:
    // A fade that ended without its completion (another tween took the group
    // over) leaves nothing blocked.
    bool stillBlocking()
    {
        if (m_group && m_group->fadingIn())
            return true;
        // Hiding here, at the first event after the fade has stopped, also refuses that event, so
        // Qt Quick can offer it to the items beneath.
        setVisible(false);
        return false;
    }
    void mousePressEvent(QMouseEvent *event) override { event->setAccepted(stillBlocking()); }
    void touchEvent(QTouchEvent *event) override { event->setAccepted(stillBlocking()); }
    void wheelEvent(QWheelEvent *event) override { event->setAccepted(stillBlocking()); }

private:
    QPointer<PanelGroup> m_group;
};

// Qt asks with the class name of the object and then of its base classes, so types derived from
// PanelGroup arrive here too. A null result leaves the object to other factories.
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
    // The setters return early on an unchanged value, so the starting flags have to be applied
    // once here.
    updateInput();
    connect(this, &QQuickItem::opacityChanged, this, &PanelGroup::announceVisibility);
    connect(this, &QQuickItem::visibleChanged, this, &PanelGroup::announceVisibility);
}

PanelGroup::~PanelGroup()
{
    // The blocker is a child of the parent item, not of this group, so it would outlive the group
    // if it were not deleted here.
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
    // Records the starting state without an event; later changes are compared with it.
    m_announcedHidden = hiddenFromView();
}

bool PanelGroup::hiddenFromView() const
{
    // Opacity is not inherited by the property, so each ancestor is tested. The values are not
    // multiplied: a group at 1.0 inside a parent at 0 is hidden, while 0.02 inside 0.02 counts as
    // shown.
    for (const QQuickItem *i = this; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return true;
    return false;
}

void PanelGroup::announceVisibility()
{
    const bool hidden = hiddenFromView();
    // A fade changes the opacity many times; only the step that crosses the threshold gets past
    // this test.
    if (hidden == m_announcedHidden || !isComponentComplete())
        return;
    // Stored even while accessibility is off, so that the comparison is right once it is switched
    // on.
    m_announcedHidden = hidden;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    // The list of children empties or fills again with the change, so it is announced as well.
    QAccessibleEvent children(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&children);
}

bool PanelGroup::fadingIn() const
{
    if (m_state)
        return m_state->fadingIn();
    return m_fadeIn != 0 && Platform::exists() && Platform::current().tweens().running(m_fadeIn);
}

bool PanelGroup::fadeInPending() const
{
    return m_state ? m_state->fadingIn() : m_fadeIn != 0;
}

void PanelGroup::setPanelState(PanelState *state)
{
    if (state == m_state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    endFade();
    m_state = state;
    if (m_state) {
        connect(m_state, &PanelState::opacityChanged, this, &PanelGroup::followState);
        connect(m_state, &PanelState::flagsChanged, this, &PanelGroup::followState);
        connect(m_state, &PanelState::fadingInChanged, this, &PanelGroup::followState);
        followState();
    }
    emit panelStateChanged();
}

void PanelGroup::followState()
{
    if (!m_state)
        return;
    setOpacity(m_state->opacity());
    const bool interactiveChange = m_interactive != m_state->interactive();
    const bool catchesChange = m_catchesTouches != m_state->catchesTouches();
    m_interactive = m_state->interactive();
    m_catchesTouches = m_state->catchesTouches();
    updateInput();
    if (interactiveChange)
        emit interactiveChanged();
    if (catchesChange)
        emit catchesTouchesChanged();
}

bool PanelGroup::holdsTouches() const
{
    return m_swallowsTouches && takesTaps();
}

void PanelGroup::updateInput()
{
    // Disabled, the whole subtree takes no input and shows it.
    setEnabled(takesTaps());
    // Without this hold the group accepts no buttons itself, and presses between its controls can
    // reach what lies beneath.
    const bool hold = holdsTouches();
    setAcceptedMouseButtons(hold ? Qt::AllButtons : Qt::NoButton);
    setAcceptTouchEvents(hold);
    placeBlocker();
}

void PanelGroup::placeBlocker()
{
    const bool block = m_swallowsTouches && fadeInPending() && !takesTaps() && parentItem();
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
    if (m_state) {
        m_state->setFlags(on, m_state->catchesTouches());
        return;
    }
    if (m_interactive == on)
        return;
    m_interactive = on;
    updateInput();
    emit interactiveChanged();
}

void PanelGroup::setCatchesTouches(bool on)
{
    if (m_state) {
        m_state->setFlags(m_state->interactive(), on);
        return;
    }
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
    // placeBlocker reads this id, so it must be 0 by then for the blocker to go.
    m_fadeIn = 0;
    placeBlocker();
}

void PanelGroup::hideAtOnce()
{
    if (m_state)
        return m_state->hideAtOnce();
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
    if (m_state)
        return m_state->showAtOnce();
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
        // The group can be destroyed while the tween still runs; the guarded pointer is then null.
        if (!self)
            return;
        self->m_fadeIn = 0;
        self->m_interactive = true;
        self->m_catchesTouches = true;
        self->updateInput();
        // openInteractive has already switched this flag on through its setter, which sent the
        // signal.
        if (!interactiveAtOnce)
            emit self->interactiveChanged();
        emit self->catchesTouchesChanged();
    });
    // Runs after the id is stored, because placeBlocker sets up the blocker only while m_fadeIn is
    // not 0.
    updateInput();
}

void PanelGroup::fadeIn(double seconds)
{
    if (m_state)
        return m_state->fadeIn(seconds);
    startFadeIn(seconds, false);
}

void PanelGroup::fadeOut(double seconds)
{
    if (m_state)
        return m_state->fadeOut(seconds);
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
    if (m_state)
        return m_state->openInteractive(seconds);
    setInteractive(true);
    startFadeIn(seconds, true);
}
