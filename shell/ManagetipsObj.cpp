#include "ManagetipsObj.h"
#include "DailyDate.h"
#include "Logging.h"

void ManagetipsObj::firstRun()
{
    OnEnabled();
}

void ManagetipsObj::OnEnabled()
{
    const QString today = todayText();
    if (m_preferences.dateLastTips() == today) {
        if (m_shown) {
            m_shown = false;
            emit shownChanged();
        }
    } else if (m_shown) {
        qCInfo(lcGame) << "daily tip shown";
    }
    m_preferences.setDateLastTips(today);
}

void ManagetipsObj::clickok()
{
    if (!isLive())
        return;
    m_preferences.setDateLastTips(todayText());
    removeOwnObject();
}
