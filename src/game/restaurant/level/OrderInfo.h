#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

/// Something that a customer can order.
struct DishInfo {
    enum class DishCategory {
        /// Several foods on one plate, under the name of an alias.
        Alias,
        Food,
    };

    DishCategory Category = DishCategory::Alias;
    std::string Name;
    int Gold = 0;
    /// The tip is paid for each of these.
    int NumIngredientsWorthGold = 0;
};

struct OrderInfo {
    std::vector<DishInfo> Dishes;
};

/// A line of an order as it is served, with its place in the world.
struct DishInOrder {
    ::DishInfo DishInfo;
    Vec3 DishPos{0};
};
