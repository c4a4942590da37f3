/*
 * The stored day decides at first run whether the panel is removed or holds its siblings inert.
 * Only the OK button writes that day.
 */
#include "ManageWarning.h"
#include "DailyDate.h"
#include "InitPushService.h"
#include "Logging.h"
#include "Platform.h"
#include "ShellKeys.h"
#include "Ui.h"

// Destroying m_inert also gives the siblings their state back, should the panel go without a
// press.
ManageWarning::~ManageWarning() = default;

void ManageWarning::created()
{
    if (okButton)
        ui::onClick(okButton, [this] { clickok(); });
}

void ManageWarning::firstRun()
{
    auto &prefs = Platform::current().preferences();
    if (prefs.hasKey(ShellKeys::WarningShownDate) && prefs.getString(ShellKeys::WarningShownDate) == todayText()) {
        removeWarning();
        return;
    }
    prefs.setInt(ShellKeys::RateDare, 1);
    m_inert.hold(this);
    qCInfo(lcGame) << "daily warning shown";
}

void ManageWarning::clickok()
{
    // A press that arrives after the removal must not ask or store again.
    if (!isLive())
        return;
    if (auto *push = InitPushService::instance.data(); push && push->isLive())
        push->ShowNotifiactionPrompt();
    Platform::current().preferences().setString(ShellKeys::WarningShownDate, todayText());
    removeWarning();
}

void ManageWarning::removeWarning()
{
    m_inert.release();
    removeOwnObject();
}
