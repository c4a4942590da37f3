#include "ManageWarning.h"
#include "DailyDate.h"
#include "InitPushService.h"
#include "Logging.h"
#include "Platform.h"
#include "ShellKeys.h"

void ManageWarning::firstRun()
{
    if (m_preferences.dateLastWaring() == todayText()) {
        removeOwnObject();
        return;
    }
    Platform::current().preferences().setInt(ShellKeys::RateDare, 1);
    qCInfo(lcGame) << "daily warning shown";
}

void ManageWarning::clickok()
{
    if (!isLive())
        return;
    if (auto *push = InitPushService::instance.data(); push && push->isLive())
        push->ShowNotifiactionPrompt();
    m_preferences.setDateLastWaring(todayText());
    removeOwnObject();
}
