#pragma once
// ZibClass::JsonHelper: the variant of the list form whose list is an array of
// fixed size once read. Kept out of JsonHelper.h so that code with
// `using namespace ZibClass` can still name the plain ::JsonHelper; code that
// includes this header and uses that directive must write ::JsonHelper.
#include "JsonHelper.h"

namespace ZibClass::JsonHelper {

template<typename T>
struct Wrapper {
    std::vector<T> array;

    static constexpr auto jsonFields() { return std::tuple{JsonMapper::field("array", &Wrapper::array)}; }
};

template<typename T>
std::optional<std::vector<T>> getJsonArray(const QString &json, QString *error = nullptr)
{
    return ::JsonHelper::detail::readWrapped<Wrapper<T>, std::vector<T>>(::JsonHelper::detail::wrapArray(json), error);
}

} // namespace ZibClass::JsonHelper
