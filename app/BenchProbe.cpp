#include "BenchProbe.h"
#include "ScreenLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <ctime>

namespace {
qint64 nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The process's peak resident set so far, in kB (0 where /proc has none).
qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   51200 kB" loses its six-character tag and the padding, then is
    // split at the space, which gives 51200.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The CPU time of the whole process so far (every thread: the UI, the render
// thread and the workers), in µs.
qint64 processCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// isVisible() already reflects hidden ancestors, but opacity() is the item's own value, so the
// whole parent chain is checked. Null counts as not shown.
bool shown(const QQuickItem *item)
{
    for (auto *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    return item != nullptr;
}

void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &fn)
{
    fn(item);
    for (auto *child : item->childItems())
        walk(child, fn);
}
}  // namespace

std::unique_ptr<BenchProbe> BenchProbe::fromEnvironment(QQuickWindow *window, ScreenLoader &screens)
{
    const QByteArray file = qgetenv("VELMO_BENCH_LOG");
    if (file.isEmpty() || !window)
        return nullptr;
    std::FILE *log = std::fopen(file.constData(), "a");
    if (!log)
        return nullptr;
    QList<Press> presses;
    for (const QString &step : QString::fromUtf8(qgetenv("VELMO_BENCH_PRESS")).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = step.indexOf(u':');
        if (colon > 0)
            presses.push_back({step.left(colon), step.mid(colon + 1)});
    }
    return std::unique_ptr<BenchProbe>(new BenchProbe(window, screens, log, std::move(presses),
                                                      QString::fromUtf8(qgetenv("VELMO_BENCH_FRAMES")),
                                                      qEnvironmentVariableIntValue("VELMO_BENCH_IDLE")));
}

BenchProbe::BenchProbe(QQuickWindow *window, ScreenLoader &screens, std::FILE *log, QList<Press> presses, QString framesOn,
                       int idleSeconds)
    : m_window(window), m_screens(screens), m_log(log), m_presses(std::move(presses)), m_idleSeconds(idleSeconds),
      m_framesOn(std::move(framesOn))
{
    connect(&screens, &ScreenLoader::screenOpened, this, [this](const QString &name) {
        if (m_timingFrames && name != m_framesOn)
            stopFrames();
        m_screen = name;
        m_awaitingFrame = true;
    });
    // Swaps come from the render thread: the time is taken there, the line
    // written on this thread.
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        const qint64 now = nowUs();
        if (m_timingFrames) {
            const qint64 last = m_lastSwapUs.exchange(now);
            if (last > 0 && now - last > m_longestGapUs)
                m_longestGapUs = now - last;
        }
        if (!m_awaitingFrame.exchange(false))
            return;
        m_frameStampUs = now;
        QMetaObject::invokeMethod(this, &BenchProbe::frameShown, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

void BenchProbe::startFrames()
{
    // Asked for on this (the UI) thread: while it is held up, no frame comes.
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(16);
    connect(m_frameTimer, &QTimer::timeout, this, [this] {
        if (m_window)
            m_window->update();
    });
    // The first gap counts from the screen's first frame. Both values are set before the flag goes
    // up, because the swap handler uses them as soon as it sees it.
    m_lastSwapUs = m_frameStampUs.load();
    m_longestGapUs = 0;
    m_timingFrames = true;
    m_frameTimer->start();
}

void BenchProbe::stopFrames()
{
    // Lowered first, so that swaps from here on no longer enter the gap.
    m_timingFrames = false;
    delete m_frameTimer;
    m_frameTimer = nullptr;
    write("gap", m_longestGapUs, m_framesOn);
}

BenchProbe::~BenchProbe()
{
    std::fclose(m_log);
}

void BenchProbe::write(const char *event, qint64 stampUs, const QString &label)
{
    std::fprintf(m_log, "%s %lld %lld %s\n", event, static_cast<long long>(stampUs),
                 static_cast<long long>(peakRssKb()), label.toUtf8().constData());
    // Flushed line by line, so the log can be read while the program runs and keeps its lines if
    // the process is killed.
    std::fflush(m_log);
}

void BenchProbe::frameShown()
{
    const QString screen = m_screen;
    write("frame", m_frameStampUs, screen);
    if (!m_framesOn.isEmpty() && screen == m_framesOn && !m_timingFrames)
        startFrames();
    // The name is captured because m_screen may have changed when the timer fires. A screen that
    // is no longer current after the second gets no settled line.
    QTimer::singleShot(1000, this, [this, screen] {
        if (m_screens.currentName() == screen)
            settled();
    });
}

void BenchProbe::settled()
{
    write("settled", nowUs(), m_screen);
    restThen(m_screen, m_screen, [this] { pressNext(); });
}

void BenchProbe::restThen(const QString &screen, const QString &label, std::function<void()> next)
{
    if (m_idleSeconds <= 0) {
        next();
        return;
    }
    // One second more first, so that a panel still fading in or a bar still
    // running on does not count as rest; a screen left meanwhile (the loader
    // opens the next by itself) was no rest at all.
    QTimer::singleShot(1000, this, [this, screen, label, next = std::move(next)] {
        const qint64 before = processCpuUs();
        QTimer::singleShot(m_idleSeconds * 1000, this, [this, screen, label, before, next] {
            if (m_screens.currentName() != screen)
                return;
            write("idle", processCpuUs() - before, label);
            next();
        });
    });
}

void BenchProbe::pressNext()
{
    if (m_presses.isEmpty() || m_presses.first().screen != m_screens.currentName() || !m_window)
        return;
    const Press press = m_presses.takeFirst();
    const QString label = press.screen + u':' + press.name;
    QQuickItem *control = findControl(press.name);
    if (!control) {
        write("missing", nowUs(), label);
        return;
    }
    // Pressed as a screen reader presses it, through its accessible press action.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        write("missing", nowUs(), label);
        return;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    write("pressed", nowUs(), label);
    QTimer::singleShot(2000, this, [this, label, screen = press.screen] {
        write("after", nowUs(), label);
        // A press that opened another screen goes on once that one has settled.
        if (m_screens.currentName() == screen)
            restThen(screen, label, [this] { pressNext(); });
    });
}

QQuickItem *BenchProbe::findControl(const QString &accessibleName) const
{
    QQuickItem *found = nullptr;
    // Parents are visited before their children and the first match wins; after it the walk goes
    // on without testing further items. Accessible.name is an attached property, which is resolved
    // through the item's QML context, so items without one are passed over.
    walk(m_window->contentItem(), [&](QQuickItem *item) {
        if (found || !shown(item) || !item->isEnabled())
            return;
        auto *context = qmlContext(item);
        if (!context)
            return;
        const QQmlProperty name(item, QStringLiteral("Accessible.name"), context);
        if (name.isValid() && name.read().toString() == accessibleName)
            found = item;
    });
    return found;
}
