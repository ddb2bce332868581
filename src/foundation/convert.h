#pragma once

#include <limits>

#include "engine/clock.h"
#include "engine/enum.h"
#include "platform/json.h"

/// Tolerant conversion of received values. Nothing here throws: an absent or blank value gives the type's default, and
/// an unreadable one gives it after one error line (an enumeration then gives its smallest member).
namespace Corvane::CommonUtil {

namespace Detail {

struct IntegerTarget {
    const char* name;
    int64_t lowest;
    uint64_t highest;
    bool readsExponent;
};

template <class T>
constexpr IntegerTarget TargetOf() {
    constexpr bool isSigned = std::is_signed_v<T>;
    const char* name = sizeof(T) == 8   ? (isSigned ? "Int64" : "UInt64")
                       : sizeof(T) == 4 ? (isSigned ? "Int32" : "UInt32")
                                        : (isSigned ? "Int16" : "UInt16");
    return {name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
            sizeof(T) == 8 || (sizeof(T) == 4 && isSigned)};
}

/// Gives the result's bit pattern.
uint64_t ToInteger(const Json& value, const IntegerTarget& target);
int64_t ToEnum(const Json& value, const EnumTable& table, const IntegerTarget& target);
double ToDouble(const Json& value);
bool ToBool(const Json& value);
DateTime ToDateTime(const Json& value);
QString ToText(const Json& value);

}  // namespace Detail

/// Converts a decoded value, or a text, to a number, bool, DateTime, QString or named enumeration. A number with a
/// fraction is rounded, halves to even. A QString is the value's text form, unchanged but for the brackets of our
/// own tags (Markup::Untrusted).
template <class T>
T ConvertTo(const Json& value) {
    if constexpr (std::is_same_v<T, QString>) {
        return Detail::ToText(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Detail::ToDateTime(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Detail::ToBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Detail::ToEnum(value, EnumTableOf(T{}), Detail::TargetOf<std::underlying_type_t<T>>()));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(Detail::ToDouble(value));
    } else {
        return static_cast<T>(Detail::ToInteger(value, Detail::TargetOf<T>()));
    }
}

/// The stricter form for a node of a JSON document: it goes by the node's text, so 3.5 is no integer and 1 no bool.
template <class T>
T ConvertNodeTo(const Json& node) {
    return ConvertTo<T>(Detail::ToText(node));
}

/// The client's one rounding: to the nearest whole number, halves to even. Saturates; not-a-number gives 0.
int64_t RoundHalfToEven(double value);

/// Amounts from outside may be anything that 64 bits hold. Their sums, differences and products stop at the limits
/// instead of wrapping, so an absurd amount shows as the largest one and never turns negative.
constexpr int64_t AddAmounts(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

constexpr int64_t SubtractAmounts(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

constexpr int64_t MultiplyAmount(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

/// The share part / whole in percent with one decimal and no sign, a half rounded up: 1 of 16 is "6.3". "0.0" when
/// whole is 0; a part beyond the whole counts as the whole.
QString PercentOneDecimal(uint64_t part, uint64_t whole);

}  // namespace Corvane::CommonUtil
