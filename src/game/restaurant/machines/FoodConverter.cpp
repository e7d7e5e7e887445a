/*
 * Turns single foods into others over time, following a table of input, output and burnt ids. A
 * slot copies the matching entry when it takes a food, and that copy decides the picture for each
 * state. A tapped food is looked up again by its output id to find the machine it goes to. With
 * automatic placing on, the machine refills its slots at the start and whenever a slot changes
 * state.
 */
#include "game/restaurant/machines/FoodConverter.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/effects/FoodFlipEffect.h"

REGISTER_COMPONENT(FoodConverter);
REGISTER_COMPONENT(FoodConverterSlot);

namespace {

/// Cooked food burns after this many times the cook time.
constexpr int OvercookFactor = 3;

} // namespace

void FoodConverterFoodInfo::Describe(Schema<FoodConverterFoodInfo>& schema) {
    schema.Required("inputFoodId", &FoodConverterFoodInfo::InputFoodId);
    schema.Required("outputFoodId", &FoodConverterFoodInfo::OutputFoodId);
    schema.Field("burntFoodId", &FoodConverterFoodInfo::BurntFoodId);
    schema.Field("targetMachine", &FoodConverterFoodInfo::TargetMachine);
}

void FoodConverter::Describe(Schema<FoodConverter>& schema) {
    schema.Inherit<CookingMachine>();
    schema.Field("autoPlaceFood", &FoodConverter::_autoPlaceFood);
    schema.Required("foods", &FoodConverter::_foods);
}

void FoodConverter::Init(RestaurantInit& init) {
    CookingMachine::Init(init);
    if (GetObject().IsActive()) {
        AutoPlace();
    }
}

int FoodConverter::BaseOvercookTime() const {
    // A single entry with a burnt id gives the whole machine an overcook time: a cook time of 3000
    // yields 9000. With no such entry the result is 0.
    const bool burns = std::ranges::any_of(_foods, [](const auto& food) { return !food.BurntFoodId.empty(); });
    return burns ? LevelConfig().Time * OvercookFactor : 0;
}

bool FoodConverter::ShouldBeActive(RestaurantInit&, PlayerData::HouseData*) {
    return std::ranges::any_of(_foods, [this](const auto& food) { return IsFoodUnlocked(food.InputFoodId); });
}

void FoodConverter::HandleSlotChangedState(MachineSlot&) {
    // Placing a food changes a slot's state as well, so this can be entered again from within
    // `AutoPlace`. It comes to an end because a filled slot is no longer Available and refuses
    // more food.
    AutoPlace();
}

void FoodConverter::AutoPlace() {
    if (_autoPlaceFood && !_foods.empty()) {
        // Only the first entry of the table is ever placed automatically, so the order of the
        // entries matters.
        FillAllSlotsWithFood(_foods.front().InputFoodId);
    }
}

const FoodConverterFoodInfo* FoodConverter::GetInfoForInputFood(std::string_view foodId) const {
    return GameConfig::FindBy(_foods, &FoodConverterFoodInfo::InputFoodId, foodId);
}

const FoodConverterFoodInfo* FoodConverter::GetInfoForOutputFood(std::string_view foodId) const {
    return GameConfig::FindBy(_foods, &FoodConverterFoodInfo::OutputFoodId, foodId);
}

bool FoodConverter::SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) {
    // If two entries make the same food, the first one's target is used for both. An empty list,
    // or a food that no entry makes, falls through to the base class.
    const FoodConverterFoodInfo* info = foods.empty() ? nullptr : GetInfoForOutputFood(foods.front());
    if (!info || !info->TargetMachine) {
        return Machine::SlotTapped(foods, tapped);
    }
    const bool sent = FillAllTargetMachineSlots()
                          ? info->TargetMachine->FillAllSlotsWithFood(foods.front())
                          : info->TargetMachine->PlaceFood(foods.front(), tapped, this, nullptr);
    if (sent) {
        ReportSent();
    }
    return sent;
}

void FoodConverterSlot::Describe(Schema<FoodConverterSlot>& schema) {
    schema.Inherit<CookingSlot>();
    schema.Required("foodSprite", &FoodConverterSlot::_foodSprite);
    schema.Field("foodFlipEffect", &FoodConverterSlot::_foodFlipEffect);
    schema.Field("shouldFoodBeCentered", &FoodConverterSlot::_shouldFoodBeCentered);
}

void FoodConverterSlot::OnStart() {
    // `ClearFoodSprite` returns to this position, so it has to be read before `SetFoodSprite`
    // centres a picture and moves the sprite.
    _originalFoodSpritePosition = _foodSprite->GetObject().LocalPosition();
}

bool FoodConverterSlot::IsAvailable(std::string_view foodId) const {
    return GetState() == State::Available && Converter().GetInfoForInputFood(foodId);
}

void FoodConverterSlot::PlaceFood(const std::string& foodId) {
    const FoodConverterFoodInfo* info = Converter().GetInfoForInputFood(foodId);
    if (!info) {
        return;
    }
    // The entry and `_foods` must be in place before `SetState`, which may show them. `_foods`
    // holds the output id from the start, so `Food()` names the cooked food even while the raw one
    // is still cooking.
    _foodInfo = *info;
    _foods = {info->OutputFoodId};
    SetFoodSprite(info->InputFoodId);
    SetState(State::Processing);
    // The slot may have changed state again inside `SetState`, so the choice here rests on the
    // machine's category and not on the slot's state.
    if (GetMachine().CategoryType() == Machine::Category::Drink) {
        Create();
    } else {
        Squish();
    }
}

void FoodConverterSlot::PlaceFoodHide(const std::string& foodId) {
    // Hidden first, so the picture does not appear when the food is placed. `SetFoodSprite`
    // changes the picture and position but not the enabled flag, so it stays hidden until
    // `UnHideFood`.
    _foodSprite->SetEnabled(false);
    PlaceFood(foodId);
}

void FoodConverterSlot::UnHideFood() {
    _foodSprite->SetEnabled(true);
}

Vec3 FoodConverterSlot::FoodSpriteTransform() const {
    return _foodSprite->GetObject().Position();
}

void FoodConverterSlot::ShowContents() {
    switch (GetState()) {
    case State::Processing: SetFoodSprite(_foodInfo.InputFoodId); return;
    case State::Complete: SetFoodSprite(_foodInfo.OutputFoodId); return;
    case State::Burnt: SetFoodSprite(_foodInfo.BurntFoodId); return;
    default: return;
    }
}

void FoodConverterSlot::SetFoodSprite(const std::string& foodId) {
    const Asset<Sprite> sprite = GetMachine().GetFoodSprite(foodId);
    if (!sprite) {
        Log::Warning("no sprite named: {}", foodId);
    }
    // A missing sprite is assigned too, so that the picture of the earlier food does not linger.
    _foodSprite->SetSprite(sprite);
    if (_shouldFoodBeCentered && sprite) {
        // Shifting by the negated centre brings the middle of an unscaled picture to the parent's
        // origin: a centre of (2, 5) gives the position (-2, -5, 0).
        _foodSprite->GetObject().SetLocalPosition(Vec3(-sprite->TrimmedBounds().Centre(), 0));
    }
}

void FoodConverterSlot::ClearFoodSprite() {
    _foodSprite->SetSprite(nullptr);
    _foodSprite->GetObject().SetLocalPosition(_originalFoodSpritePosition);
}

void FoodConverterSlot::AfterSent() {
    if (_foodFlipEffect) {
        _foodFlipEffect->FlipFood(GetObject().Position());
    }
}
