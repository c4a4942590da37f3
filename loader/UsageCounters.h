#pragma once
// Usage counters: ints in the preferences store, each reported to the push
// client as a trigger and a tag of the same key with its decimal value.
#include <QString>

namespace Special {
void IncreaseAmountForPushTrigger(const QString &str);
void ResetAmountForPushTrigger(const QString &str);
}  // namespace Special
