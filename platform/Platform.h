#pragma once
// The live set of platform facilities, the only door through which game code
// reaches Qt, the device and the network. The app builds it from the command
// line and the settings; tests build it with a temporary data folder, a
// virtual clock, a seeded random source, a fixed device and a fixed time.
#include "AppControl.h"
#include "BackgroundWork.h"
#include "Browsers.h"
#include "Clock.h"
#include "DataFolder.h"
#include "Device.h"
#include "LocalTime.h"
#include "Localisation.h"
#include "Pictures.h"
#include "Preferences.h"
#include "PushClient.h"
#include "Random.h"
#include "ScreenLoader.h"
#include "Settings.h"
#include "Sound.h"
#include "Tweens.h"
#include "WebClient.h"
#include "WindowMetrics.h"

#include <QDateTime>
#include <memory>
#include <optional>

struct PlatformOptions {
    QString dataDir;                       // required
    QString settingsFile;                  // INI; empty: no settings
    bool virtualClock = false;
    std::optional<quint32> seed;
    std::optional<DeviceInfo> device;      // default: from the settings
    std::optional<QDateTime> fixedTime;
    QString fallbackLanguage = QStringLiteral("English");
    bool launchBrowsers = false;           // open the system browser for real
    bool reallyQuit = false;               // quit the process on AppControl::quit
    // Tests record the sounds asked for instead of playing them.
    Sound::Output soundOutput = Sound::Output::Device;
};

class Platform {
public:
    explicit Platform(const PlatformOptions &options);
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // The live platform; there is exactly one while the game runs.
    static Platform &current();
    static bool exists();

    Clock &clock() { return *m_clock; }
    Tweens &tweens() { return *m_tweens; }
    Random &random() { return m_random; }
    LocalTime &localTime() { return m_localTime; }
    Settings &settings() { return m_settings; }
    DeviceInfo &device() { return m_device; }
    DataFolder &dataFolder() { return *m_dataFolder; }
    Preferences &preferences() { return *m_preferences; }
    WebClient &web() { return *m_web; }
    Localisation &localisation() { return *m_localisation; }
    PushClient &push() { return *m_push; }
    Browsers &browsers() { return *m_browsers; }
    PictureStore &pictures() { return m_pictures; }
    ScreenLoader &screens() { return *m_screens; }
    AppControl &app() { return *m_app; }
    Sound &sound() { return *m_sound; }
    WindowMetrics &metrics() { return *m_metrics; }
    BackgroundWork &background() { return *m_background; }

private:
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Tweens> m_tweens;
    Random m_random;
    LocalTime m_localTime;
    Settings m_settings;
    DeviceInfo m_device;
    std::unique_ptr<DataFolder> m_dataFolder;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<WebClient> m_web;
    std::unique_ptr<Localisation> m_localisation;
    std::unique_ptr<PushClient> m_push;
    std::unique_ptr<Browsers> m_browsers;
    PictureStore m_pictures;
    std::unique_ptr<ScreenLoader> m_screens;
    std::unique_ptr<AppControl> m_app;
    std::unique_ptr<Sound> m_sound;
    std::unique_ptr<WindowMetrics> m_metrics;
    std::unique_ptr<BackgroundWork> m_background;
};
