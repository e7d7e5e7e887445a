#include "game/data/save/Profile.h"

#include "game/data/config/ConfigPlugin.h"

namespace PlayerData {
namespace {

void SyncUpgrades(RestaurantData& restaurant, const GameConfig::Restaurant& config) {
    std::erase_if(restaurant.Upgrades, [&](const UpgradeData& saved) { return !config.GetUpgrade(saved.Name); });
    for (const GameConfig::Upgrade& upgrade : config.Upgrades) {
        if (UpgradeData* saved = GameConfig::FindBy(restaurant.Upgrades, &UpgradeData::Name, upgrade.Name)) {
            saved->Level = std::min(saved->Level, upgrade.GetNumLevels());
        } else {
            restaurant.Upgrades.push_back({.Name = upgrade.Name});
        }
    }
}

} // namespace

bool Profile::IsSeasonalEventComplete(std::string_view eventId) const {
    return std::ranges::find(_completedSeasonalEvents, eventId) != _completedSeasonalEvents.end();
}

void Profile::SetDifficultyOverride(const std::string& id) {
    if (std::exchange(_difficultyOverride, id) != id) {
        UpdateUserDataEvent.Raise("difficultyOverride", id);
    }
}

HouseData* Profile::GetHouse(std::string_view houseId) {
    HouseData* house = GameConfig::FindBy(_houses, &HouseData::Name, houseId);
    if (!house) {
        Log::Warning("No house found for ({})", houseId);
    }
    return house;
}

HouseData* Profile::GetHouse(int houseNum) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(houseNum) : nullptr;
    return house ? GetHouse(house->Name) : nullptr;
}

void Profile::SyncHouseDataWithConfig(HouseData& house, const GameConfig::House& config) {
    for (std::size_t position = 0; position < config.Restaurants.size(); ++position) {
        if (position == house.Restaurants.size()) {
            house.Restaurants.push_back({.Theme = config.Restaurants[position].Theme});
        }
        SyncUpgrades(house.Restaurants[position], config.Restaurants[position]);
    }
}

} // namespace PlayerData
