/*
 * Builds the saved houses from the config, keeps them in step with it when it changes, and tracks
 * how far the player has unlocked them. Defaults come first, then the save is read over them, and
 * then `SyncHousesWithConfig` and `SyncMaxHouseUnlocked` repair what no longer fits. Houses are
 * matched by name, upgrades by name and restaurants by position. The pointers from `GetHouse` lead
 * into `_saved.houses`, so a change through them changes the save in memory, while storing it
 * takes a call of `SetHouse`.
 */
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/foundation/localization/Localize.h"

namespace PlayerData {
namespace {

using RestaurantState = RestaurantData::RestaurantState;

constexpr int FirstEventHouseNum = 1000;

CrateData CreateDefaultCrateData(const GameConfig::Crate& config) {
    return {.Location = config.Location,
            .Renovation = config.Renovation,
            .AppliedOption = config.AppliedOption,
            .LastCrate = config.LastCrate,
            .FirstCrate = config.FirstCrate};
}

PetData CreateDefaultPetData(const GameConfig::Pet& config) {
    PetData pet{.Id = config.Id, .DisplayName = Utils::LocalizeDict(config.Id + "_DisplayName", "RenovationNames")};
    pet.EnsureInteractionsExist();
    return pet;
}

// Makes the saved upgrades fit the config: unknown ones go, missing ones are added with default
// values, and the rest keep their level up to the number of levels there is. A saved level 5
// becomes 3 when the config now has 3 levels, and a saved 2 stays 2.
void SyncUpgrades(RestaurantData& restaurant, const GameConfig::Restaurant& config) {
    std::erase_if(restaurant.Upgrades, [&](const UpgradeData& saved) { return !config.GetUpgrade(saved.Name); });
    for (const GameConfig::Upgrade& upgrade : config.Upgrades) {
        if (UpgradeData* saved = restaurant.GetUpgrade(upgrade.Name)) {
            saved->Level = std::min(saved->Level, upgrade.GetNumLevels());
        } else {
            restaurant.Upgrades.push_back({.Name = upgrade.Name});
        }
    }
}

bool IsFullyRenovated(const HouseData& house) {
    // A negative option means that none is applied yet. A house without crates counts as
    // renovated.
    return std::ranges::all_of(house.Crates, [](const CrateData& crate) { return crate.AppliedOption >= 0; });
}

} // namespace

// Has to run before a save is read, because `ReadHouses` looks up the keys of just those houses
// that are already in the list. It appends without a search, so a second run would add each house
// twice.
void Profile::SetDefaultHouseData() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!config) {
        Log::Warning("ConfigPlugin doesn't exist!");
        return;
    }
    for (const auto* houses : {&config->Houses, &config->SeasonalEvents}) {
        for (const GameConfig::House& house : *houses) {
            AddHouseData(house);
        }
    }
}

void Profile::AddHouseData(const GameConfig::House& config) {
    HouseData& house = _saved.houses.emplace_back();
    house.Name = config.Name;
    std::ranges::transform(config.Crates(), std::back_inserter(house.Crates), CreateDefaultCrateData);
    std::ranges::transform(config.Pets, std::back_inserter(house.Pets), CreateDefaultPetData);
    // The new house has no restaurants yet, so this creates all of them.
    SyncHouseDataWithConfig(house, config);
}

RestaurantData Profile::CreateDefaultRestaurantData(const GameConfig::Restaurant& config) {
    RestaurantData restaurant{.Theme = config.Theme};
    SyncUpgrades(restaurant, config);
    return restaurant;
}

// Position alone ties a saved restaurant to its config, so a new one belongs at the end of the
// config's list; put in the middle, it would take over the progress of its neighbour. Saved
// restaurants beyond the config's count stay untouched.
void Profile::SyncHouseDataWithConfig(HouseData& house, const GameConfig::House& config) {
    for (std::size_t position = 0; position < config.Restaurants.size(); ++position) {
        if (position < house.Restaurants.size()) {
            SyncUpgrades(house.Restaurants[position], config.Restaurants[position]);
        } else {
            house.Restaurants.push_back(CreateDefaultRestaurantData(config.Restaurants[position]));
        }
    }
}

void Profile::SyncHousesWithConfig(const GameConfig::Config& config) {
    for (HouseData& house : _saved.houses) {
        if (const GameConfig::House* configured = config.GetHouse(house.Name)) {
            SyncHouseDataWithConfig(house, *configured);
        }
    }
    // Seasonal events are left out of this search. If the save knows houses up to 4 and the config
    // goes up to 6, then 6 is stored and `NewHouseAdded` is set.
    int highest = 0;
    for (const GameConfig::House& house : config.Houses) {
        highest = std::max(highest, house.HouseNum);
    }
    if (LastHouseNumInConfig() < highest) {
        SetLastHouseNumInConfig(highest);
        NewHouseAdded = true;
    }
}

/// Every other restaurant is opened by play.
void Profile::OpenFirstRestaurant() {
    // Runs on each load, and does nothing if house 0 is not found or has no restaurants.
    if (HouseData* house = GetHouse(0); house && !house->Restaurants.empty()) {
        house->Restaurants.front().State = RestaurantState::Available;
    }
}

HouseData* Profile::GetHouse(std::string_view houseId) {
    HouseData* house = GameConfig::FindBy(_saved.houses, &HouseData::Name, houseId);
    if (!house) {
        Log::Warning("No house found for ({})", houseId);
    }
    return house;
}

// Goes from the number to the name through the config, and from the name to the save. Null if
// there is no config or either step finds nothing.
HouseData* Profile::GetHouse(int houseNum) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(houseNum) : nullptr;
    return house ? GetHouse(house->Name) : nullptr;
}

void Profile::SetHouse(std::string_view houseId) {
    if (const HouseData* house = GetHouse(houseId)) {
        SetHouse(*house);
    }
}

bool Profile::IsHouseUnlocked(int houseNum) {
    if (houseNum == 0) {
        return true;
    }
    // A house that is not found or has no restaurants counts as locked.
    const HouseData* house = GetHouse(houseNum);
    return house && !house->Restaurants.empty() && house->Restaurants.front().State == RestaurantState::Available;
}

// Raises the stored number but does not lower it, unless it lies outside the config's houses. With
// 8 houses the last is 7: a stored 3 becomes 5 for a call with 5, a stored 5 ignores a call with
// 3, and a stored 12 is replaced by 3.
void Profile::SetMaxHouseUnlocked(int houseNum) {
    const int lastHouse = GameConfig::CountOf(ConfigPlugin::Instance()->GetConfig()->Houses) - 1;
    int& unlocked = _saved.maxHouseUnlocked;
    if (unlocked < houseNum || unlocked < 0 || unlocked > lastHouse) {
        unlocked = std::min(houseNum, lastHouse);
        UpdateMultiUserDataEvent.Raise({{SaveKeys::MaxHouseUnlocked, std::to_string(unlocked)}});
    }
}

void Profile::SetMaxHouseUnlocked(const HouseData& house) {
    const GameConfig::House* config = ConfigPlugin::Instance()->GetConfig()->GetHouse(house.Name);
    // Numbers from 1000 up must not get through, as the limit is taken from the count of `Houses`
    // and they would be cut down to the last house.
    if (config && config->HouseNum < FirstEventHouseNum) {
        SetMaxHouseUnlocked(config->HouseNum);
    }
}

// Works the number out from the renovations: the highest position whose predecessor is fully
// renovated. With houses 0 and 1 done out of four, it is 2. House 0 needs no predecessor, so the
// result is at least 0.
void Profile::SyncMaxHouseUnlocked(const GameConfig::Config& config) {
    int unlocked = 0;
    for (int next = 1; next < GameConfig::CountOf(config.Houses); ++next) {
        if (const HouseData* before = GetHouse(config.Houses[next - 1].Name); before && IsFullyRenovated(*before)) {
            unlocked = next;
        }
    }
    SetMaxHouseUnlocked(unlocked);
}

void Profile::SetLastHouseNumInConfig(int houseNum) {
    // Keeps the highest number seen, so a config with fewer houses changes nothing.
    if (_saved.lastHouseNumInConfig < houseNum) {
        _saved.lastHouseNumInConfig = houseNum;
        UpdateMultiUserDataEvent.Raise({{SaveKeys::LastHouseNumInConfig, std::to_string(houseNum)}});
    }
}

} // namespace PlayerData
