#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "game/foundation/sound/Sounds.h"
#include "game/restaurant/level/RestaurantObject.h"

class FoodPlaceEffect;
class ItemLevelDisplay;
class Machine;

namespace PlayerData {
struct UpgradeData;
}

/// The tappable source of one raw ingredient: a stack of dough, a jug of lemons. A tap puts a portion into its target
/// machine, or fills every free slot there. It stays hidden until the restaurant's progress reaches its unlock level,
/// and on that level it announces its food once.
class Kit final : public RestaurantObject, public PointerDownHandler {
public:
    static void Describe(Schema<Kit>& schema);

    void Init(RestaurantInit& init) override;
    void OnPointerDown(const PointerEvent& event) override;

    /// A shake that shows the player what has to go into the machine first.
    void Wiggle();

    const std::string& Id() const { return _id; }
    const std::string& OutputFoodId() const { return _outputFoodId; }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    Ref<::FoodPlaceEffect> FoodPlaceEffect() const { return _foodPlaceEffect; }
    const Asset<Sprite>& NewFoodSpirte() const { return _newFoodSprite; }
    const std::string& UpgradeId() const { return _upgradeId; }
    Ref<Machine> TargetMachine() const { return _targetMachine; }

private:
    void SetActiveBasedOnPlayerLevel(RestaurantInit& init);
    void NewGoalComplete();
    Routine NewFoodPopup(Ref<RestaurantInit> init);

    std::string _id;
    std::string _outputFoodId;
    bool _useMachineID = false;
    Ref<Machine> _targetMachine;
    Ref<ItemLevelDisplay> _itemLevels;
    bool _fillAllSlots = false;
    Ref<Kit> _prereqKit;
    Sounds _placementSound = Sounds::None;
    Ref<::FoodPlaceEffect> _foodPlaceEffect;
    Asset<Sprite> _newFoodSprite;

    int _level = 0;
    Vec2 _originalScale{1};
    Tween _tweener;
    std::string _upgradeId;
    Ref<RestaurantInit> _restaurantInit;
    PlayerData::UpgradeData* _upgradeData = nullptr;
    bool _upgradeFoodUnlockPopUpShown = true;
};
