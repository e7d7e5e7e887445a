/*
 * Holds one kind of food and, on a tap, hands it to the target machine, or leaves the tap to the
 * base class when there is none.
 */
#include "game/restaurant/machines/FoodAccumulator.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FoodAccumulator);
REGISTER_COMPONENT(FoodAccumulatorSlot);

void FoodAccumulator::Describe(Schema<FoodAccumulator>& schema) {
    schema.Inherit<Machine>();
    schema.Required("foodId", &FoodAccumulator::_foodId);
    schema.Field("targetMachine", &FoodAccumulator::_targetMachine);
}

bool FoodAccumulator::ShouldBeActive(RestaurantInit&, PlayerData::HouseData*) {
    return IsFoodUnlocked(_foodId);
}

bool FoodAccumulator::SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) {
    if (!_targetMachine) {
        return Machine::SlotTapped(foods, tapped);
    }
    if (!_targetMachine->PlaceFood(foods.front(), nullptr, nullptr, nullptr)) {
        return false;
    }
    // Reached only after the target accepted the food; a refusal returns false unreported.
    ReportSent();
    return true;
}

const std::string& FoodAccumulatorSlot::OwnerFood() const {
    return static_cast<const FoodAccumulator&>(GetMachine()).FoodId();
}
