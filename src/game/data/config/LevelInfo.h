#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameConfig {
class Config;
struct House;
struct Restaurant;
struct Level;
struct Sublevel;
} // namespace GameConfig

namespace PlayerData {
struct HouseData;
struct RestaurantData;
} // namespace PlayerData

namespace Utilities {

/// The address of one playable sublevel, written "house.restaurant.level.sublevel". Addresses compare in play order.
/// Whatever needs the configuration answers none, null, -1 or false without it or without the record in question.
struct LevelInfo {
    /// None unless the text has four parts. Throws `FormatError` for a part that is not a whole number.
    static std::optional<LevelInfo> Parse(std::string_view info);
    /// Every sublevel of the ordinary houses, in play order.
    static std::vector<LevelInfo> All(const GameConfig::Config& config);
    /// The first sublevel of the level that the player knows by this number.
    static std::optional<LevelInfo> FromDisplayNumber(int houseNum, int displayNumber);
    /// How many levels `current` lies after `start`; none when it lies before it or nowhere.
    static std::optional<int> LevelsBetween(const LevelInfo& start, const LevelInfo& current);

    std::string ToString() const;
    /// The level's number within its house, from 1.
    int ToDisplayNumber() const;
    LevelInfo CopyIgnoreSubLevel() const { return {House, Restaurant, Level, 0}; }

    const GameConfig::House* ConfigHouse() const;
    const GameConfig::Restaurant* ConfigRestaurant() const;
    const GameConfig::Level* ConfigLevel() const;
    const GameConfig::Sublevel* ConfigSubLevel() const;
    /// The records of the player's save; null without a save.
    PlayerData::HouseData* ProfileHouse() const;
    PlayerData::RestaurantData* ProfileRestaurant() const;

    /// So many levels on, but at least one; none past the last house. When the last step leaves a restaurant, the
    /// answer is the position just past that restaurant's end.
    std::optional<LevelInfo> AddLevels(int numLevels) const;
    /// Whether so many levels can be played from here in one restaurant, with no crate or bonus level between them.
    bool HasEnoughUninterruptedLevels(int streakLevelsRequired) const;

    auto operator<=>(const LevelInfo&) const = default;
    /// Every address is further than none.
    bool IsFurtherThan(const std::optional<LevelInfo>& other) const { return *this > other; }
    bool IsFurtherThanOrEqualTo(const std::optional<LevelInfo>& other) const { return *this >= other; }

    /// The house's number. The other three are positions, from 0.
    int House = 0;
    int Restaurant = 0;
    int Level = 0;
    int Sublevel = 0;
};

} // namespace Utilities
