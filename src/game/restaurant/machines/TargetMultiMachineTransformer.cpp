/*
 * Offers incoming food to all its targets, replacing the id that arrived with the one set for each
 * target. Success means that at least one target accepted, so a true result does not say that the
 * others did.
 */
#include "game/restaurant/machines/TargetMultiMachineTransformer.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(TargetMultiMachineTransformer);

void TargetMultiMachineTransformer::Describe(Schema<TargetMultiMachineTransformer>& schema) {
    schema.Inherit<Machine>();
    schema.Required("targetMachines", &TargetMultiMachineTransformer::_targetMachines);
}

void TargetMultiMachineTransformer::Init(RestaurantInit& init) {
    Machine::Init(init);
    _numMachines = static_cast<int>(_targetMachines.size());
}

bool TargetMultiMachineTransformer::PlaceFood(const std::string&, Ref<Object>, Ref<FoodConverter>, Ref<Kit>) {
    bool any = false;
    for (const RoutedMachine& target : _targetMachines) {
        // The call stands to the left of the ||, since on the right it would be skipped for the
        // targets after the first success.
        any = target.Machine->PlaceFood(target.FoodIdToSend, nullptr, nullptr, nullptr) || any;
    }
    return any;
}

bool TargetMultiMachineTransformer::FillAllSlotsWithFood(const std::string&) {
    bool any = false;
    for (const RoutedMachine& target : _targetMachines) {
        any = target.Machine->FillAllSlotsWithFood(target.FoodIdToSend) || any;
    }
    return any;
}
