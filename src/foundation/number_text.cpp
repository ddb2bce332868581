/*
 * Prepares a text for std::from_chars and accepts a number only if it uses up the whole text. The
 * views returned point into the caller's text, which must outlive them.
 */
#include "foundation/number_text.h"

#include <cmath>

namespace Corvane::NumberText {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Bare(std::string_view text) {
    text = Trimmed(text);
    // "+5" becomes "5". "+-5" keeps its plus so that it is refused instead of read as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = Bare(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses "12px" for its rest and "1e999" for being out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // std::from_chars also takes "inf" and "nan" in any case, which are more likely somebody's name.
    if (!std::isfinite(number) && text != "NaN" && !text.ends_with("Infinity")) return std::nullopt;
    return number;
}

}  // namespace Corvane::NumberText
