/*
 * Sets up the buttons of one house's map from the configuration and the save. Layout first checks
 * that the house is in both; the four steps after it dereference those lookups without asking
 * again, so they must be run only through it. Kitchens come first, then the player's current
 * level, the bonus levels and the house selector. A kitchen or level button with nothing to show
 * is switched off, not removed, so a later Layout can bring it back.
 */
#include "game/worldmap/WorldMapLayout.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/events/streaks/StreakManager.h"
#include "game/progression/icecream/IceCreamTruck.h"
#include "game/worldmap/BonusLevelButton.h"
#include "game/worldmap/HouseButton.h"
#include "game/worldmap/HouseSelector.h"
#include "game/worldmap/LevelButton.h"
#include "game/worldmap/ThemeButton.h"

#include <algorithm>

REGISTER_COMPONENT(WorldMapLayout);

using PlayerData::Profile;

namespace {

const GameConfig::House* ConfigHouse(std::string_view name) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->GetHouse(name) : nullptr;
}

// Null without a profile or when GetHouse finds none. A non-null answer thus also proves that
// there is a profile, which LayoutLevel and LayoutHouses count on.
PlayerData::HouseData* SavedHouse(std::string_view name) {
    const Ref<Profile> player = Profile::Instance();
    return player ? player->GetHouse(name) : nullptr;
}

} // namespace

void WorldMapLayout::Describe(Schema<WorldMapLayout>& schema) {
    schema.Required("house", &WorldMapLayout::_house);
    schema.Required("themeButtons", &WorldMapLayout::_themeButtons);
    schema.Required("levelButton", &WorldMapLayout::_levelButton);
    schema.Field("levelOffset", &WorldMapLayout::_levelOffset);
    schema.Field("bonusLevelButtons", &WorldMapLayout::_bonusLevelButtons);
    schema.Field("bonusLevelBlimps", &WorldMapLayout::_bonusLevelBlimps);
    schema.Field("avoidObjects", &WorldMapLayout::_avoidObjects);
    schema.Field("iceCreamTruck", &WorldMapLayout::_iceCreamTruck);
    schema.Field("bonusLevels", &WorldMapLayout::_bonusLevels);
    schema.Field("houseSelector", &WorldMapLayout::_houseSelector);
}

void WorldMapLayout::Layout() {
    if (!ConfigHouse(_house) || !SavedHouse(_house)) {
        Log::Error("The map of {} needs the house in the configuration and in the save", _house);
        return;
    }
    LayoutThemes();
    LayoutLevel();
    LayoutBonusLevels();
    LayoutHouses();
}

void WorldMapLayout::LayoutThemes() {
    const GameConfig::House& house = *ConfigHouse(_house);
    PlayerData::HouseData& saved = *SavedHouse(_house);
    for (int i = 0; i < std::ssize(_themeButtons); ++i) {
        // The save is asked only for restaurants that the configuration has; a button beyond
        // those, or without a record, is hidden. With three restaurants and five buttons, the last
        // two are switched off.
        PlayerData::RestaurantData* restaurant = i < std::ssize(house.Restaurants) ? saved.GetRestaurant(i) : nullptr;
        ThemeButton& button = *_themeButtons[i];
        button.GetObject().SetActive(restaurant != nullptr);
        if (restaurant) {
            button.SetButton(*restaurant, house.GetHouseLevelNum(i, 0), i);
        }
    }
}

void WorldMapLayout::LayoutLevel() {
    const GameConfig::Config& config = *ConfigPlugin::Current();
    const Ref<Profile> player = Profile::Instance();
    // An index past the end is held at the last level: 50 of 50 levels becomes 49. With no levels
    // at all it becomes -1, and nothing is parsed.
    const int levelIndex = std::min(player->LevelIndex(), config.GetNumLevels() - 1);
    const std::optional<Utilities::LevelInfo> level =
        levelIndex >= 0 ? Utilities::LevelInfo::Parse(config.GetLevel(levelIndex)) : std::nullopt;
    const GameConfig::House& house = *ConfigHouse(_house);
    // The current level may lie in another house, and then this map has none to offer.
    const bool here = level && level->House == house.HouseNum && level->Restaurant < std::ssize(_themeButtons);
    Object& button = _levelButton->GetObject();
    button.SetActive(here);
    if (!here) {
        return;
    }
    _levelButton->SetButton(levelIndex, level->ToDisplayNumber(), level->House, level->Restaurant, level->Sublevel,
                            false);
    // Has to follow SetButton, since the streak is matched against the level just stored.
    _levelButton->RegisterStreakLevel(StreakManager::Instance());
    const Object& theme = _themeButtons[level->Restaurant]->GetObject();
    button.SetAnchoredPosition(theme.AnchoredPosition() + _levelOffset);
}

void WorldMapLayout::LayoutBonusLevels() {
    const GameConfig::House& house = *ConfigHouse(_house);
    const GameConfig::BonusLevels& configured = ConfigPlugin::Current()->BonusLevels;
    // The house's own list wins, then the one named default, then the layout's _bonusLevels. A
    // list that is found but empty still counts, and hides the bonus buttons.
    const auto placed = configured.LevelLocations.find(
        configured.LevelLocations.contains(house.Name) ? std::string_view(house.Name) : "default");
    const std::vector<int>& locations = placed == configured.LevelLocations.end() ? _bonusLevels : placed->second;
    PlayerData::HouseData& saved = *SavedHouse(_house);
    for (int i = 0; i < std::ssize(_bonusLevelButtons); ++i) {
        BonusLevelButton& button = *_bonusLevelButtons[i];
        const bool shown = i < std::ssize(locations);
        button.GetObject().SetActive(shown);
        if (shown) {
            button.SetButton(i, locations[i], house.HouseNum, RestaurantOf(house, locations[i]), saved,
                             _levelButton->GetObject());
            // Switching the feature off leaves the buttons on the map, but locked.
            if (!configured.Enabled) {
                button.KeepLocked();
            }
        }
    }
    for (int j = 0; j < std::ssize(_bonusLevelBlimps); ++j) {
        BonusLevelBlimp& blimp = *_bonusLevelBlimps[j];
        // Blimps carry on the numbering where the buttons stop: with three buttons and five
        // locations, the buttons take 0 to 2 and the first two blimps take 3 and 4.
        const int i = static_cast<int>(_bonusLevelButtons.size()) + j;
        const bool shown = i < std::ssize(locations);
        blimp.GetObject().SetActive(shown);
        if (shown) {
            blimp.SetButton(i, locations[i], house.HouseNum, RestaurantOf(house, locations[i]), saved,
                            blimp.GetObject(), _avoidObjects, _iceCreamTruck ? &_iceCreamTruck->AvoidObjs() : nullptr);
            if (!configured.Enabled) {
                blimp.KeepLocked();
            }
        }
    }
}

// The house-wide level number counts from 1.
int WorldMapLayout::RestaurantOf(const GameConfig::House& house, int houseLevel) {
    int restaurant = 0;
    // The comparison is strict: if GetHouseLevelNum(1, 0) gives 10, level 10 still belongs to
    // restaurant 0 and level 11 to restaurant 1. The bound keeps later levels in the last
    // restaurant, and a house without restaurants gives 0.
    while (restaurant + 1 < std::ssize(house.Restaurants) && house.GetHouseLevelNum(restaurant + 1, 0) < houseLevel) {
        ++restaurant;
    }
    return restaurant;
}

void WorldMapLayout::LayoutHouses() {
    if (!_houseSelector) {
        return;
    }
    const GameConfig::Config& config = *ConfigPlugin::Current();
    const int maxUnlocked = Profile::Instance()->MaxHouseUnlocked();
    const int thisHouse = ConfigHouse(_house)->HouseNum;
    // The first entry stands in when this house has none in the selector.
    int selected = 0;
    const std::vector<Ref<HouseSelectorButton>> buttons = _houseSelector->Buttons();
    for (int i = 0; i < std::ssize(buttons); ++i) {
        HouseSelectorButton& entry = *buttons[i];
        const int number = entry.HouseNumber();
        if (const Ref<HouseButton> picture = entry.GetComponent<HouseButton>()) {
            picture->SetButton(number, i);
        }
        // A house that is not configured is marked as coming soon, whatever the save says. For the
        // others, a maxUnlocked of 2 leaves house 2 open and house 3 locked.
        if (!config.GetHouse(number)) {
            entry.ComingSoon();
        } else {
            entry.SetLocked(number > maxUnlocked);
        }
        if (number == thisHouse) {
            selected = i;
        }
    }
    if (!buttons.empty()) {
        _houseSelector->ScrollToIndex(selected);
    }
}
