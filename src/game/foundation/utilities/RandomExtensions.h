#pragma once

#include "game/foundation/utilities/RandomController.h"

#include <algorithm>
#include <optional>
#include <vector>

/// Picks from a list with the draws of the `RandomController`. What is picked is copied; an empty list gives none.
namespace RandomExtensions {

template <class T>
std::optional<T> GetRandom(const std::vector<T>& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return list[RandomController::GetInt(static_cast<int>(list.size()))];
}

/// Up to `itemCount` elements, none of them twice, in the order drawn.
template <class T>
std::vector<T> GetRandom(const std::vector<T>& list, int itemCount) {
    std::vector<T> picked;
    for (const int index : RandomController::GetRandomUniqueNumbers(static_cast<int>(list.size()), itemCount)) {
        picked.push_back(list[index]);
    }
    return picked;
}

/// Draws one element more than there are exclusions, so a list that repeats an excluded element may give none although
/// it holds others.
template <class T, class Exclusions = std::vector<T>>
std::optional<T> GetRandomNot(const std::vector<T>& list, const Exclusions& exclusions) {
    for (const T& element : GetRandom(list, static_cast<int>(std::size(exclusions)) + 1)) {
        if (std::ranges::find(exclusions, element) == std::end(exclusions)) {
            return element;
        }
    }
    return std::nullopt;
}

/// Each element is as likely as its share of the weights, which are `int`, `float` or `double`. Logs an error and gives
/// none unless there is a weight for each; warns and gives the first when they are all 0.
template <class T, class Weight = int>
std::optional<T> GetRandomWeighted(const std::vector<T>& list, const std::vector<Weight>& weights) {
    if (weights.size() != list.size()) {
        Log::Error("Bad weight list given! weights count: {} expected size: {}", weights.size(), list.size());
        return std::nullopt;
    }
    if (list.empty()) {
        return std::nullopt;
    }

    std::vector<Weight> sums{0};
    for (const Weight weight : weights) {
        sums.push_back(sums.back() + weight);
    }

    Weight drawn;
    if constexpr (std::is_same_v<Weight, int>) {
        drawn = RandomController::GetInt(sums.back());
    } else if constexpr (std::is_same_v<Weight, float>) {
        drawn = RandomController::GetFloat(sums.back());
    } else {
        drawn = RandomController::GetDecimal(sums.back());
    }

    for (std::size_t i = 0; i < list.size(); ++i) {
        if (sums[i] <= drawn && drawn < sums[i + 1]) {
            return list[i];
        }
    }
    Log::Warning("Couldn't calculate proper random weighted list. Bad weight list? r: {}", drawn);
    return list.front();
}

} // namespace RandomExtensions

namespace Utils {

/// Draws from the engine's source.
template <class List>
void Shuffle(List& list) {
    Random::Shared().Shuffle(list);
}

} // namespace Utils
