#pragma once
// Facts about the device: screen size in pixels, dots per inch, model name,
// operating system and the system's language. The settings can pretend to be
// a phone or a tablet ("device/preset" = phone | tablet), or give each value;
// the system's language is the system's own unless "device/locale" names one.
#include <QString>

struct DeviceInfo {
    int widthPx = 1080;
    int heightPx = 2400;
    double dpi = 400.0;
    QString model = QStringLiteral("Velmo Phone");
    QString os = QStringLiteral("Android OS 13 / API-33");
    // The system's locale as language and country ("de_DE", "fr_CA").
    QString locale = QStringLiteral("en_US");

    static DeviceInfo phone() { return {}; }
    static DeviceInfo tablet()
    {
        DeviceInfo d;
        d.widthPx = 1600;
        d.heightPx = 2560;
        d.dpi = 300.0;
        d.model = QStringLiteral("Velmo Tab");
        return d;
    }
};

class Settings;
DeviceInfo deviceFromSettings(const Settings &settings);
