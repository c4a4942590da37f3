#pragma once
// The JSON list form of the game: a list written as {"array":[...]} and read
// back from the bare array text. Every stored list (seen lists, the saved
// category selection, the start times, the player-list file) uses it.
#include "JsonMapper.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace JsonHelper {

template<typename T>
struct Wrapper {
    std::vector<T> array;

    static constexpr auto jsonFields() { return std::tuple{JsonMapper::field("array", &Wrapper::array)}; }
};

namespace detail {
// { "array": <json>}, the object in which a bare array is read.
inline QString wrapArray(const QString &json)
{
    return QStringLiteral("{ \"array\": ") + json + QStringLiteral("}");
}

// Writes the reason a list could not be read to the debug log.
void logParseError(const QString &what, const QString &reason);

template<typename W, typename List>
std::optional<List> readWrapped(const QString &wrapped, QString *error)
{
    QString why;
    const auto j = JsonMapper::parse(wrapped, &why);
    if (!j) {
        logParseError(wrapped, why);
        if (error)
            *error = why;
        return std::nullopt;
    }
    W w;
    JsonMapper::fromJson(*j, w);
    return List(w.array.begin(), w.array.end());
}
} // namespace detail

// {"array":[e1,e2,...]}, compact; {"array":[]} for an empty list.
template<typename T>
QString ToJson(const std::vector<T> &array)
{
    return JsonMapper::toText(Wrapper<T>{array}, false);
}

// The same, indented by four blanks when `prettyPrint` is true.
template<typename T>
QString ToJson(const std::vector<T> &array, bool prettyPrint)
{
    return JsonMapper::toText(Wrapper<T>{array}, prettyPrint);
}

template<typename T>
QString ToJson(const QList<T> &array, bool prettyPrint = false)
{
    return ToJson(std::vector<T>(array.begin(), array.end()), prettyPrint);
}

// Reads the text of a bare JSON array by wrapping it as { "array": <json>}.
// nullopt (and the reason in the debug log and in `error`) when that text does
// not parse; a member of the wrong type reads as an empty list.
template<typename T, typename List = std::vector<T>>
std::optional<List> getJsonArray(const QString &json, QString *error = nullptr)
{
    return detail::readWrapped<Wrapper<T>, List>(detail::wrapArray(json), error);
}

// Turns a stored {"array":[...]} text into the bare array text: every
// occurrence of {"array": is removed, then one final } is dropped. A bare
// array passes unchanged. A stored text element never holds {"array": since
// its quotes are escaped.
QString stripArrayWrapper(const QString &stored);

// Reads back a list stored with ToJson: stripArrayWrapper, then getJsonArray.
template<typename T, typename List = std::vector<T>>
std::optional<List> readBackList(const QString &stored, QString *error = nullptr)
{
    return getJsonArray<T, List>(stripArrayWrapper(stored), error);
}

} // namespace JsonHelper
