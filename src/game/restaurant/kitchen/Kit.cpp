/*
 * Turns taps on a kit into food in its target machine, and runs the unlocking of the kit in the
 * restaurant. Init looks up the upgrade, then decides whether the kit is active and whether its
 * food has to be announced. The announcement is a routine that waits while the shared
 * RestaurantInit still has NewGoal set; NewGoalComplete lowers that flag on an unpause, which lets
 * the routine go on.
 */
#include "game/restaurant/kitchen/Kit.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/restaurant/dishes/ItemLevelDisplay.h"
#include "game/restaurant/effects/FoodPlaceEffect.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/machines/Machine.h"
#include "game/restaurant/menus/NewFoodUnlockedPopUp.h"

REGISTER_COMPONENT(Kit);

namespace {

constexpr Vec2 WigglePunch{0.25f, -0.25f};
constexpr float WiggleSeconds = 1.5f;
constexpr int WiggleVibrato = 2;

} // namespace

void Kit::Describe(Schema<Kit>& schema) {
    schema.Required("id", &Kit::_id);
    schema.Required("outputFoodId", &Kit::_outputFoodId);
    schema.Field("useMachineID", &Kit::_useMachineID);
    schema.Required("targetMachine", &Kit::_targetMachine);
    schema.Field("itemLevels", &Kit::_itemLevels);
    schema.Field("fillAllSlots", &Kit::_fillAllSlots);
    schema.Field("prereqKit", &Kit::_prereqKit);
    schema.Field("placementSound", &Kit::_placementSound);
    schema.Field("foodPlaceEffect", &Kit::_foodPlaceEffect);
    schema.Field("newFoodSprite", &Kit::_newFoodSprite);
}

void Kit::Init(RestaurantInit& init) {
    RestaurantObject::Init(init);
    // Subscribed before the unlock check, which unsubscribes again when nothing is to be
    // announced. Where that check returns early, _restaurantInit stays null and NewGoalComplete
    // does nothing.
    Restaurant::Events::UnpauseEvent.Subscribe(this, &Kit::NewGoalComplete);
    _upgradeId = _useMachineID ? _id : _outputFoodId;
    // Like the machines, a kit outside a level's controller stands at its first level.
    _level = init.Restaurant ? init.Restaurant->GetLevelForUpgrade(_upgradeId) : 0;
    _upgradeData = init.Restaurant ? init.Restaurant->GetUpgradeData(_upgradeId) : nullptr;
    // Missing upgrade data counts as already announced, so NewFoodPopup never starts with a null
    // _upgradeData.
    _upgradeFoodUnlockPopUpShown = !_upgradeData || _upgradeData->FoodUnlockPopUpShown;
    if (_level < 0) {
        Log::Warning("No upgrade data for: {}", _upgradeId);
        _level = 0;
    }
    if (_itemLevels) {
        _itemLevels->SetLevel(_level);
    }
    SetActiveBasedOnPlayerLevel(init);
    // Kept from before the first shake, so that Wiggle can return to it.
    _originalScale = GetObject().LocalScale();
}

void Kit::SetActiveBasedOnPlayerLevel(RestaurantInit& init) {
    const GameConfig::Kit* config = init.RestaurantConfig->GetKit(_id);
    if (!config || !init.Restaurant) {
        return;
    }
    const int unlocked = init.Restaurant->GetLastLevelUnlocked();
    GetObject().SetActive(unlocked >= config->MinLevel);
    // With a MinLevel of 5, progress 4 hides the kit, 5 shows and announces it, and 6 only shows
    // it. Progress 0 never announces, even for a MinLevel of 0.
    if (unlocked != 0 && unlocked == config->MinLevel && !_upgradeFoodUnlockPopUpShown) {
        _restaurantInit = init;
        StartRoutine(NewFoodPopup(init));
    } else {
        Restaurant::Events::UnpauseEvent.Unsubscribe(this);
    }
}

Routine Kit::NewFoodPopup(Ref<RestaurantInit> init) {
    // The wait also ends when the init is gone; the check below then leaves without pausing the
    // level.
    co_await Until([init] { return !init || !init->NewGoal; });
    if (!init) {
        co_return;
    }
    Restaurant::Events::PauseEvent.Raise();
    NewFoodUnlockedPopUp::Show(*this, *init, _upgradeData);
}

void Kit::NewGoalComplete() {
    if (_restaurantInit) {
        // One unpause is enough, so the subscription ends here, before the flag releases the
        // waiting popup.
        Restaurant::Events::UnpauseEvent.Unsubscribe(this);
        _restaurantInit->NewGoal = false;
    }
}

void Kit::OnPointerDown(const PointerEvent&) {
    const bool placed = _fillAllSlots ? _targetMachine->FillAllSlotsWithFood(_outputFoodId)
                                      : _targetMachine->PlaceFood(_outputFoodId, nullptr, nullptr, this);
    if (placed) {
        SoundPicker::PlaySound(_placementSound);
        Restaurant::Events::ItemTappedEvent.Raise(_id);
    } else if (_prereqKit && _targetMachine->CanFoodBePlaced(_prereqKit->OutputFoodId())) {
        _prereqKit->Wiggle();
    }
}

void Kit::Wiggle() {
    // A shake under way has changed the scale, so it is reset first; otherwise the next punch
    // would start from a distorted size. A running tween is restarted rather than joined by a
    // second one.
    GetObject().SetLocalScale(_originalScale);
    if (!_tweener.IsDone()) {
        _tweener.Restart();
        return;
    }
    _tweener = Tween::PunchScale(GetObject(), WigglePunch, WiggleSeconds, WiggleVibrato, 1);
}
