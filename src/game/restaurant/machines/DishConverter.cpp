/*
 * Cooks a whole dish in place. The slot keeps the raw food ids it was given, and for each cooking
 * state it rebuilds the dish from them through its item table, while the base slot drives the
 * states. A tap sends whatever the dish then carries to the target machine, or to the base class
 * when there is none. Emptying the slot returns the dish to the bank and grows another.
 */
#include "game/restaurant/machines/DishConverter.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/dishes/DishBank.h"

REGISTER_COMPONENT(DishConverter);
REGISTER_COMPONENT(DishConverterSlot);

namespace {

constexpr int OvercookFactor = 3;

} // namespace

void DishConverterSlotItems::Describe(Schema<DishConverterSlotItems>& schema) {
    schema.Required("sourceFoodId", &DishConverterSlotItems::SourceFoodId);
    schema.Required("convertedFoodId", &DishConverterSlotItems::ConvertedFoodId);
    schema.Field("burntFoodId", &DishConverterSlotItems::BurntFoodId);
}

void DishConverter::Describe(Schema<DishConverter>& schema) {
    schema.Inherit<CookingMachine>();
    schema.Required("inputDishId", &DishConverter::_inputDishId);
    schema.Required("outputDishId", &DishConverter::_outputDishId);
    schema.Field("burntDishId", &DishConverter::_burntDishId);
    schema.Field("isBurnable", &DishConverter::_isBurnable);
    schema.Field("targetMachine", &DishConverter::_targetMachine);
    schema.Field("foodThatControlsAvailability", &DishConverter::_foodThatControlsAvailability);
}

void DishConverter::OnPreSlotInit(RestaurantInit& init) {
    CookingMachine::OnPreSlotInit(init);
    SetDishConfigs(init);
}

int DishConverter::BaseOvercookTime() const {
    const int base = Config() ? Config()->OvercookBase : 0;
    // A configured value wins whether or not the dish is burnable. Only a zero or absent one falls
    // back to the factor: a cook time of 4000 gives 12000 for a burnable dish and 0 for any other.
    if (base == 0 && _isBurnable) {
        return LevelConfig().Time * OvercookFactor;
    }
    return base;
}

void DishConverter::SetDishConfigs(RestaurantInit& init) {
    _dishConfigs.clear();
    _maskConfigs = init.RestaurantConfig->Masks;
    // An empty id is passed over silently, while a named dish that the config lacks is logged.
    // Either way the list gets shorter, so a position in it does not tell raw, cooked and burnt
    // apart.
    for (const std::string& id : {_inputDishId, _outputDishId, _burntDishId}) {
        if (id.empty()) {
            continue;
        }
        if (const GameConfig::Dish* dish = init.RestaurantConfig->GetDish(id)) {
            _dishConfigs.push_back(*dish);
        } else {
            Log::Error("No dish: {}", id);
        }
    }
}

bool DishConverter::ShouldBeActive(RestaurantInit&, PlayerData::HouseData*) {
    return _foodThatControlsAvailability.empty() || IsFoodUnlocked(_foodThatControlsAvailability);
}

bool DishConverter::SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) {
    // Once a target is set, the base class is not tried, so a refusal by the target is the final
    // answer to the tap.
    if (!_targetMachine) {
        return Machine::SlotTapped(foods, tapped);
    }
    const bool sent =
        FillAllTargetMachineSlots() ? _targetMachine->FillAllSlotsWithFoods(foods) : _targetMachine->PlaceFoods(foods);
    if (sent) {
        ReportSent();
    }
    return sent;
}

void DishConverterSlot::Describe(Schema<DishConverterSlot>& schema) {
    schema.Inherit<CookingSlot>();
    schema.Required("items", &DishConverterSlot::_items);
}

void DishConverterSlot::CreateDish() {
    _dish = GrowDish();
    // A slot left without a dish takes no foods, since `IsAvailable` tests for it.
    if (!_dish) {
        return;
    }
    const auto& converter = static_cast<const DishConverter&>(GetMachine());
    _dish->SetConfigs(converter.DishConfigs(), converter.MaskConfigs());
}

void DishConverterSlot::Empty() {
    Dishes()->ReturnDish(_dish);
    // Cleared so that a later `ShowContents` cannot put the previous foods on the new dish.
    _foods.clear();
    CreateDish();
}

bool DishConverterSlot::IsAvailable(const std::vector<std::string>& foods) const {
    return GetState() == State::Available && _dish && !foods.empty() && _dish->IsFoodPlaceable(foods.front());
}

void DishConverterSlot::PlaceFoods(const std::vector<std::string>& foods) {
    // The raw ids are kept apart from the dish because the item table is searched by source id.
    // Once the dish shows cooked foods, their ids could no longer lead to the burnt ones.
    _foods = foods;
    for (const std::string& food : foods) {
        _dish->AddFood(food);
    }
    // Both `_foods` and the dish must be filled before this call, as the change of state may show
    // them or reach the machine.
    SetState(State::Processing);
    Squish();
}

std::vector<std::string> DishConverterSlot::Contents() const {
    // Read from the dish and not from `_foods`, so a tap sends the cooked ids and leaves out foods
    // that the table dropped.
    return _dish ? _dish->GetFoods() : std::vector<std::string>();
}

void DishConverterSlot::ShowContents() {
    if (!_dish) {
        return;
    }
    const auto& converter = static_cast<const DishConverter&>(GetMachine());
    // The dish is rebuilt from the raw list each time. With an item that turns A into B and has no
    // burnt id, it carries A while processing, B when complete and nothing when burnt.
    _dish->ResetAll();
    _dish->SetConfigs(converter.DishConfigs(), converter.MaskConfigs());
    for (const std::string& food : _foods) {
        if (const std::string actual = GetActualFoodFromItemsForState(food); !actual.empty()) {
            _dish->AddFood(actual);
        }
    }
}

// Looks only at the table, so the answer is the same in every state of the slot.
std::string DishConverterSlot::Converted(const std::string& sourceFood) const {
    const DishConverterSlotItems* item = GameConfig::FindBy(_items, &DishConverterSlotItems::SourceFoodId, sourceFood);
    return item ? item->ConvertedFoodId : std::string();
}

std::string DishConverterSlot::GetActualFoodFromItemsForState(const std::string& sourceFood) const {
    const DishConverterSlotItems* item = GameConfig::FindBy(_items, &DishConverterSlotItems::SourceFoodId, sourceFood);
    if (!item) {
        return {};
    }
    switch (GetState()) {
    case State::Processing: return item->SourceFoodId;
    case State::Complete: return item->ConvertedFoodId;
    case State::Burnt: return item->BurntFoodId;
    // The states without content give an empty id, which `ShowContents` skips.
    default: return {};
    }
}
