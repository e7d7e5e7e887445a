#pragma once

#include "game/restaurant/machines/CookingMachine.h"
#include "game/restaurant/machines/CookingSlot.h"

class Dish;

/// What one raw food on a dish becomes when it is cooked, and when it burns.
struct DishConverterSlotItems {
    static void Describe(Schema<DishConverterSlotItems>& schema);

    std::string SourceFoodId;
    std::string ConvertedFoodId;
    std::string BurntFoodId;
};

/// A machine that cooks a whole assembled dish at once, such as an oven that bakes a tart.
class DishConverter final : public CookingMachine {
public:
    static void Describe(Schema<DishConverter>& schema);

    bool SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) override;
    bool ShouldBeActive(RestaurantInit& init, PlayerData::HouseData* house) override;

    /// The raw, cooked and burnt dishes, as far as the kitchen has them.
    const std::vector<GameConfig::Dish>& DishConfigs() const { return _dishConfigs; }
    const std::vector<GameConfig::Mask>& MaskConfigs() const { return _maskConfigs; }
    Ref<Machine> TargetMachine() const { return _targetMachine; }

protected:
    void OnPreSlotInit(RestaurantInit& init) override;
    int BaseOvercookTime() const override;

private:
    void SetDishConfigs(RestaurantInit& init);

    std::string _inputDishId;
    std::string _outputDishId;
    std::string _burntDishId;
    bool _isBurnable = false;
    Ref<Machine> _targetMachine;
    std::string _foodThatControlsAvailability;

    std::vector<GameConfig::Dish> _dishConfigs;
    std::vector<GameConfig::Mask> _maskConfigs;
};

/// One place of a dish converter. It holds a dish of its own, on which each food turns into its cooked form.
class DishConverterSlot final : public CookingSlot {
public:
    static void Describe(Schema<DishConverterSlot>& schema);

    bool IsAvailable(const std::vector<std::string>& foods) const override;
    void PlaceFoods(const std::vector<std::string>& foods) override;

    Ref<::Dish> GetDish() const { return _dish; }
    /// What the food on the dish becomes when cooked; empty for one that the slot's table does not list.
    std::string Converted(const std::string& sourceFood) const;

protected:
    void Prepare() override { CreateDish(); }
    std::vector<std::string> Contents() const override;
    void ShowContents() override;
    void Empty() override;

private:
    void CreateDish();
    /// Empty when the table does not list the food, which then leaves the dish as it cooks.
    std::string GetActualFoodFromItemsForState(const std::string& sourceFood) const;

    std::vector<DishConverterSlotItems> _items;

    Ref<::Dish> _dish;
    std::vector<std::string> _foods;
};
