#pragma once
// Events for the project's benchmark (bench/run), written only when the
// environment names a file in VELMO_BENCH_LOG; otherwise nothing is built.
// One line per event: "<event> <µs since the epoch> <peak RSS kB> <label>":
//   frame S      the first frame shown after screen S opened
//   settled S    one second after that frame
//   pressed S:N  the control whose accessible name is N pressed on screen S
//   after S:N    two seconds after that press
//   missing S:N  no such control was shown
//   idle S       the CPU time of the whole process (every thread) in µs, in
//                place of the time, over VELMO_BENCH_IDLE seconds of rest on S
//                (or S:N after a press), from one second after "settled" or "after"
//   gap S        the longest time between two frames while S was current, in
//                µs in place of the time; written when S is left
// VELMO_BENCH_PRESS lists the presses, "Screen:Name;Screen:Name", each made
// once its screen has settled, as a person would tap through the screens.
// VELMO_BENCH_FRAMES=S asks for a frame every 16 ms from the first frame of S
// until it is left, so that "gap S" shows how long the UI thread could not draw.
// VELMO_BENCH_IDLE=seconds rests on every screen that long before the next press.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

class QQuickItem;
class QTimer;
class QQuickWindow;
class ScreenLoader;

class BenchProbe : public QObject {
    Q_OBJECT
public:
    // The probe the environment asks for, or nullptr.
    static std::unique_ptr<BenchProbe> fromEnvironment(QQuickWindow *window, ScreenLoader &screens);
    ~BenchProbe() override;

private:
    struct Press { QString screen; QString name; };
    BenchProbe(QQuickWindow *window, ScreenLoader &screens, std::FILE *log, QList<Press> presses, QString framesOn,
               int idleSeconds);

    void write(const char *event, qint64 stampUs, const QString &label);
    void frameShown();
    void settled();
    void pressNext();
    void restThen(const QString &screen, const QString &label, std::function<void()> next);
    QQuickItem *findControl(const QString &accessibleName) const;
    void startFrames();
    void stopFrames();

    QPointer<QQuickWindow> m_window;
    ScreenLoader &m_screens;
    std::FILE *m_log;
    QList<Press> m_presses;
    QString m_screen;                    // the screen whose first frame is awaited or was shown
    std::atomic<bool> m_awaitingFrame{false};
    std::atomic<qint64> m_frameStampUs{0};
    int m_idleSeconds = 0;               // the rest measured on every screen (VELMO_BENCH_IDLE)
    QString m_framesOn;                  // the screen drawn continuously (VELMO_BENCH_FRAMES)
    QTimer *m_frameTimer = nullptr;
    std::atomic<bool> m_timingFrames{false};
    std::atomic<qint64> m_lastSwapUs{0};
    std::atomic<qint64> m_longestGapUs{0};
};
