#pragma once
// One player of the group. `avatar` is the entry `iavatar` of the avatar table,
// set again by the player screens; what a file holds for it is not relied on.
#include "Avatar.h"
#include "JsonMapper.h"
#include "Picture.h"

#include <QString>
#include <memory>

namespace ZibClass {
struct Player {
    QString strname;
    Picture sprAvatar;
    int iavatar = 0;
    int iPoint = 0;
    QString gender;  // "M", "W"; absent or empty while not chosen
    AvatarPtr avatar;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("strname", &Player::strname), field("sprAvatar", &Player::sprAvatar),
                          field("iavatar", &Player::iavatar),   field("iPoint", &Player::iPoint),
                          field("gender", &Player::gender),     field("avatar", &Player::avatar)};
    }
};
using PlayerPtr = std::shared_ptr<Player>;
} // namespace ZibClass
using ZibClass::PlayerPtr;
