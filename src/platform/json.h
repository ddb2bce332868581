#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Corvane::Detail {
[[noreturn]] inline void FailJsonCheck(const char* condition) {
    throw std::out_of_range(std::string("JSON check failed: ") + condition);
}
}  // namespace Corvane::Detail

// A missing key behind a const operator[] then throws like at(), where the library would read out of bounds.
#define JSON_ASSERT(condition) ((condition) ? void() : ::Corvane::Detail::FailJsonCheck(#condition))
#define JSON_USE_IMPLICIT_CONVERSIONS 0
#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
};

namespace Corvane {

/// Keeps its keys in order. Read a required key with `at`, which throws, and an optional one with Optional.
/// Copy with `=`: `Json copy{other}` makes a list.
using Json = nlohmann::ordered_json;

/// Nothing for a text that is not JSON, or is nested absurdly deep.
std::optional<Json> ParseJson(const QByteArray& text);
/// Compact; a whole number is written without a fraction (70, never 70.0).
QByteArray WriteJson(const Json& json);

/// The value under the key; null when there is none, or when `object` is no object.
const Json& Optional(const Json& object, std::string_view key);

/// For a record or list that travels as JSON inside a text: the parsed text, or a value that is no text as it is.
/// Throws for a text that is not JSON.
Json Embedded(const Json& value);

}  // namespace Corvane
