#pragma once
// The answer of the IP-geolocation service; other members of the answer are ignored.
#include "JsonMapper.h"

#include <QString>
#include <memory>

namespace ZibClass {
struct UserInfo {
    QString country;
    QString countryCode;
    QString city;
    QString status;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("country", &UserInfo::country), field("countryCode", &UserInfo::countryCode),
                          field("city", &UserInfo::city), field("status", &UserInfo::status)};
    }
};
using UserInfoPtr = std::shared_ptr<UserInfo>;
} // namespace ZibClass
using ZibClass::UserInfoPtr;
