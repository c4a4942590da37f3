/*
 * The first run hides the panel or holds its siblings inert, depending on the stored day. The OK
 * button frees the siblings and removes the object.
 */
#include "ManagetipsObj.h"
#include "DailyDate.h"
#include "Logging.h"
#include "Platform.h"
#include "ShellKeys.h"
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
    if (prefs.hasKey(ShellKeys::TipShownDate) && prefs.getString(ShellKeys::TipShownDate) == today) {
        // A second call on the same day lands here even while the tip is up, because the first
        // call stored the date.
        m_inert.release();
        setVisible(false);
    } else if (isVisible()) {
        m_inert.hold(this);
        qCInfo(lcGame) << "daily tip shown";
    }
    prefs.setString(ShellKeys::TipShownDate, today);
}

void ManagetipsObj::clickok()
{
    if (!isLive())
        return;
    // A tip left up past midnight counts as shown for the new day too.
    Platform::current().preferences().setString(ShellKeys::TipShownDate, todayText());
    m_inert.release();
    removeOwnObject();
}
