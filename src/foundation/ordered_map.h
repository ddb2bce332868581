#pragma once

#include <QHashFunctions>
#include <list>
#include <ranges>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Corvane {

/// A map that iterates in the order of insertion. Finding, adding and removing take constant time, and a reference to a
/// value stays good until that entry is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    bool Contains(const Key& key) const { return index_.contains(key); }

    /// Null when the key is not held.
    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws when the key is not held.
    const Value& At(const Key& key) const { return index_.at(key)->second; }
    Value& At(const Key& key) { return index_.at(key)->second; }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds a default value when the key is not held.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value());
    }

    /// Adds or replaces; a replaced entry keeps its place.
    Value& Set(const Key& key, Value value) {
        if (Value* held = Find(key)) return *held = std::move(value);
        return Append(key, std::move(value));
    }

    /// Throws when the key is already held.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) throw std::invalid_argument("An entry with the same key has already been added");
        return Append(key, std::move(value));
    }

    /// Whether there was such an entry.
    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const iterator entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    /// The predicate is given each value.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        entries_.remove_if(
            [&](const value_type& entry) { return predicate(entry.second) && index_.erase(entry.first); });
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

    /// Views, in order.
    auto Keys() const { return std::views::keys(entries_); }
    auto Values() const { return std::views::values(entries_); }
    auto Values() { return std::views::values(entries_); }
    /// A copy of the values, to sort or hand out.
    std::vector<Value> ToList() const { return {Values().begin(), Values().end()}; }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Value& Append(const Key& key, Value value) {
        const iterator entry = entries_.emplace(entries_.end(), key, std::move(value));
        index_.emplace(key, entry);
        return entry->second;
    }

    std::list<value_type> entries_;
    std::unordered_map<Key, iterator> index_;
};

}  // namespace Corvane
