#pragma once
// A group of controls with an opacity, an interactive flag and a
// touch-catching flag. "Hidden at once" clears everything immediately; the
// fades tween the opacity and set or clear both flags when the tween
// completes. While `interactive` is false nothing inside reacts; while
// `catchesTouches` is true the group swallows touches that would otherwise
// fall through to what lies beneath it.
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PanelGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(bool catchesTouches READ catchesTouches WRITE setCatchesTouches NOTIFY catchesTouchesChanged)
public:
    explicit PanelGroup(QQuickItem *parent = nullptr);

    bool interactive() const { return m_interactive; }
    void setInteractive(bool on);
    bool catchesTouches() const { return m_catchesTouches; }
    void setCatchesTouches(bool on);

    Q_INVOKABLE void hideAtOnce();
    Q_INVOKABLE void showAtOnce();
    Q_INVOKABLE void fadeIn(double seconds);
    Q_INVOKABLE void fadeOut(double seconds);
    // Interactive at once, then the opacity tweens to 1 and the group catches
    // touches when the tween completes (how the game's panels open).
    Q_INVOKABLE void openInteractive(double seconds);

signals:
    void interactiveChanged();
    void catchesTouchesChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    bool m_interactive = true;
    bool m_catchesTouches = true;
};
