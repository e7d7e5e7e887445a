#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace Brennock::Extensions {

/// A hash map in which indexing makes a missing entry with a factory. No other operation calls the factory.
template <class TKey, class TValue>
class DefaultDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    explicit DefaultDictionary(std::function<TValue()> defaultSelector)
        : _defaultSelector(std::move(defaultSelector)) {}

    TValue& operator[](const TKey& key) {
        const auto found = _values.find(key);
        return (found != _values.end() ? found : _values.emplace(key, _defaultSelector()).first)->second;
    }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? std::nullopt : std::optional(found->second);
    }

    bool ContainsKey(const TKey& key) const { return _values.contains(key); }
    /// Both the key and the value must match.
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }

    /// Throws `std::invalid_argument` when the key is taken.
    void Add(const TKey& key, TValue value) {
        if (!_values.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument("the key is in the dictionary already");
        }
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// False when there was no such entry.
    bool Remove(const TKey& key) { return _values.erase(key) > 0; }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { _values.clear(); }

    int Count() const { return static_cast<int>(_values.size()); }
    bool IsReadOnly() const { return false; }
    auto Keys() const { return std::views::keys(_values); }
    auto Values() const { return std::views::values(_values); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    /// Throws `std::out_of_range` unless all pairs fit from `start` on.
    void CopyTo(std::span<Pair> pairs, int start) const {
        if (start < 0 || start + Count() > std::ssize(pairs)) {
            throw std::out_of_range("the pairs do not fit");
        }
        std::ranges::copy(_values, pairs.begin() + start);
    }

    std::unordered_map<TKey, TValue> ToDictionary() const { return _values; }

private:
    std::function<TValue()> _defaultSelector;
    std::unordered_map<TKey, TValue> _values;
};

} // namespace Brennock::Extensions
