/*
 * Rates how hard each sublevel is, keeps the ratings sorted in one shared list, and draws random
 * levels from a chosen stretch of it. A rating is the mean density as a share of MaxDensity, times
 * the expected number of customers, and that number may itself rest on the density.
 * CreateDifficultyMap has to run while a configuration is loaded, or there is nothing to draw
 * from. Paddings and order sizes are rolled afresh on each build, so two builds of the same
 * configuration can rate and order levels differently.
 */
#include "game/data/config/DifficultyMap.h"

#include "engine/core/Random.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/restaurant/level/OrderQueue.h"

#include <cmath>

namespace Utilities {
namespace {

using Range = DifficultyMap::Range;

constexpr float MaxDensity = 3;
constexpr float UsualDensity = 2;
constexpr int UsualDishValue = 10;
constexpr float HardDifficulty = 5;

int Padding(int min, int max) {
    return Random::Shared().Range(min, max + 1);
}

// Deals the dishes out order by order, and the last order may take more than are left: 7 dishes in
// orders of 3 go 4, 1, -2 and make 3 orders. A count of 0 or less makes none. The loop relies on
// the draws to bring the count down.
int CountOrdersFor(int dishes, Range density) {
    int orders = 0;
    for (; dishes > 0; ++orders) {
        dishes -= OrderQueue::GetNumDishes(density.min, density.max);
    }
    return orders;
}

// Needs at least one order, since both iterators are dereferenced; GetEstimateDensity checks this
// first. Orders of 1, 3 and 2 foods give {1, 3}.
Range SizesOf(const std::vector<GameConfig::Sublevel::Order>& orders) {
    const auto size = [](const GameConfig::Sublevel::Order& order) { return static_cast<float>(order.Foods.size()); };
    const auto [smallest, largest] = std::ranges::minmax_element(orders, {}, size);
    return {size(*smallest), size(*largest)};
}

/// The sublevel's three values are in seconds, and count only when they are above 0.
Range EstimateTimes(float fixed, float min, float max, int generalMilliseconds) {
    // The fallback is already in milliseconds and must not be scaled again.
    const auto milliseconds = [](float seconds, float fallback) { return seconds > 0 ? seconds * 1000 : fallback; };
    const float base = std::trunc(milliseconds(fixed, static_cast<float>(generalMilliseconds)));
    const float longest = milliseconds(max, base);
    // The cap keeps min from exceeding max. With only a minimum of 4 seconds set and a general
    // time of 3000, both ends become 3000.
    return {std::min(milliseconds(min, base), longest), longest};
}

} // namespace

void DifficultyMap::CreateDifficultyMap() {
    _difficultyMap->clear();
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!config) {
        return;
    }
    for (const LevelInfo& level : LevelInfo::All(*config)) {
        // A sublevel that resolves implies a restaurant that resolves, so the restaurant can be
        // dereferenced without a check of its own.
        if (const GameConfig::Sublevel* subLevel = level.ConfigSubLevel()) {
            _difficultyMap->push_back({level, GetEstimateDifficulty(*level.ConfigRestaurant(), *subLevel, *config)});
        }
    }
    // The stable sort leaves equally rated levels in play order.
    std::ranges::stable_sort(*_difficultyMap, {}, &Entry::difficulty);
}

std::optional<LevelInfo> DifficultyMap::FindLastUnfinishedLevel() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    return config && profile ? LevelInfo::Parse(config->GetLevel(profile->LevelIndex())) : std::nullopt;
}

std::optional<LevelInfo> DifficultyMap::GetRandomLevelInDifficultyRange(float min, float max) {
    if (HasNoPlayableLevels()) {
        return std::nullopt;
    }
    const int count = GameConfig::CountOf(*_difficultyMap);
    // The fraction is scaled to an index: 0.25 of 10 entries gives index 2. A fraction of 1 would
    // give 10, one past the end, hence the cap at count - 1.
    const float fraction = std::clamp(Random::Shared().Range(min, max), 0.0f, 1.0f);
    return (*_difficultyMap)[std::min(static_cast<int>(fraction * count), count - 1)].level;
}

float DifficultyMap::GetEstimateDifficulty(const GameConfig::Restaurant& restaurant,
                                           const GameConfig::Sublevel& subLevel, const GameConfig::Config& config) {
    return GetEstimateDensity(subLevel).Mean() / MaxDensity * GetNumCustomers(subLevel, config, restaurant);
}

int DifficultyMap::GetNumCustomers(const GameConfig::Sublevel& subLevel, const GameConfig::Config& config,
                                   const GameConfig::Restaurant& restaurant) {
    // A fixed number of orders wins over any estimate from the target. A target type not handled
    // below yields 0 customers and so a rating of 0.
    if (subLevel.GetNumOrders() > 0) {
        return subLevel.GetNumOrders();
    }
    const GameConfig::GeneralConfig& general = config.General;
    const auto& [type, count] = subLevel.Target;
    const Range density = GetEstimateDensity(subLevel);
    if (type == "likes") {
        return count + Padding(general.LikesPaddingMin, general.LikesPaddingMax);
    }
    if (type == "dishes") {
        return CountOrdersFor(count + Padding(general.DishesPaddingMin, general.DishesPaddingMax), density);
    }
    if (type == "money") {
        const int dishValue = restaurant.DishValue < 1 ? UsualDishValue : restaurant.DishValue;
        // Money still to earn divided by the worth of a mean order: a target of 200 with a combo
        // of 20, 2 dishes per order and a dish value of 10 gives 180 / 20 = 9.
        return static_cast<int>(std::nearbyint((count - subLevel.Combo) / (density.Mean() * dishValue)));
    }
    return 0;
}

// The first source that is set decides: the fixed density, then the bounds, then the sizes of the
// listed orders, then the usual value. A lone bound serves as both ends, so a maximum of 3 without
// a minimum gives {3, 3}.
Range DifficultyMap::GetEstimateDensity(const GameConfig::Sublevel& subLevel) {
    if (subLevel.Density > 0) {
        return {subLevel.Density, subLevel.Density};
    }
    if (subLevel.MinDensity > 0 || subLevel.MaxDensity > 0) {
        return {subLevel.MinDensity > 0 ? subLevel.MinDensity : subLevel.MaxDensity,
                subLevel.MaxDensity > 0 ? subLevel.MaxDensity : subLevel.MinDensity};
    }
    return subLevel.Orders.empty() ? Range{UsualDensity, UsualDensity} : SizesOf(subLevel.Orders);
}

Range DifficultyMap::GetEstimateSpawn(const GameConfig::Sublevel& subLevel, const GameConfig::Config& config) {
    return EstimateTimes(subLevel.Spawn, subLevel.MinSpawn, subLevel.MaxSpawn, config.General.Spawn.Time);
}

Range DifficultyMap::GetEstimateWait(const GameConfig::Sublevel& subLevel, const GameConfig::Config& config) {
    return EstimateTimes(subLevel.Wait, subLevel.MinWait, subLevel.MaxWait, config.General.Wait.Time);
}

void DifficultyMap::PrintDifficulty(const Entry& info) {
    // Green stays at full strength while red grows: a difficulty of 2.5 gives 128, and from
    // HardDifficulty upwards it stays at 255.
    const auto red = static_cast<int>(std::nearbyint(std::clamp(info.difficulty / HardDifficulty, 0.0f, 1.0f) * 255));
    Log::Info("{}: <color=#{:02X}FF00>{}</color>", info.level.ToString(), red, info.difficulty);
}

} // namespace Utilities
