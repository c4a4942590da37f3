#include "Device.h"
#include "Settings.h"

#include <QLocale>

DeviceInfo deviceFromSettings(const Settings &s)
{
    DeviceInfo d = s.value("device/preset") == QLatin1String("tablet") ? DeviceInfo::tablet() : DeviceInfo::phone();
    bool ok = false;
    if (int v = s.value("device/widthPx").toInt(&ok); ok)
        d.widthPx = v;
    if (int v = s.value("device/heightPx").toInt(&ok); ok)
        d.heightPx = v;
    if (double v = s.value("device/dpi").toDouble(&ok); ok)
        d.dpi = v;
    if (const auto m = s.value("device/model"); !m.isEmpty())
        d.model = m;
    if (const auto o = s.value("device/os"); !o.isEmpty())
        d.os = o;
    const auto locale = s.value("device/locale");
    d.locale = locale.isEmpty() ? QLocale::system().name() : locale;
    return d;
}
