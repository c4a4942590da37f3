#pragma once
// One entry of a category block's row plan: the row's kind and how many tiles
// it holds (1 or 2).
#include "LevelObjType.h"

#include <cstdint>

struct LevelStorege {
    ZibClass::LevelObjType _levelObjType = ZibClass::LevelObjType::Top;
    std::int32_t storedCount = 1;

    bool operator==(const LevelStorege &) const = default;
};
