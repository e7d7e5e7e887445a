#pragma once

#include "engine/core/Time.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/machines/Machine.h"

#include <optional>

class PlateMaskEffect;

/// The station on whose plates the player stacks a dish. Every new plate starts with the station's default foods. A
/// tapped plate goes to a customer who ordered it, or on to the target machine; two taps within 0.4 s throw it away.
class DishAssembler final : public Machine {
public:
    static void Describe(Schema<DishAssembler>& schema);

    bool ShouldBeActive(RestaurantInit& init, PlayerData::HouseData* house) override;
    bool SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) override;

    const std::vector<std::string>& DefaultFoods() const { return _defaultFoods; }
    /// The names of the configured dishes that its plates can become.
    const std::vector<std::string>& DishNames() const { return _dishes; }
    const std::vector<DishFoodReplacements>& FoodReplacemenets() const { return _foodReplacements; }
    const std::vector<GameConfig::Dish>& DishConfigs() const { return _dishConfigs; }
    const std::vector<GameConfig::Mask>& MaskConfigs() const { return _maskConfigs; }
    Ref<Machine> TargetMachine() const { return _targetMachine; }

protected:
    void OnPreSlotInit(RestaurantInit& init) override;

private:
    void SetDishConfigs(RestaurantInit& init);

    std::vector<std::string> _dishes;
    std::vector<std::string> _defaultFoods;
    std::string _foodThatControlsAvailability;
    Ref<Machine> _targetMachine;
    bool _canServeCustomersDirectly = false;
    std::vector<DishFoodReplacements> _foodReplacements;

    std::vector<GameConfig::Dish> _dishConfigs;
    std::vector<GameConfig::Mask> _maskConfigs;
};

/// One plate of an assembling station. It always holds a plate; one that leaves is replaced in the same step.
class DishAssemblerSlot final : public MachineSlot {
public:
    enum class State { Unavailable, Available };

    static void Describe(Schema<DishAssemblerSlot>& schema);

    void Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
              TimeSource& timeSource) override;
    bool HandleTap() override;
    bool IsAvailable(std::string_view foodId) const override;
    bool IsAvailable(const std::vector<std::string>& foods) const override;
    void PlaceFood(const std::string& foodId) override { PlaceFood(foodId, false); }
    void PlaceFood(const std::string& foodId, bool hideFood);
    void PlaceFoods(const std::vector<std::string>& foods) override;

    /// After the player confirmed it.
    void TrashDish();
    void HideFood(int index) const;
    void UnHideFood(bool all, int index) const;
    void SetState(State state) { _state = state; }

    State GetState() const { return _state; }
    Ref<::Dish> GetDish() const { return _dish; }
    Ref<::PlateMaskEffect> PlateMaskEffect() const { return _plateMaskEffect; }

private:
    static constexpr float DoubleClickInterval = 0.4f;

    DishAssembler& Assembler() const { return static_cast<DishAssembler&>(GetMachine()); }
    void CreateDish();
    void PlaceDefaultFoods();
    /// A fresh plate in place of the one that left.
    void Renew();
    void ThrowAway();

    Ref<::PlateMaskEffect> _plateMaskEffect;

    State _state = State::Unavailable;
    Ref<::Dish> _dish;
    std::optional<Time::Ticks> _lastClickTime;
};
