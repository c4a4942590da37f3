#pragma once
// The device's local date as the daily prompts store it, "yyyy-MM-dd": two
// dates are the same day exactly when these texts are equal, so a clock moved
// backwards counts as a new day too.
#include "Platform.h"

#include <QString>

inline QString todayText()
{
    return Platform::current().localTime().now().date().toString(QStringLiteral("yyyy-MM-dd"));
}
