#pragma once

#include "game/restaurant/machines/CookingMachine.h"
#include "game/restaurant/machines/CookingSlot.h"

class FoodFlipEffect;
class SpriteRenderer;

/// What a food converter makes of one food, and where the result goes.
struct FoodConverterFoodInfo {
    static void Describe(Schema<FoodConverterFoodInfo>& schema);

    std::string InputFoodId;
    std::string OutputFoodId;
    /// Empty for a food that cannot burn.
    std::string BurntFoodId;
    /// None to serve it to customers.
    Ref<Machine> TargetMachine;
};

/// A machine that turns one food into another over time: a griddle, a tap that fills a glass.
class FoodConverter final : public CookingMachine {
public:
    static void Describe(Schema<FoodConverter>& schema);

    void Init(RestaurantInit& init) override;
    bool SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) override;
    bool ShouldBeActive(RestaurantInit& init, PlayerData::HouseData* house) override;

    /// The first entry that takes, or makes, the food; null when none does.
    const FoodConverterFoodInfo* GetInfoForInputFood(std::string_view foodId) const;
    const FoodConverterFoodInfo* GetInfoForOutputFood(std::string_view foodId) const;
    const std::vector<FoodConverterFoodInfo>& Foods() const { return _foods; }
    bool AutoPlacesFood() const { return _autoPlaceFood; }

    bool PlateFullShown() const { return _plateFullShown; }
    void SetPlateFullShown(bool shown) { _plateFullShown = shown; }

protected:
    int BaseOvercookTime() const override;
    void HandleSlotChangedState(MachineSlot& slot) override;

private:
    void AutoPlace();

    bool _autoPlaceFood = false;
    std::vector<FoodConverterFoodInfo> _foods;
    bool _plateFullShown = false;
};

/// One place of a food converter: it shows the raw food, then the cooked one, then perhaps the burnt one.
class FoodConverterSlot final : public CookingSlot {
public:
    static void Describe(Schema<FoodConverterSlot>& schema);

    bool IsAvailable(std::string_view foodId) const override;
    void PlaceFood(const std::string& foodId) override;
    /// Places the food with its picture hidden, while a picture of it is still flying in.
    void PlaceFoodHide(const std::string& foodId);
    void UnHideFood();

    Ref<::FoodFlipEffect> FoodFlipEffect() const { return _foodFlipEffect; }
    /// Where the food is drawn, in the world.
    Vec3 FoodSpriteTransform() const;
    /// The food that is cooking or cooked, or none.
    const std::string* Food() const {
        const bool holds = GetState() == State::Processing || GetState() == State::Complete;
        return holds && !_foods.empty() ? &_foods.front() : nullptr;
    }

    void OnStart() override;

protected:
    std::vector<std::string> Contents() const override { return _foods; }
    void ShowContents() override;
    void Empty() override { ClearFoodSprite(); }
    void AfterSent() override;

private:
    FoodConverter& Converter() const { return static_cast<FoodConverter&>(GetMachine()); }
    void SetFoodSprite(const std::string& foodId);
    void ClearFoodSprite();

    Ref<SpriteRenderer> _foodSprite;
    Ref<::FoodFlipEffect> _foodFlipEffect;
    bool _shouldFoodBeCentered = false;

    FoodConverterFoodInfo _foodInfo;
    std::vector<std::string> _foods;
    Vec3 _originalFoodSpritePosition{0};
};
