#include "data/fields.h"

namespace Corvane {
namespace {

const Json& RequireList(const Json& value, std::string_view key) {
    if (!value.is_array()) throw std::invalid_argument('"' + std::string(key) + "\" is not a list");
    return value;
}

}  // namespace

bool Fields::Has(std::string_view key) const {
    return record_.contains(key);
}

const Json& Fields::Raw(std::string_view key) const {
    const auto value = record_.find(key);
    if (value == record_.end()) throw std::out_of_range("The key \"" + std::string(key) + "\" is missing");
    return *value;
}

const Json& Fields::List(std::string_view key) const {
    return RequireList(Raw(key), key);
}

Json Fields::EmbeddedList(std::string_view key) const {
    return RequireList(Embedded(Raw(key)), key);
}

Json Fields::EmbeddedNumbers(std::string_view key) const {
    Json list = EmbeddedList(key);
    if (!std::ranges::all_of(list, [](const Json& value) { return value.is_number(); })) {
        throw std::invalid_argument('"' + std::string(key) + "\" holds a value that is not a number");
    }
    return list;
}

}  // namespace Corvane
