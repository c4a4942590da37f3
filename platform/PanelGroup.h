#pragma once
// A group of controls with an opacity, an interactive flag and a
// touch-catching flag. "Hidden at once" clears everything immediately; the
// fades tween the opacity and set or clear both flags when the tween
// completes.
//
// A control inside a group takes taps only while its group, and every group
// around it, is interactive and catches touches. While the group catches
// touches its area also keeps them from what lies beneath it, unless
// `swallowsTouches` is false (a group that only carries controls over others,
// such as a bar over a list). While a group fades in, its area already keeps
// touches from what lies beneath, and its own controls wait for the end of the
// fade: a tap during a fade lands nowhere.
//
// A group that is hidden or fully transparent is not in the accessibility
// tree: its controls are not offered to a screen reader. A group that
// swallows touches over the whole window is a cover (see GroupAccessible.h)
// while it takes taps or fades in.
//
// A converted screen hands the group a PanelState (`panelState`), which its
// component owns and moves: the group then follows that state (opacity and
// both flags) and its own operations move the state. Without one, the group
// keeps its state itself (screens not yet converted).
#include "PanelState.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PanelGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(bool catchesTouches READ catchesTouches WRITE setCatchesTouches NOTIFY catchesTouchesChanged)
    Q_PROPERTY(bool swallowsTouches READ swallowsTouches WRITE setSwallowsTouches NOTIFY swallowsTouchesChanged)
    Q_PROPERTY(PanelState *panelState READ panelState WRITE setPanelState NOTIFY panelStateChanged)
public:
    // The name of the item that holds touches over a group while it fades in.
    static constexpr const char *FadeBlockerName = "panelFadeBlocker";

    explicit PanelGroup(QQuickItem *parent = nullptr);
    ~PanelGroup() override;

    bool interactive() const { return m_interactive; }
    void setInteractive(bool on);
    bool catchesTouches() const { return m_catchesTouches; }
    void setCatchesTouches(bool on);
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool on);
    PanelState *panelState() const { return m_state; }
    void setPanelState(PanelState *state);

    Q_INVOKABLE void hideAtOnce();
    Q_INVOKABLE void showAtOnce();
    Q_INVOKABLE void fadeIn(double seconds);
    Q_INVOKABLE void fadeOut(double seconds);
    // Interactive at once, then the opacity tweens to 1 and the group catches
    // touches when the tween completes (how the game's panels open).
    Q_INVOKABLE void openInteractive(double seconds);

    // The controls inside take taps (this group is interactive and catches touches).
    bool takesTaps() const { return m_interactive && m_catchesTouches; }
    bool fadingIn() const;
    // Hidden, or drawn fully transparent (also through a parent's opacity).
    bool hiddenFromView() const;

signals:
    void interactiveChanged();
    void catchesTouchesChanged();
    void swallowsTouchesChanged();
    void panelStateChanged();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void startFadeIn(double seconds, bool interactiveAtOnce);
    void endFade();
    void updateInput();
    void announceVisibility();
    bool holdsTouches() const;
    void placeBlocker();
    // Takes the opacity and the flags of the handed-in state.
    void followState();
    bool fadeInPending() const;

    bool m_interactive = true;
    bool m_catchesTouches = true;
    bool m_swallowsTouches = true;
    quint64 m_fadeIn = 0;          // the running fade-in tween, 0 when none
    QPointer<QQuickItem> m_blocker;  // holds touches over the group while it fades in
    bool m_announcedHidden = false;
    QPointer<PanelState> m_state;
};
