/*
 * Draws a random order size of one, two or three dishes, weighted by a density picked between the
 * two given bounds.
 */
#include "game/restaurant/RestaurantLevelRunner.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TotalWeight = 10'000;

// The clamp matters near density 1, where the curve for three dishes falls below zero. A chance of
// 0.3 becomes 3000.
int WeightOf(float chance) {
    return static_cast<int>(std::nearbyint(std::clamp(chance, 0.0f, 1.0f) * TotalWeight));
}

} // namespace

int RestaurantLevelRunner::GetNumDishes(float minDensity, float maxDensity) {
    const float density = Random::Shared().Range(minDensity, maxDensity);
    if (density <= 1 || density >= 3) {
        return density <= 1 ? 1 : 3;
    }
    // Curves fitted so that the mean size of an order is the density.
    const int weightOfOne = WeightOf(0.17177536f * density * density - 1.1569948f * density + 1.950424f);
    const int weightOfThree = WeightOf(0.16592857f * density * density - 0.15719166f * density - 0.04442111f);
    // At density 2 the weights are 3235 for one dish and 3049 for three: rolls below 3235 give 1,
    // rolls from 3235 to 6950 give 2, and higher ones give 3.
    const int roll = Random::Shared().Range(0, TotalWeight);
    if (roll < weightOfOne) {
        return 1;
    }
    return roll < TotalWeight - weightOfThree ? 2 : 3;
}
