#pragma once

#include <deque>
#include <string>

namespace PlayerData {

struct UpgradeData {
    std::string Name;
    /// How many steps have been bought.
    int Level = 0;
    bool FoodUnlockPopUpShown = false;
};

struct RestaurantData {
    enum class RestaurantState { Unavailable, Locked, Available };

    int NumUnlockedLevels() const { return State == RestaurantState::Available ? LastLevelUnlocked + 1 : 0; }

    RestaurantState State = RestaurantState::Unavailable;
    std::string Theme;
    /// The position of the furthest open level.
    int LastLevelUnlocked = 0;
    std::deque<UpgradeData> Upgrades;
};

/// The player's progress in one house.
struct HouseData {
    /// Null past the end.
    RestaurantData* GetRestaurant(int position);
    /// The house-wide position of the last open level; -1 when none is open.
    int GetLastLevelUnlocked() const;

    std::string Name;
    std::deque<RestaurantData> Restaurants;
};

} // namespace PlayerData
