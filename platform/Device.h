#pragma once
// Facts about the device: screen size in pixels, dots per inch, model name and
// operating system. The settings can pretend to be a phone or a tablet
// ("device/preset" = phone | tablet), or give each value.
#include <QString>

struct DeviceInfo {
    int widthPx = 1080;
    int heightPx = 2400;
    double dpi = 400.0;
    QString model = QStringLiteral("Velmo Phone");
    QString os = QStringLiteral("Android OS 13 / API-33");

    static DeviceInfo phone() { return {}; }
    static DeviceInfo tablet()
    {
        return {1600, 2560, 300.0, QStringLiteral("Velmo Tab"), QStringLiteral("Android OS 13 / API-33")};
    }
};

class Settings;
DeviceInfo deviceFromSettings(const Settings &settings);
