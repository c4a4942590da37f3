/*
 * Keeps named counters in the preferences store and passes each new value to the push client,
 * first as a trigger and then as a tag.
 */
#include "UsageCounters.h"
#include "Platform.h"

namespace Special {

void IncreaseAmountForPushTrigger(const QString &str)
{
    auto &p = Platform::current();
    auto &prefs = p.preferences();
    // A missing key counts as zero: the first call stores 1, and a stored 4 becomes 5.
    const int value = prefs.hasKey(str) ? prefs.getInt(str) + 1 : 1;
    prefs.setInt(str, value);
    // The values sent are read back from the store, as stored.
    p.push().addTrigger(str, QString::number(prefs.getInt(str)));
    p.push().sendTag(str, QString::number(prefs.getInt(str)));
}

void ResetAmountForPushTrigger(const QString &str)
{
    auto &p = Platform::current();
    // With the key gone, the next increase starts again at 1.
    if (p.preferences().hasKey(str))
        p.preferences().deleteKey(str);
    p.push().addTrigger(str, QStringLiteral("0"));
    p.push().sendTag(str, QStringLiteral("0"));
}

}  // namespace Special
