#pragma once

#include "game/data/config/records/Lookup.h"

#include <string>
#include <vector>

namespace GameConfig {

/// One playable round. Its times are in seconds; a time or density of 0 leaves the choice to the general settings.
struct Sublevel {
    struct LevelTarget {
        /// "money", "dishes" or "likes".
        std::string Type;
        int Count = 0;
    };

    struct LevelLimit {
        /// What loses the round, such as "not_overcook"; empty for nothing.
        std::string Type;
    };

    struct SublevelFood {
        std::string Name;
    };

    struct Order {
        std::vector<SublevelFood> Foods;
    };

    int GetNumOrders() const { return CountOf(Orders); }
    const Order& GetOrder(int index) const { return Orders.at(index); }

    bool Recommendation = false;
    /// Between two customers.
    float Spawn = 0;
    float MinSpawn = 0;
    float MaxSpawn = 0;
    int FirstSpawn = 0;
    /// A customer's patience.
    int Wait = 0;
    int MinWait = 0;
    int MaxWait = 0;
    bool ForeverWait = false;
    /// 0 for no time limit.
    int Timer = 0;
    /// Dishes per order.
    float Density = 0;
    float MinDensity = 0;
    float MaxDensity = 0;
    /// The coins that a money target expects from combos.
    int Combo = 0;
    LevelTarget Target;
    LevelLimit Limit;
    /// When there are any, they replace the generated orders.
    std::vector<Order> Orders;
    /// Marked as hard by the spicy-level table.
    bool Spicy = false;
};

/// A stop on the map, played once for each of its sublevels.
struct Level {
    const Sublevel* GetSublevel(int index) const { return FindAt(Sublevels, index); }
    int GetNumSublevels() const { return CountOf(Sublevels); }

    std::vector<Sublevel> Sublevels;
};

} // namespace GameConfig
