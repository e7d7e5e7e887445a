/*
 * Finds the restaurant whose theme name was given to Setup and shows it as open or locked.
 * InitNode turns the name into an index and the index into the saved record, so ThemeIndex and
 * IsAvailable mean something only after it has run. The button handler and HandleClick share one
 * path, ButtonPressed.
 */
#include "game/frontend/levelselect/LevelSelectNodeTheme.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/config/records/House.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/widgets/Wiggle.h"
#include "game/frontend/popups/LockedThemePopUp.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <algorithm>

REGISTER_COMPONENT(LevelSelectNodeTheme);

using RestaurantState = PlayerData::RestaurantData::RestaurantState;

void LevelSelectNodeTheme::Describe(Schema<LevelSelectNodeTheme>& schema) {
    schema.Required("themeImage", &LevelSelectNodeTheme::_themeImage);
    schema.Required("wiggle", &LevelSelectNodeTheme::_wiggle);
    schema.Required("unavailableRoot", &LevelSelectNodeTheme::_unavailableRoot);
    schema.Required("availableRoot", &LevelSelectNodeTheme::_availableRoot);
    schema.Handler("ButtonPressed", &LevelSelectNodeTheme::ButtonPressed);
}

void LevelSelectNodeTheme::InitNode() {
    // Both roots go off first, so a theme that is not found shows neither.
    _unavailableRoot->SetActive(false);
    _availableRoot->SetActive(false);
    _wiggle->SetEnabled(false);
    const std::vector<GameConfig::Restaurant>& restaurants = HouseConfig()->Restaurants;
    const auto found = std::ranges::find(restaurants, _themeName, &GameConfig::Restaurant::Theme);
    if (found == restaurants.end()) {
        Log::Error("Couldn't find restaurant: {}", _themeName);
        return;
    }
    // The position in the list is also the key to the record and the icon: the third restaurant
    // has index 2.
    _themeIndex = static_cast<int>(found - restaurants.begin());
    _restaurantData = GetHouseData()->GetRestaurant(_themeIndex);
    _themeStartLevelIndex = 0;
    _themeImage->SetSprite(LockedThemePopUp::GetThemeIcon(HouseConfig()->HouseNum, _themeIndex));
    // A missing record counts as not available.
    _isAvailable = _restaurantData && _restaurantData->State == RestaurantState::Available;
    _wiggle->SetEnabled(_isAvailable);
    _availableRoot->SetActive(_isAvailable);
    _unavailableRoot->SetActive(!_isAvailable);
}

void LevelSelectNodeTheme::ButtonPressed() {
    // Sent for a locked theme too; a receiver can ask the node whether it is available.
    SanctuaryEvents::ThemeNodeSelected(*this);
}
