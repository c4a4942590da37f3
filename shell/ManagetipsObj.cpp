#include "ManagetipsObj.h"
#include "DailyDate.h"
#include "Logging.h"
#include "Platform.h"
#include "Ui.h"

ManagetipsObj::~ManagetipsObj() = default;

void ManagetipsObj::created()
{
    if (okButton)
        ui::onClick(okButton, [this] { clickok(); });
}

void ManagetipsObj::firstRun()
{
    OnEnabled();
}

void ManagetipsObj::OnEnabled()
{
    auto &prefs = Platform::current().preferences();
    const QString today = todayText();
    if (prefs.hasKey(DateKey) && prefs.getString(DateKey) == today) {
        m_inert.release();
        setVisible(false);
    } else if (isVisible()) {
        m_inert.hold(this);
        qCInfo(lcGame) << "daily tip shown";
    }
    prefs.setString(DateKey, today);
}

void ManagetipsObj::clickok()
{
    if (!isLive())
        return;
    Platform::current().preferences().setString(DateKey, todayText());
    m_inert.release();
    removeOwnObject();
}
