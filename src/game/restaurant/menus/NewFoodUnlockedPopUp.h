#pragma once

#include "game/data/save/HouseData.h"
#include "game/restaurant/level/RestaurantEvents.h"

class Kit;

/// Announces a kit's food on the level where it unlocks. It does not open yet: the food counts as announced, and the
/// level goes on at once.
class NewFoodUnlockedPopUp {
public:
    static void Show(Kit& /*kit*/, RestaurantInit& /*init*/, PlayerData::UpgradeData* upgradeData) {
        if (upgradeData) {
            upgradeData->FoodUnlockPopUpShown = true;
        }
        RestaurantEvents::UnpauseEvent.Raise();
    }
};
