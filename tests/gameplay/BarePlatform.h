#pragma once
// A live platform without any window: a temporary data folder in a language,
// the virtual clock, a seeded random source, the recording sound output. For
// the game's rules that need the store, the terms and the counters but no
// screen.
#include "GameHarness.h"
#include "Platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

struct BarePlatform {
    explicit BarePlatform(const QString &language = QStringLiteral("English"), quint32 seed = 3,
                          const QString &servicesBase = {})
    {
        QFile lang(dir.filePath(QStringLiteral("language.json")));
        if (lang.open(QIODevice::WriteOnly))
            lang.write(QStringLiteral("{\"language\":\"%1\"}").arg(language).toUtf8());
        lang.close();
        PlatformOptions o;
        o.dataDir = dir.path();
        o.settingsFile = writeTestSettings(dir.path(), servicesBase);
        o.virtualClock = true;
        o.seed = seed;
        o.device = DeviceInfo::phone();
        o.fixedTime = QDateTime(QDate(2026, 12, 23), QTime(20, 0, 0));
        o.soundOutput = Sound::Output::Recording;
        platform = std::make_unique<Platform>(o);
    }
    Preferences &prefs() { return platform->preferences(); }

    QTemporaryDir dir;
    std::unique_ptr<Platform> platform;
};
