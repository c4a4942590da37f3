#pragma once
// One avatar a player can wear; the loader sets the table up, no document holds it.
#include "Colour.h"
#include "JsonMapper.h"
#include "Picture.h"

#include <memory>

namespace ZibClass {
struct Avatar {
    int avatarIndex = 0;
    Picture avatarSprite;
    Picture fullSizeAvatarSprite;
    Colour avatarBgColor;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("avatarIndex", &Avatar::avatarIndex), field("avatarSprite", &Avatar::avatarSprite),
                          field("fullSizeAvatarSprite", &Avatar::fullSizeAvatarSprite),
                          field("avatarBgColor", &Avatar::avatarBgColor)};
    }
};
using AvatarPtr = std::shared_ptr<Avatar>;
} // namespace ZibClass
using ZibClass::AvatarPtr;
