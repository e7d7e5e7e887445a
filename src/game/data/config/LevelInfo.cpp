/*
 * Resolves four-part addresses to configuration records and steps through levels in play order.
 * The look-ups form a chain from house to sublevel in which each link passes a null on, so one
 * missing record makes all deeper ones null. Stepping only raises Level and leaves it to
 * FirstLevelFrom to carry a position over the end of a restaurant or house. Apart from All, which
 * is handed its configuration, whatever needs one reads the current one at the time of the call.
 */
#include "game/data/config/LevelInfo.h"

#include "engine/core/Strings.h"
#include "game/data/config/ConfigPlugin.h"

#include <fmt/core.h>

namespace Utilities {
namespace {

/// The position itself when it holds a level, else the first level after it; none past the last house.
std::optional<LevelInfo> FirstLevelFrom(LevelInfo position) {
    // With 10 levels in restaurant 0, position 0.10 of a house becomes 1.0; a restaurant without
    // levels is skipped the same way. The walk ends at the first house number that has no house,
    // so numbers must follow each other without gaps. Sublevel is carried along unchanged.
    while (position.ConfigHouse()) {
        const GameConfig::Restaurant* restaurant = position.ConfigRestaurant();
        if (!restaurant) {
            ++position.House;
            position.Restaurant = 0;
        } else if (position.Level >= restaurant->GetNumLevels()) {
            ++position.Restaurant;
            position.Level = 0;
        } else {
            return position;
        }
    }
    return std::nullopt;
}

// Needs a loaded configuration, which is dereferenced unchecked; its caller has by then resolved a
// house from it.
bool InterruptsStreak(const GameConfig::House& house, int displayNumber) {
    const GameConfig::BonusLevels& bonusLevels = ConfigPlugin::Current()->BonusLevels;
    return GameConfig::FindBy(house.Crates(), &GameConfig::Crate::Location, displayNumber) ||
           (bonusLevels.Enabled && bonusLevels.GetBonusLevel(house.Name, displayNumber) >= 0);
}

} // namespace

std::optional<LevelInfo> LevelInfo::Parse(std::string_view info) {
    const std::vector<std::string> parts = Strings::Split(info, '.');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    return LevelInfo{Strings::ParseInt(parts[0]), Strings::ParseInt(parts[1]), Strings::ParseInt(parts[2]),
                     Strings::ParseInt(parts[3])};
}

std::vector<LevelInfo> LevelInfo::All(const GameConfig::Config& config) {
    std::vector<LevelInfo> addresses;
    for (const GameConfig::House& house : config.Houses) {
        for (int restaurant = 0; restaurant < std::ssize(house.Restaurants); ++restaurant) {
            const std::vector<GameConfig::Level>& levels = house.Restaurants[restaurant].Levels;
            for (int level = 0; level < std::ssize(levels); ++level) {
                for (int sublevel = 0; sublevel < levels[level].GetNumSublevels(); ++sublevel) {
                    // The house goes in by its number and the rest by position, as the look-ups
                    // expect. A level without sublevels adds no address.
                    addresses.push_back({house.HouseNum, restaurant, level, sublevel});
                }
            }
        }
    }
    return addresses;
}

// Takes numbers from 1 and counts them through the restaurants of the house. With 10 levels in the
// first restaurant, number 13 starts as level 12 and ends as level 2 of restaurant 1.
std::optional<LevelInfo> LevelInfo::FromDisplayNumber(int houseNum, int displayNumber) {
    LevelInfo info{.House = houseNum, .Level = displayNumber - 1};
    while (const GameConfig::Restaurant* restaurant = info.ConfigRestaurant()) {
        if (info.Level < restaurant->GetNumLevels()) {
            return info;
        }
        info.Level -= restaurant->GetNumLevels();
        ++info.Restaurant;
    }
    return std::nullopt;
}

std::optional<int> LevelInfo::LevelsBetween(const LevelInfo& start, const LevelInfo& current) {
    std::optional<LevelInfo> position = start.CopyIgnoreSubLevel();
    // Carrying the position over before comparing lets a start just past a restaurant's end count
    // as the next restaurant's first level. Equal levels give 0; from the last level of one
    // restaurant to the second of the next gives 2.
    for (int steps = 0; (position = FirstLevelFrom(*position)); ++steps) {
        if (position == current.CopyIgnoreSubLevel()) {
            return steps;
        }
        ++position->Level;
    }
    return std::nullopt;
}

std::string LevelInfo::ToString() const {
    return fmt::format("{}.{}.{}.{}", House, Restaurant, Level, Sublevel);
}

int LevelInfo::ToDisplayNumber() const {
    const GameConfig::House* house = ConfigHouse();
    if (!house || Restaurant > std::ssize(house->Restaurants)) {
        return -1;
    }
    return house->GetHouseLevelNum(Restaurant, Level) + 1;
}

const GameConfig::House* LevelInfo::ConfigHouse() const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->GetHouse(House) : nullptr;
}

const GameConfig::Restaurant* LevelInfo::ConfigRestaurant() const {
    const GameConfig::House* house = ConfigHouse();
    return house ? house->GetRestaurant(Restaurant) : nullptr;
}

const GameConfig::Level* LevelInfo::ConfigLevel() const {
    const GameConfig::Restaurant* restaurant = ConfigRestaurant();
    return restaurant ? restaurant->GetLevel(Level) : nullptr;
}

const GameConfig::Sublevel* LevelInfo::ConfigSubLevel() const {
    const GameConfig::Level* level = ConfigLevel();
    return level ? level->GetSublevel(Sublevel) : nullptr;
}

std::optional<LevelInfo> LevelInfo::AddLevels(int numLevels) const {
    std::optional<LevelInfo> position = *this;
    while ((position = FirstLevelFrom(*position))) {
        ++position->Level;
        // The test follows the step, so 0 or a negative number still moves one level. The position
        // is returned without being carried over, and HasEnoughUninterruptedLevels relies on that:
        // a streak that ends exactly with the restaurant still shows the same Restaurant.
        if (numLevels-- <= 1) {
            break;
        }
    }
    return position;
}

bool LevelInfo::HasEnoughUninterruptedLevels(int streakLevelsRequired) const {
    const std::optional<LevelInfo> end = AddLevels(streakLevelsRequired);
    if (!end || end->House != House || end->Restaurant != Restaurant) {
        return false;
    }
    // What lies at the last level of the streak comes after it, and interrupts nothing.
    const int lastNumber = end->ToDisplayNumber() - 1;
    // Three levels from number 5 are 5, 6 and 7. The end is then 8 and lastNumber 7, so only 5 and
    // 6 are checked.
    for (int number = ToDisplayNumber(); number < lastNumber; ++number) {
        if (InterruptsStreak(*ConfigHouse(), number)) {
            return false;
        }
    }
    return true;
}

} // namespace Utilities
