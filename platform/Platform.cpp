#include "Platform.h"
#include "Logging.h"

#include <QDir>

namespace {
Platform *g_current = nullptr;
}

Platform::Platform(const PlatformOptions &o)
{
    Q_ASSERT_X(!g_current, "Platform", "only one platform may be live");
    g_current = this;
    m_clock = std::make_unique<Clock>(o.virtualClock ? Clock::Mode::Virtual : Clock::Mode::Real);
    m_tweens = std::make_unique<Tweens>(*m_clock);
    if (o.seed)
        m_random.reseed(*o.seed);
    if (o.fixedTime)
        m_localTime.setFixed(*o.fixedTime);
    if (!o.settingsFile.isEmpty())
        m_settings = Settings(o.settingsFile);
    m_device = o.device ? *o.device : deviceFromSettings(m_settings);
    const QString dir = QDir(o.dataDir).absolutePath();
    m_dataFolder = std::make_unique<DataFolder>(dir);
    m_dataFolder->removeLeftoverTemporaryFiles();
    DataFolder::forgetUnreadableMarks();
    m_preferences = std::make_unique<Preferences>(dir + QStringLiteral("/preferences.json"));
    m_web = std::make_unique<WebClient>(*m_clock);
    m_localisation = std::make_unique<Localisation>(dir + QStringLiteral("/language.json"), o.fallbackLanguage,
                                                    m_device.locale);
    m_push = std::make_unique<PushClient>(dir + QStringLiteral("/push-client.json"));
    m_browsers = std::make_unique<Browsers>(o.launchBrowsers);
    m_screens = std::make_unique<ScreenLoader>();
    m_app = std::make_unique<AppControl>(o.reallyQuit);
    m_sound = std::make_unique<Sound>(o.soundOutput);
    m_metrics = std::make_unique<WindowMetrics>(nullptr);
    m_background = std::make_unique<BackgroundWork>();
    qCInfo(lcScreens) << "data folder" << dir << "language" << m_localisation->currentLanguage();
}

Platform::~Platform()
{
    // Work still running ends first; its routines are not resumed.
    m_background.reset();
    m_screens.reset();
    m_sound.reset();
    // The web client and the tweens were built on the clock, so both go before it.
    m_web.reset();
    m_tweens.reset();
    m_clock.reset();
    // The facilities not reset above are destroyed after this body, when exists() is already
    // false.
    g_current = nullptr;
}

Platform &Platform::current()
{
    Q_ASSERT_X(g_current, "Platform", "no live platform");
    return *g_current;
}

bool Platform::exists()
{
    return g_current != nullptr;
}
