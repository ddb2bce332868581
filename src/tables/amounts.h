#pragma once

#include <algorithm>

#include "data/fields.h"

namespace Corvane {

/// An amount in a table's pack. The bound is far above any real one, and keeps the sums of absurd ones from
/// overflowing.
inline int64_t AmountOf(const Fields& fields, std::string_view key) {
    constexpr int64_t kLimit = 10'000'000'000'000'000;
    return std::clamp(fields.Get<int64_t>(key), -kLimit, kLimit);
}

inline int64_t AmountOr(const Fields& fields, std::string_view key, int64_t fallback) {
    return fields.Has(key) ? AmountOf(fields, key) : fallback;
}

}  // namespace Corvane
