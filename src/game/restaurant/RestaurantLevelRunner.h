#pragma once

/// The rules of a round. So far it knows how large an order is.
class RestaurantLevelRunner {
public:
    /// Draws the size of a generated order, from 1 to 3, such that its mean lies between the two densities.
    static int GetNumDishes(float minDensity, float maxDensity);
};
