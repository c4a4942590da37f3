#pragma once
// The JSON field mapper for plain records. A record declares its fields once,
// in declared order, with a static member function
//
//     static constexpr auto jsonFields()
//     {
//         return std::tuple{JsonMapper::field("id", &Category::id), ...};
//     }
//
// and toJson/fromJson turn it into a JSON object and back:
// - writing puts every field in declared order; texts are JSON strings, a null
//   (absent) QString is written as JSON null; lists are arrays; nested records
//   and shared records are objects (a null shared record is null); a Colour is
//   {"r":..,"g":..,"b":..,"a":..}; picture and UI-object references are written
//   as {"instanceID":0}, which means nothing in a later run and is never read;
// - reading matches members by name, ignores members without a field and
//   leaves a field at its default when its member is missing, null or of the
//   wrong type (a string where an int is expected); it never throws;
// - text is compact unless pretty printing is asked for; text that does not
//   parse is reported as an error.
#include "Colour.h"
#include "Picture.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace JsonMapper {

using json = nlohmann::ordered_json;

template<typename C, typename M>
struct Field {
    const char *name;
    M C::*member;
};

template<typename C, typename M>
constexpr Field<C, M> field(const char *name, M C::*member)
{
    return {name, member};
}

template<typename T>
concept Record = requires { T::jsonFields(); };

namespace detail {
template<typename T> struct IsList : std::false_type {};
template<typename U> struct IsList<QList<U>> : std::true_type { using Element = U; };
template<typename U, typename A> struct IsList<std::vector<U, A>> : std::true_type { using Element = U; };

template<typename T> struct IsSharedRecord : std::false_type {};
template<Record U> struct IsSharedRecord<std::shared_ptr<U>> : std::true_type { using Element = U; };

template<typename T> struct IsObjectRef : std::false_type {};
template<typename U> struct IsObjectRef<QPointer<U>> : std::true_type {};

template<typename> inline constexpr bool unsupported = false;

inline json unityReference()
{
    // The shape a reference to an in-memory object takes; no reader uses it.
    return json{{"instanceID", 0}};
}

// The shortest decimal form of a float, so 0.1f is written 0.1 and reads back
// as the same float.
inline json floatValue(float f)
{
    if (!std::isfinite(f))
        return json(nullptr);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return json(d);
}
} // namespace detail

// A text that is empty but not null. QString() is the absent text.
inline QString emptyText()
{
    return QStringLiteral("");
}

template<typename T>
json toJson(const T &value);

template<typename T>
bool fromJson(const json &j, T &out);

template<typename T>
json toJsonValue(const T &v)
{
    if constexpr (std::is_same_v<T, bool>) {
        return json(v);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return detail::floatValue(float(v));
    } else if constexpr (std::is_enum_v<T>) {
        return json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return json(v);
    } else if constexpr (std::is_same_v<T, QString>) {
        if (v.isNull())
            return json(nullptr);
        return json(v.toStdString());
    } else if constexpr (std::is_same_v<T, Colour>) {
        json o = json::object();
        o["r"] = detail::floatValue(v.r);
        o["g"] = detail::floatValue(v.g);
        o["b"] = detail::floatValue(v.b);
        o["a"] = detail::floatValue(v.a);
        return o;
    } else if constexpr (std::is_same_v<T, Picture> || detail::IsObjectRef<T>::value) {
        return detail::unityReference();
    } else if constexpr (detail::IsList<T>::value) {
        json a = json::array();
        for (const auto &e : v)
            a.push_back(toJsonValue(e));
        return a;
    } else if constexpr (detail::IsSharedRecord<T>::value) {
        if (!v)
            return json(nullptr);
        return toJson(*v);
    } else if constexpr (Record<T>) {
        return toJson(v);
    } else {
        static_assert(detail::unsupported<T>, "JsonMapper: field type not supported");
    }
}

// Reads `j` into `out`; returns false and leaves `out` unchanged when `j` does
// not have the field's type.
template<typename T>
bool fromJsonValue(const json &j, T &out)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!j.is_number())
            return false;
        out = T(j.get<double>());
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U u{};
        if (!fromJsonValue(j, u))
            return false;
        out = static_cast<T>(u);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // Only JSON integers that fit the field; 1.5 or 2^40 in an int field is a wrong type.
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > std::uint64_t(std::numeric_limits<T>::max()))
                return false;
            out = T(u);
            return true;
        }
        if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (s < std::int64_t(std::numeric_limits<T>::min()) || s > std::int64_t(std::numeric_limits<T>::max()))
                    return false;
            } else if (s < 0) {
                return false;
            }
            out = T(s);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (j.is_null()) {
            out = QString();
            return true;
        }
        if (!j.is_string())
            return false;
        const auto &s = j.get_ref<const std::string &>();
        // "" must stay an empty text, never the absent (null) one.
        out = s.empty() ? emptyText() : QString::fromUtf8(s.data(), qsizetype(s.size()));
        return true;
    } else if constexpr (std::is_same_v<T, Colour>) {
        if (!j.is_object())
            return false;
        Colour c = out;
        const auto get = [&j](const char *k, float &f) {
            if (auto it = j.find(k); it != j.end())
                fromJsonValue(*it, f);
        };
        get("r", c.r);
        get("g", c.g);
        get("b", c.b);
        get("a", c.a);
        out = c;
        return true;
    } else if constexpr (std::is_same_v<T, Picture> || detail::IsObjectRef<T>::value) {
        // References to in-memory objects mean nothing in a later run.
        return true;
    } else if constexpr (detail::IsList<T>::value) {
        if (!j.is_array())
            return false;
        using E = typename detail::IsList<T>::Element;
        if constexpr (std::is_same_v<E, Picture> || detail::IsObjectRef<E>::value)
            return true;  // lists of references are not read back either
        T list;
        list.reserve(qsizetype(j.size()));
        for (const auto &e : j) {
            // An element of the wrong type keeps its place with a default value;
            // a shared record is never null inside a list.
            E value{};
            fromJsonValue(e, value);
            if constexpr (detail::IsSharedRecord<E>::value) {
                if (!value)
                    value = std::make_shared<typename detail::IsSharedRecord<E>::Element>();
            }
            list.push_back(std::move(value));
        }
        out = std::move(list);
        return true;
    } else if constexpr (detail::IsSharedRecord<T>::value) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_object())
            return false;
        auto rec = std::make_shared<typename detail::IsSharedRecord<T>::Element>();
        fromJson(j, *rec);
        out = std::move(rec);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object())
            return false;
        T rec{};
        fromJson(j, rec);
        out = std::move(rec);
        return true;
    } else {
        static_assert(detail::unsupported<T>, "JsonMapper: field type not supported");
    }
}

// A record as a JSON object, fields in declared order.
template<typename T>
json toJson(const T &value)
{
    static_assert(Record<T>, "JsonMapper::toJson needs a record with jsonFields()");
    json o = json::object();
    std::apply([&](const auto &...f) { ((o[f.name] = toJsonValue(value.*(f.member))), ...); }, T::jsonFields());
    return o;
}

// Fills the fields of `out` from the members of `j` that match them. False when
// `j` is not an object (then `out` is unchanged).
template<typename T>
bool fromJson(const json &j, T &out)
{
    static_assert(Record<T>, "JsonMapper::fromJson needs a record with jsonFields()");
    if (!j.is_object())
        return false;
    std::apply(
        [&](const auto &...f) {
            ((
                 [&] {
                     if (auto it = j.find(f.name); it != j.end())
                         fromJsonValue(*it, out.*(f.member));
                 }()),
             ...);
        },
        T::jsonFields());
    return true;
}

// JSON value as text: compact, or indented by four blanks.
inline QString dump(const json &j, bool prettyPrint = false)
{
    const std::string s = j.dump(prettyPrint ? 4 : -1, ' ', false, json::error_handler_t::replace);
    return QString::fromStdString(s);
}

// Parses `text`; on failure returns nullopt and puts the reason into `error`.
inline std::optional<json> parse(const QString &text, QString *error = nullptr)
{
    const QByteArray utf8 = text.toUtf8();
    try {
        return json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const json::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

template<typename T>
QString toText(const T &value, bool prettyPrint = false)
{
    return dump(toJson(value), prettyPrint);
}

// Reads the record `out` from `text`; false (with a reason) when the text does
// not parse or is not a JSON object.
template<typename T>
bool fromText(const QString &text, T &out, QString *error = nullptr)
{
    auto j = parse(text, error);
    if (!j)
        return false;
    if (!j->is_object()) {
        if (error)
            *error = QStringLiteral("not a JSON object");
        return false;
    }
    return fromJson(*j, out);
}

} // namespace JsonMapper
