#pragma once

#include <string_view>

/// A card travels everywhere as a code of two capitals: its rank (A, 2 to 9, T, J, Q, K), then its suit (S, D, H, C).
namespace Corvane::GameUtil {

/// The suit letters, in the order of GameDefine::Suit.
inline constexpr std::string_view kSuitLetters = "SDHC";

/// Whether the code names one of the 52 cards; a server may send anything.
constexpr bool IsCardCode(std::string_view code) {
    constexpr std::string_view ranks = "A23456789TJQK";
    return code.size() == 2 && ranks.find(code[0]) != ranks.npos && kSuitLetters.find(code[1]) != kSuitLetters.npos;
}

/// A is 1, T to K are 10 to 13 and a digit is itself; anything else gives -1. The suit is not read.
constexpr int ConvertCardIndexToNumber(std::string_view code) {
    switch (const char rank = code.empty() ? '\0' : code.front()) {
        case 'A': return 1;
        case 'T': return 10;
        case 'J': return 11;
        case 'Q': return 12;
        case 'K': return 13;
        default: return rank >= '0' && rank <= '9' ? rank - '0' : -1;
    }
}

}  // namespace Corvane::GameUtil
