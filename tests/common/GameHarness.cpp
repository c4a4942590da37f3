#include "GameHarness.h"
#include "ShellKeys.h"
#include "VelmoPlugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtQuickTest/quicktest.h>
#include <QTest>
#include <QThread>

#ifndef VELMO_SCREENSHOT_DIR
// A relative path, so without a build definition the images land under the working directory of
// the test.
#define VELMO_SCREENSHOT_DIR "screenshots"
#endif

// Must run before the application object exists, because Qt reads the platform plugin name while
// constructing it. Values already set in the environment are overwritten.
void velmoPrepareTestEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "velmo.*.debug=false;qt.qml.import=false");
}

namespace {
// What the QML engine writes: "<url>.qml:<line>:<column>: ...", or a message
// of its own classes without a place.
const QRegularExpression &qmlWarning()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\.qml:\d+|^<Unknown File>|^QQml[A-Za-z]+: |^QML [A-Za-z]+: )"));
    return pattern;
}

QtMessageHandler g_testHandler = nullptr;

// Sits in front of Qt Test's own handler. QTest::failOnWarning holds for the
// test function (and data row) that calls it, so it is armed again for each
// one in which a QML warning comes; Qt Test then fails the test on it.
void failOnQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static QByteArray armedFor;
    if (type == QtWarningMsg && qmlWarning().match(message).hasMatch()) {
        const char *function = QTest::currentTestFunction();
        const char *row = QTest::currentDataTag();
        const QByteArray now = QByteArray(function ? function : "") + '/' + (row ? row : "");
        if (now != armedFor) {
            armedFor = now;
            QTest::failOnWarning(qmlWarning());
        }
    }
    if (g_testHandler)
        g_testHandler(type, context, message);
}
}  // namespace

void failOnQmlWarnings()
{
    // Installed once, while Qt Test runs (its handler is in place by then).
    if (!g_testHandler)
        g_testHandler = qInstallMessageHandler(failOnQmlWarning);
}

QStringList qmlWarnings(const QByteArray &log)
{
    // A log line may start with its category ("qt.qml.binding: ...").
    static const QRegularExpression category(QStringLiteral(R"(^[a-z0-9_.]+: )"));
    QStringList out;
    for (const QByteArray &line : log.split('\n')) {
        QString text = QString::fromUtf8(line);
        text.remove(category);
        if (qmlWarning().match(text).hasMatch())
            out << text;
    }
    return out;
}

QString writeTestSettings(const QString &folder, const QString &base)
{
    const QString b = base.isEmpty() ? QStringLiteral("http://127.0.0.1:9") : base;
    const QString path = folder + QStringLiteral("/test-settings.ini");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&f);
        out << "[content]\nbaseUrl=" << b << "\n[storage]\nbaseUrl=" << b << "\n[questions]\nbaseUrl=" << b
            << "\n[geolocation]\nbaseUrl=" << b << "\napiKey=VELMOLOCALKEY01\n[support]\nbaseUrl=" << b
            << "\n[store]\nurl=" << b << "/store/velmo\n[push]\nappId=velmo-test-app\n";
    }
    return path;
}

GameHarness::GameHarness() { init(Options{}); }
GameHarness::GameHarness(const Options &options) { init(options); }

void GameHarness::init(const Options &o)
{
    failOnQmlWarnings();
    if (o.dataDir.isEmpty()) {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_dataDir = m_tmp->path();
    } else {
        m_dataDir = o.dataDir;
    }
    // The language is kept across starts like the app keeps it.
    {
        QFile lang(m_dataDir + QStringLiteral("/language.json"));
        if (!o.language.isEmpty() && !lang.exists() && lang.open(QIODevice::WriteOnly))
            lang.write(QStringLiteral("{\"language\":\"%1\"}").arg(o.language).toUtf8());
    }
    PlatformOptions po;
    po.dataDir = m_dataDir;
    po.settingsFile = writeTestSettings(m_dataDir, o.servicesBase);
    po.virtualClock = true;
    po.seed = o.seed;
    po.device = o.device;
    po.fixedTime = o.time;
    po.soundOutput = Sound::Output::Recording;
    m_platform = std::make_unique<Platform>(po);
    if (o.dailyPromptsSeen) {
        auto &prefs = m_platform->preferences();
        const QString today = o.time.date().toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString &key : {ShellKeys::WarningShownDate, ShellKeys::TipShownDate})
            if (!prefs.hasKey(key))
                prefs.setString(key, today);
    }
    m_window = std::make_unique<GameWindow>(*m_platform);
    m_window->create(o.windowSize.width(), o.windowSize.height());
    if (auto *w = m_window->window()) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w, 2000))
            qWarning("the test window was not exposed");
    }
}

// The window refers to the platform, so it goes first. Objects queued with deleteLater are then
// destroyed while the platform still exists. A temporary data folder is a member and outlives this
// body.
GameHarness::~GameHarness()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_platform.reset();
}

bool GameHarness::open(const QString &screen)
{
    const bool ok = m_platform->screens().openNow(screen);
    stepFrames(1);
    return ok;
}

void GameHarness::awaitBackgroundWork()
{
    QElapsedTimer real;
    real.start();
    // Events are processed between the checks so that finished jobs can deliver their results to
    // this thread. The limit is 30 s of real time, after which the caller simply carries on.
    while (m_platform->background().inFlight() > 0 && real.elapsed() < 30000) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}

void GameHarness::stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        awaitBackgroundWork();
        m_platform->clock().stepFrame();
    }
    // Delivers what the last frame posted, so callers see its effects; with zero frames this is
    // all that happens.
    QCoreApplication::processEvents();
}

void GameHarness::step(double seconds)
{
    // Rounds to the nearest frame: a span worth 2.6 frames runs 3, one worth 0.4 runs none.
    const int frames = int(seconds / Clock::FrameSeconds + 0.5);
    stepFrames(frames);
}

bool GameHarness::runUntil(const std::function<bool()> &done, double maxVirtualSeconds, int maxRealMs)
{
    QElapsedTimer real, sinceFrame;
    real.start();
    sinceFrame.start();
    const double end = m_platform->clock().now() + maxVirtualSeconds;
    while (!done()) {
        // done() is asked once more at the limit, so a condition met at the last moment still
        // counts.
        if (m_platform->clock().now() >= end || real.elapsed() > maxRealMs)
            return done();
        if (m_platform->web().inFlight() > 0) {
            // While a request is out, virtual time runs no faster than real
            // time, so time-outs mean what they say.
            QTest::qWait(1);
            // Goes back to the loop head, so the condition and both limits are checked again while
            // the frame waits for its 16 ms.
            if (sinceFrame.elapsed() < 16)
                continue;
        } else {
            QCoreApplication::processEvents();
        }
        awaitBackgroundWork();
        m_platform->clock().stepFrame();
        sinceFrame.restart();
    }
    return true;
}

bool GameHarness::shown(const QQuickItem *item)
{
    // Opacity is not inherited as a value in Qt Quick, so each ancestor is checked: a button at
    // 1.0 inside an overlay at 0.0 is not shown.
    for (auto *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    return item != nullptr;
}

namespace {
QString accessibleName(QQuickItem *item)
{
    // Only the items the layout made accessible have a name. Reading
    // "Accessible.name" through QQmlProperty would attach an Accessible
    // object to every item walked and put them all in the accessibility tree.
    for (const QObject *c : item->children())
        if (c->inherits("QQuickAccessibleAttached"))
            return c->property("name").toString();
    return {};
}

// Visits a parent before its children, depth first; this fixes the order of findAll() and which
// match find() returns.
void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &fn)
{
    fn(item);
    for (auto *c : item->childItems())
        walk(c, fn);
}
}  // namespace

QList<QQuickItem *> GameHarness::findAll(const QString &name) const
{
    QList<QQuickItem *> out;
    if (!window())
        return out;
    walk(window()->contentItem(), [&](QQuickItem *i) {
        // Disabled controls are left out here, while accessibleNames() lists them with a suffix.
        if (shown(i) && i->isEnabled() && accessibleName(i) == name)
            out.push_back(i);
    });
    return out;
}

QQuickItem *GameHarness::find(const QString &name) const
{
    const auto all = findAll(name);
    return all.isEmpty() ? nullptr : all.first();
}

QStringList GameHarness::accessibleNames() const
{
    QStringList out;
    if (!window())
        return out;
    walk(window()->contentItem(), [&](QQuickItem *i) {
        if (shown(i)) {
            const QString n = accessibleName(i);
            if (!n.isEmpty())
                out << n + (i->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        }
    });
    return out;
}

bool GameHarness::pressItem(QQuickItem *item)
{
    if (!item || !window())
        return false;
    // The layout must be settled before the centre is read: a positioner
    // that polishes between here and the click's delivery (a loaded machine
    // renders late) would move another control under the click.
    if (QQuickTest::qIsPolishScheduled(window()) && !QQuickTest::qWaitForPolish(window(), 10000))
        qWarning() << "the window did not finish its layout before a press";
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // The click goes to whatever lies on top at that point, so true means it was sent, not that
    // this item took it. An item scrolled out of view has to be brought into the window first.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    stepFrames(1);
    return true;
}

bool GameHarness::press(const QString &name)
{
    auto *item = find(name);
    if (!item) {
        qWarning().noquote() << "no control named" << name << "among" << accessibleNames().join(QStringLiteral(" | "));
        return false;
    }
    return pressItem(item);
}

bool GameHarness::type(const QString &name, const QString &text, bool finish)
{
    auto *item = find(name);
    if (!item)
        return false;
    item->forceActiveFocus();
    for (const QChar c : text) {
        // The key code is 0 and only the text carries the character, so no key mapping is needed.
        // The events go to the window, which passes them to the item focused above.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window(), &press);
        QCoreApplication::sendEvent(window(), &release);
    }
    if (finish)
        QTest::keyClick(window(), Qt::Key_Return);
    stepFrames(1);
    return true;
}

bool GameHarness::resize(const QSize &size)
{
    if (!window())
        return false;
    window()->resize(size);
    QElapsedTimer real;
    real.start();
    while (window()->size() != size && real.elapsed() < 2000)
        QCoreApplication::processEvents();
    stepFrames(1);
    if (QQuickTest::qIsPolishScheduled(window()))
        QQuickTest::qWaitForPolish(window(), 2000);
    return window()->size() == size;
}

QImage GameHarness::screenshot(const QString &fileName)
{
    if (!window())
        return {};
    // Brings pending changes into the picture, at the price of moving virtual time on by one
    // frame.
    stepFrames(1);
    QImage img = window()->grabWindow();
    QDir().mkpath(QStringLiteral(VELMO_SCREENSHOT_DIR));
    img.save(QStringLiteral(VELMO_SCREENSHOT_DIR "/") + fileName);
    return img;
}
