/*
 * Routes incoming food round a ring of target machines, giving each target the food id set for it
 * instead of the one that arrived. Both ways in use PlaceIntoNext to find a taker, then move the
 * start of the next search to the machine after it. When no target accepts, the start stays where
 * it was.
 */
#include "game/restaurant/machines/TargetMachineCycler.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(TargetMachineCycler);

void RoutedMachine::Describe(Schema<RoutedMachine>& schema) {
    schema.Required("machine", &RoutedMachine::Machine);
    schema.Required("foodIdToSend", &RoutedMachine::FoodIdToSend);
}

void TargetMachineCycler::Describe(Schema<TargetMachineCycler>& schema) {
    schema.Inherit<Machine>();
    schema.Field("sourceMachine", &TargetMachineCycler::_sourceMachine);
    schema.Required("targetMachines", &TargetMachineCycler::_targetMachines);
}

void TargetMachineCycler::Init(RestaurantInit& init) {
    Machine::Init(init);
    _numMachines = static_cast<int>(_targetMachines.size());
}

std::optional<int> TargetMachineCycler::PlaceIntoNext() {
    // With three targets and a start of 2, i runs over 2, 3 and 4, which gives the indexes 2, 0
    // and 1. With no targets the body never runs, so there is no remainder by zero.
    for (int i = _currentMachineIndex; i < _currentMachineIndex + _numMachines; ++i) {
        const int index = i % _numMachines;
        const RoutedMachine& target = _targetMachines[index];
        if (target.Machine->PlaceFood(target.FoodIdToSend, nullptr, nullptr, nullptr)) {
            return index;
        }
    }
    return std::nullopt;
}

bool TargetMachineCycler::PlaceFood(const std::string&, Ref<Object>, Ref<FoodConverter>, Ref<Kit>) {
    const std::optional<int> index = PlaceIntoNext();
    if (index) {
        _currentMachineIndex = (*index + 1) % _numMachines;
    }
    return index.has_value();
}

bool TargetMachineCycler::FillAllSlotsWithFood(const std::string&) {
    const std::optional<int> index = PlaceIntoNext();
    if (!index) {
        return false;
    }
    const RoutedMachine& target = _targetMachines[*index];
    const int portions = _sourceMachine ? _sourceMachine->Portions() : 1;
    // Counts from 1 because PlaceIntoNext has already placed a portion: a source of 3 adds two
    // more here.
    for (int placed = 1; placed < portions; ++placed) {
        if (!target.Machine->PlaceFood(target.FoodIdToSend, nullptr, nullptr, nullptr)) {
            break;
        }
    }
    _currentMachineIndex = (*index + 1) % _numMachines;
    return true;
}
