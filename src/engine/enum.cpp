/*
 * Builds a table of names and values by parsing the text of an enumeration's declaration, then
 * searches it in either direction. The names are views into that text, so it must outlive the
 * table.
 */
#include "engine/enum.h"

#include <algorithm>
#include <cctype>

namespace Corvane {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Follows the compiler's numbering: "Spade = 1, Diamond, Heart" gives 1, 2 and 3, and a list
// without values starts at 0.
EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int64_t next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma after it, so the step is capped at what is left.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const size_t equals = entry.find('=');
        if (equals != entry.npos) {
            std::string literal(entry.substr(equals + 1));
            // Digit separators would end the parse early: 1'000 would read as 1. Base 0 then
            // accepts hexadecimal and octal literals as well.
            std::erase(literal, '\'');
            next = std::stoll(literal, nullptr, 0);
        }
        std::string_view name = Trimmed(entry.substr(0, equals));
        // A member whose name is a C++ keyword is declared with a trailing underscore.
        if (name.ends_with('_')) name.remove_suffix(1);
        members.push_back({name, next++});
    }
}

std::string EnumTable::NameOf(int64_t value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member == members.end() ? std::to_string(value) : std::string(member->name);
}

// An exact match returns at once, while the first match that ignores case is held until the whole
// list has been searched.
std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    std::optional<int64_t> found;
    for (const Member& member : members) {
        if (member.name == name) return member.value;
        if (!found && std::ranges::equal(member.name, name, {}, lower, lower)) found = member.value;
    }
    return found;
}

}  // namespace Corvane
