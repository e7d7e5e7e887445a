#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/core/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "game/data/config/records/Kitchen.h"
#include "game/foundation/sound/Sounds.h"
#include "game/restaurant/level/BoostType.h"
#include "game/restaurant/level/LevelTypes.h"
#include "game/restaurant/level/RestaurantObject.h"

#include <string>
#include <vector>

class DishAssemblerSlot;
class Dish;
class DishBank;
class FoodConverter;
class FoodConverterSlot;
class FoodFlipEffect;
class FoodSpriteBank;
class FoodSpriteOverride;
class ItemLevelDisplay;
class Kit;
class Machine;
class Restaurant;

namespace PlayerData {
struct HouseData;
}

/// One place of a machine that holds a food or a dish, and that the player taps.
/// It answers a press on its own collider, if it has one.
class MachineSlot : public Component, public PointerDownHandler {
public:
    static void Describe(Schema<MachineSlot>& schema);

    /// Raised by the slot on every change of its state.
    Event<MachineSlot&> OnSlotChangedState;

    virtual void Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
                      TimeSource& timeSource);
    virtual void Terminate() {}
    /// True when the tap was used.
    virtual bool HandleTap() = 0;
    virtual bool IsAvailable(std::string_view /*foodId*/) const { return false; }
    virtual void PlaceFood(const std::string& /*foodId*/) {}
    virtual bool IsAvailable(const std::vector<std::string>& /*foods*/) const { return false; }
    virtual void PlaceFoods(const std::vector<std::string>& foods);

    bool Enabled() const { return _enabled; }
    Machine& GetMachine() const { return *_machine; }
    Ref<FoodSpriteBank> GetFoodSpriteBank() const { return _foodSpriteBank; }
    Ref<DishBank> Dishes() const { return _dishes; }
    TimeSource& Clock() const { return *_timeSource; }

    void OnPointerDown(const PointerEvent& /*event*/) override { HandleTap(); }

    void SlotChangedState();
    /// A little jolt of the slot, from its own size.
    void Squish();
    /// Grows the slot in from nothing.
    void Create();
    /// Takes a dish from the bank and grows it in from nothing on this slot; empty when the bank has none left.
    Ref<Dish> GrowDish();

private:
    bool _enabled = false;
    Ref<Machine> _machine;
    Ref<FoodSpriteBank> _foodSpriteBank;
    Ref<DishBank> _dishes;
    Ref<TimeSource> _timeSource;
    Vec2 _originalScale{1};
};

/// A station of the kitchen: a fixed row of slots, of which its upgrade level enables the first few. Kits and other
/// machines put food into it; a finished slot that is tapped passes its content on or serves it.
class Machine : public RestaurantObject {
public:
    using Category = MachineCategory;

    static void Describe(Schema<Machine>& schema);

    void PreInit(TimeSource& timeSource) override;
    void Init(RestaurantInit& init) override;
    void Terminate() override;

    /// Takes one portion into the first slot that has room for it; the priority slot first. `from` is the object of
    /// the slot that the food comes from, if any.
    virtual bool PlaceFood(const std::string& foodId, Ref<Object> from, Ref<FoodConverter> converter, Ref<Kit> kit);
    /// Fills every slot that has room; true when at least one did.
    virtual bool FillAllSlotsWithFood(const std::string& foodId);
    /// A whole dish, into one slot.
    virtual bool PlaceFoods(const std::vector<std::string>& foods);
    virtual bool FillAllSlotsWithFoods(const std::vector<std::string>& foods);
    /// A finished slot was tapped; true when its content left it.
    virtual bool SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped);
    virtual bool ShouldBeActive(RestaurantInit& init, PlayerData::HouseData* house);

    Ref<MachineSlot> GetAvailableSlot(std::string_view foodId, Ref<Object> from, Ref<FoodConverter> converter);
    Ref<MachineSlot> GetAvailableSlot(const std::vector<std::string>& foods);
    bool CanFoodBePlaced(std::string_view foodId) { return bool(GetAvailableSlot(foodId, nullptr, nullptr)); }
    Asset<Sprite> GetFoodSprite(std::string_view foodId) const;

    void SetPrioritySlot(MachineSlot& slot);
    void ClearPrioritySlot();
    Ref<MachineSlot> PrioritySlot() const { return _prioritySlot; }
    bool HasPriorityToggleSlots() const { return _hasPriorityToggleSlots; }

    void PlaySlotTappedSound() const;
    void PlaySlotFilledSound() const;

    Ref<::Restaurant> GetRestaurant() const { return _restaurant; }
    const std::string& Id() const { return _id; }
    int Level() const { return _level; }
    int Portions() const { return _portions; }
    Category CategoryType() const { return _category; }
    int MaxNumSlots() const { return static_cast<int>(_slots.size()); }
    const std::vector<Ref<MachineSlot>>& Slots() const { return _slots; }
    const GameConfig::Machine* Config() const { return _config; }
    /// Zero times and portions for a machine that the configuration lacks.
    const GameConfig::Machine::MachineLevel& LevelConfig() const { return _levelConfig; }

protected:
    /// Before the slots are set up: where a machine reads its cook times.
    virtual void OnPreSlotInit(RestaurantInit& /*init*/) {}
    virtual void HandleSlotChangedState(MachineSlot& /*slot*/) {}

    /// Whether every base food of the food comes from a kit that the player has unlocked; an unknown food counts.
    bool IsFoodUnlocked(std::string_view foodId) const;
    /// Raises the tap of this machine and plays its sound.
    void ReportSent() const;

    std::string _id;

private:
    Ref<MachineSlot> TakePrioritySlot(const auto& isAvailable);
    void HandleItemTappedEvent(const std::string& item);
    void HandleFoodSentToTrashEvent() { ClearPrioritySlot(); }

    /// The food is on the plate at once, and shows when its flight lands.
    void FlipOnto(DishAssemblerSlot& plate, const std::string& foodId, FoodFlipEffect& flip);
    Routine WaitForFlipEffect(float seconds, Ref<DishAssemblerSlot> slot, bool all, int index);
    Routine WaitForPlaceEffect(float seconds, Ref<FoodConverterSlot> slot);

    Category _category = Category::None;
    std::vector<Ref<MachineSlot>> _slots;
    Ref<ItemLevelDisplay> _itemLevels;
    Sounds _slotFilledSound = Sounds::None;
    Sounds _slotTappedSound = Sounds::None;
    bool _overridePortions = false;
    int _portionsOverride = 0;
    bool _hasPriorityToggleSlots = false;

    Ref<::Restaurant> _restaurant;
    int _level = 0;
    int _portions = 0;
    const GameConfig::Machine* _config = nullptr;
    GameConfig::Machine::MachineLevel _levelConfig;
    Ref<FoodSpriteBank> _foodSpriteBank;
    Ref<FoodSpriteOverride> _foodSpriteOverride;
    Ref<MachineSlot> _prioritySlot;
    bool _dontClearPrioritySlot = false;
};

/// Pulses a slot that the next matching food goes to first, until the time runs out.
class MachineSlotPriorityIndicator final : public Component {
public:
    void Init(TimeSource& timeSource, int milliseconds, Callback<> timeout);
    void UpdateEndTime(int milliseconds);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    Ref<TimeSource> _timeSource;
    Vec2 _originalScale{1};
    int _startTime = 0;
    int _timeToDie = 0;
    Callback<> _indicatorTimeoutCallback;
};

/// One tap area over several slots: the first of them that uses the tap takes it.
class MachineSlotSharedInput final : public Component, public PointerDownHandler {
public:
    static void Describe(Schema<MachineSlotSharedInput>& schema);

    void OnPointerDown(const PointerEvent& event) override;

private:
    std::vector<Ref<MachineSlot>> _slots;
};
