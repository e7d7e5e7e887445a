#pragma once

#include "engine/core/Random.h"

#include <concepts>
#include <ranges>
#include <stdexcept>

namespace TavikBrennock::Utility {

template <class T>
concept IRandomWeighted = requires(const T& item) {
    { item.Weight() } -> std::same_as<float>;
};

namespace RandomUtils {

/// Picks by weight with the engine's source. What `totalWeight` has beyond the true sum goes to the first item. Throws
/// `std::out_of_range` when there are no items.
template <std::ranges::forward_range Items>
    requires IRandomWeighted<std::ranges::range_value_t<Items>>
auto GetWeightedRandom(const Items& items, float totalWeight) {
    if (std::ranges::empty(items)) {
        throw std::out_of_range("there is nothing to pick from");
    }
    float remaining = Random::Shared().Range(0.0f, totalWeight);
    for (const auto& item : items) {
        if (item.Weight() >= remaining) {
            return item;
        }
        remaining -= item.Weight();
    }
    return *std::ranges::begin(items);
}

} // namespace RandomUtils

} // namespace TavikBrennock::Utility
