/*
 * Turns bytes into Json and back, and looks up values that may be missing. ParseJson checks the
 * nesting of the raw text before the library builds anything, and reports bad input by an empty
 * optional, not by an exception. WriteJson tidies numbers on a copy, so the caller's value stays
 * as it was. Embedded goes through ParseJson, so the depth limit also holds for JSON carried
 * inside a string.
 */
#include "platform/json.h"

#include <cmath>

namespace Corvane {
namespace {

// Copying and writing a value recurse, so depth must be bounded before one exists.
bool IsTooDeep(const QByteArray& text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            // Steps over the escaped character: in "a\"b" the middle quote must not end the text.
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            // The 64th open bracket passes, the 65th ends the scan.
            if (++depth > kDeepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void DropEmptyFractions(Json& json) {
    // Just under 2^63, so the cast to int64_t cannot overflow. Infinity and 1e300 fail this bound
    // and stay floating-point.
    constexpr double kLargestExact = 9e18;
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (number == std::trunc(number) && std::abs(number) < kLargestExact) json = static_cast<int64_t>(number);
    } else if (json.is_structured()) {
        for (Json& child : json) DropEmptyFractions(child);
    }
}

}  // namespace

std::optional<Json> ParseJson(const QByteArray& text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

QByteArray WriteJson(const Json& json) {
    Json plain = json;
    DropEmptyFractions(plain);
    return QByteArray::fromStdString(plain.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& Optional(const Json& object, std::string_view key) {
    static const Json kAbsent;
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

Json Embedded(const Json& value) {
    if (!value.is_string()) return value;
    auto parsed = ParseJson(QByteArray::fromStdString(value.get_ref<const std::string&>()));
    if (!parsed) throw std::invalid_argument("A text that should hold JSON does not");
    return std::move(*parsed);
}

}  // namespace Corvane
