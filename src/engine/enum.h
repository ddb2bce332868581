#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose names can be listed, written and parsed, all from the one list:
///     CORVANE_ENUM(Suit, int32_t, Spade = 1, Diamond, Heart, Club);
/// Values are whole-number literals. Inside a class use CORVANE_NESTED_ENUM.
#define CORVANE_ENUM(Name, Underlying, ...) CORVANE_ENUM_WITH(inline, Name, Underlying, __VA_ARGS__)
#define CORVANE_NESTED_ENUM(Name, Underlying, ...) CORVANE_ENUM_WITH(friend, Name, Underlying, __VA_ARGS__)

#define CORVANE_ENUM_WITH(linkage, Name, Underlying, ...)                    \
    enum class Name : Underlying { __VA_ARGS__ };                            \
    [[maybe_unused]] linkage const ::Corvane::EnumTable& EnumTableOf(Name) { \
        static const ::Corvane::EnumTable table(#Name, #__VA_ARGS__);        \
        return table;                                                        \
    }                                                                        \
    static_assert(true)

namespace Corvane {

/// The names and values of one enumeration, in the order of their declaration.
struct EnumTable {
    struct Member {
        std::string_view name;
        int64_t value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    /// The first member with that value, or the value in decimal when no member has it.
    std::string NameOf(int64_t value) const;
    /// Letter case is ignored, but an exact match wins.
    std::optional<int64_t> ValueOf(std::string_view name) const;

    std::string_view typeName;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

template <class E>
constexpr auto ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).members) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace Corvane
