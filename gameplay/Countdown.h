#pragma once
// The countdown of a timed dare: ready with the dare's full time, running,
// paused and resumed, and over with a short pulse; once over it can run the
// same time again. It runs on the platform
// clock: one delayed call per shown second while it runs and nothing at all
// while it is ready, paused or over, so a paused countdown costs no CPU and
// tests step it on the virtual clock.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Countdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The challenge panel owns its countdown")
    Q_PROPERTY(State state READ state NOTIFY changed)
    // Shown only for a challenge with a time.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // Whole seconds left, rounded up: a countdown shows 0 only once it is over.
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    // "m:ss" while it counts, the time's-up sign once it is over.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // What a screen reader says for the time ("45 seconds left").
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY changed)
    // The label and spoken name of the start/pause/resume control, which
    // offers "Again" once the time is up: the control is there whenever the
    // countdown is shown.
    Q_PROPERTY(bool actionShown READ actionShown NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(QString actionName READ actionName NOTIFY changed)
    // The scale of the time while it pulses at the end; 1 at rest, at most
    // pulsePeak (the layout leaves room for it).
    Q_PROPERTY(double pulse READ pulse NOTIFY pulseChanged)
    Q_PROPERTY(double pulsePeak READ pulsePeak CONSTANT)
public:
    enum class State { Off, Ready, Running, Paused, Over };
    Q_ENUM(State)

    // Pulses of the end sign and their length in seconds.
    static constexpr int PulseCount = 3;
    static constexpr double PulseSeconds = 0.4;
    static constexpr double PulsePeak = 1.15;

    explicit Countdown(QObject *parent = nullptr);
    ~Countdown() override;

    // Ready with `seconds` to count down; 0 or less turns the countdown off.
    void reset(int seconds);
    // Start, pause, resume or start again, as the control offers it.
    Q_INVOKABLE void toggle();
    void start();
    void pause();
    // Stops whatever runs (ticks, pulse) and turns the countdown off.
    void stop();

    // "m:ss" for a number of whole seconds.
    static QString FormatTime(int seconds);

    State state() const { return m_state; }
    bool shown() const { return m_state != State::Off; }
    int remaining() const { return m_shownSeconds; }
    QString text() const;
    QString spokenText() const;
    bool actionShown() const { return m_state != State::Off; }
    QString actionLabel() const;
    QString actionName() const;
    double pulse() const { return m_pulse; }
    double pulsePeak() const { return PulsePeak; }

signals:
    void changed();
    void pulseChanged();
    // The time ran out (never after a stop or reset).
    void finished();

private:
    void setState(State state);
    void scheduleTick();
    void tick();
    void finish();
    void cancelTimers();
    double left() const;

    State m_state = State::Off;
    // The dare's whole time, the seconds left when the countdown last
    // started or paused, and the clock time it ends at while it runs.
    int m_full = 0;
    double m_left = 0.0;
    double m_endsAt = 0.0;
    int m_shownSeconds = 0;
    double m_pulse = 1.0;
    quint64 m_tick = 0;
    quint64 m_pulseTween = 0;
};
