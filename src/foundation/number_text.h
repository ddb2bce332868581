#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// Reads numbers the same way on every device. White space around and a sign are allowed; the rest must be the number.
namespace Corvane::NumberText {

std::string_view Trimmed(std::string_view text);
/// Trimmed, and without the plus sign that std::from_chars would refuse.
std::string_view Bare(std::string_view text);

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Bare(text);
    Integer number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Digits with an optional point and exponent, or "NaN", "Infinity" and "-Infinity".
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace Corvane::NumberText
