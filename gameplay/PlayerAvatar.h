#pragma once
// The avatar a player wears: the record the player rows set, or else the
// avatar table's entry at the player's index (absent when out of range).
#include "GameData.h"

inline AvatarPtr avatarOf(const PlayerPtr &player)
{
    if (!player)
        return nullptr;
    if (player->avatar)
        return player->avatar;
    const auto table = GameData::AvatarList();
    if (table && player->iavatar >= 0 && player->iavatar < table->size())
        return table->at(player->iavatar);
    return nullptr;
}
