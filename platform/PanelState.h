#pragma once
// What a panel group should be: its opacity, whether it is interactive and
// whether it catches touches. A screen component owns one per panel it shows
// and hides, and QML hands it to the panel's group (`PanelGroup { panelState:
// root.panel }`), which follows it. So the rules of when a panel shows live
// in C++, where tests read them without a window, and no component holds the
// group itself.
//
// The moves are the panel group's: "hidden at once" clears everything
// immediately; "fade in over d s" tweens the opacity to 1 on the platform
// clock and sets both flags when the tween completes; "fade out over d s"
// tweens it to 0 and clears both flags when it completes; "open interactive"
// is interactive at once, fades in and catches touches at the end; "fade out
// inert" clears both flags at once and then tweens the opacity to 0. A new
// move replaces a fade still running (its completion never comes).
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen component owns the states of its panels")
    // Writable so that the clock's opacity tweens can run it; game code moves
    // it with the operations below.
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(bool interactive READ interactive NOTIFY flagsChanged)
    Q_PROPERTY(bool catchesTouches READ catchesTouches NOTIFY flagsChanged)
    // A fade-in is under way: the group keeps touches from what lies beneath
    // while its own controls wait for the end of the fade.
    Q_PROPERTY(bool fadingIn READ fadingIn NOTIFY fadingInChanged)
public:
    enum class Start { Shown, Hidden };
    explicit PanelState(Start start, QObject *parent);
    ~PanelState() override;

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    bool interactive() const { return m_interactive; }
    bool catchesTouches() const { return m_catchesTouches; }
    bool fadingIn() const { return m_fadeIn != 0; }
    // The panel's controls take taps.
    bool takesTaps() const { return m_interactive && m_catchesTouches; }
    // Drawn at all (a fade may still be under way).
    bool shown() const { return m_opacity > 0.0; }

    Q_INVOKABLE void hideAtOnce();
    Q_INVOKABLE void showAtOnce();
    Q_INVOKABLE void fadeIn(double seconds);
    Q_INVOKABLE void fadeOut(double seconds);
    Q_INVOKABLE void openInteractive(double seconds);
    Q_INVOKABLE void fadeOutInert(double seconds);
    // Sets the flags without moving the opacity (a group that is shown but
    // waits, or one that carries controls without holding touches).
    void setFlags(bool interactive, bool catchesTouches);

signals:
    void opacityChanged();
    void flagsChanged();
    void fadingInChanged();

private:
    void stopFade();
    void startFadeIn(double seconds);

    double m_opacity = 1.0;
    bool m_interactive = true;
    bool m_catchesTouches = true;
    quint64 m_fadeIn = 0;  // the running fade-in tween, 0 when none
};
