#pragma once
// The test harness: the real window and screens on the offscreen platform,
// with a temporary data folder, a virtual clock, a seeded random source, a
// fixed device and a fixed local time. Tests find controls by their
// accessible name and press them with the mouse, as a person would.
#include "Device.h"
#include "GameWindow.h"
#include "Platform.h"

#include <QDateTime>
#include <QImage>
#include <QQuickItem>
#include <QSize>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class GameHarness {
public:
    struct Options {
        // The language stored in a new data folder; empty stores none (a
        // first start, which takes the device's language).
        QString language = QStringLiteral("English");
        quint32 seed = 1;
        DeviceInfo device = DeviceInfo::phone();
        QDateTime time = QDateTime(QDate(2026, 12, 23), QTime(20, 0, 0));
        // Base address of a running reference-services process; empty means
        // every service is unreachable (a closed port).
        QString servicesBase;
        QSize windowSize = QSize(432, 936);
        // Reuse an existing data folder (a second start of the app).
        QString dataDir;
        // The daily warning and tip count as seen today (unless the data
        // folder says otherwise), so screen tests meet the screens themselves.
        bool dailyPromptsSeen = true;
    };

    GameHarness();
    explicit GameHarness(const Options &options);
    ~GameHarness();

    Platform &platform() { return *m_platform; }
    QString dataDir() const { return m_dataDir; }
    QQuickWindow *window() const { return m_window->window(); }
    QString screenName() const { return m_platform->screens().currentName(); }

    // Opens a screen by name, as the screen loader does, and runs one frame.
    bool open(const QString &screen);
    // Moves virtual time forward; real events (network answers) are handled
    // on the way.
    void step(double seconds);
    void stepFrames(int frames = 1);
    // Waits in real time until every piece of background work has been handed
    // back to its routine: such work takes no virtual time. Every step does this first.
    void awaitBackgroundWork();
    // Steps frames until `done` holds, or until `maxVirtualSeconds` of virtual
    // time or `maxRealMs` of real time have passed. Each frame also waits a
    // little real time for network answers.
    bool runUntil(const std::function<bool()> &done, double maxVirtualSeconds = 30.0, int maxRealMs = 15000);

    // Visible, enabled items of the window whose Accessible.name is `name`
    // (the first, or nullptr).
    QQuickItem *find(const QString &accessibleName) const;
    QList<QQuickItem *> findAll(const QString &accessibleName) const;
    QStringList accessibleNames() const;  // for failure messages
    // Clicks the centre of the control; false when it is not there or hidden.
    bool press(const QString &accessibleName);
    bool pressItem(QQuickItem *item);
    // Gives the field the focus, types `text` and, with `finish`, ends editing (Enter).
    bool type(const QString &accessibleName, const QString &text, bool finish = true);

    // The first live screen component of type T in the current screen.
    template<class T>
    T *component() const
    {
        auto *screen = m_platform->screens().currentScreen();
        return screen ? screen->findChild<T *>() : nullptr;
    }

    // Resizes the live window, as a rotation or a dragged edge does, and lets
    // its layout settle; the screen stays as it is (nothing opens again).
    bool resize(const QSize &size);

    // Renders the window and saves it as <build>/screenshots/<fileName>.
    QImage screenshot(const QString &fileName);

    // True when the item and its ancestors are visible with opacity above 0.
    static bool shown(const QQuickItem *item);

private:
    void init(const Options &options);
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_dataDir;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<GameWindow> m_window;
};

// A Qt Test main for screen tests: offscreen platform, software rendering,
// the game's QML modules imported.
#define VELMO_TEST_MAIN(TestObject)                                   \
    int main(int argc, char **argv)                                   \
    {                                                                 \
        velmoPrepareTestEnvironment();                                \
        QGuiApplication app(argc, argv);                              \
        TestObject tc;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return QTest::qExec(&tc, argc, argv);                         \
    }

void velmoPrepareTestEnvironment();
// From now on every QML warning (a binding loop, a failed image, a type
// error: a message that names a .qml line or comes from the QML engine) fails
// the test function it happens in, through QTest::failOnWarning; a message
// the test expects (QTest::ignoreMessage) still passes. The harness calls it
// when it is built, before any QML is loaded.
void failOnQmlWarnings();
// The QML warnings among the lines of a program's log (a real velmo run).
QStringList qmlWarnings(const QByteArray &log);
// Writes a settings file whose base addresses all point at `base`.
QString writeTestSettings(const QString &folder, const QString &base);
