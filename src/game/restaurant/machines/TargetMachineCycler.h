#pragma once

#include "game/restaurant/machines/Machine.h"

/// One of the machines that a router passes food to, with the food that this one is given.
struct RoutedMachine {
    static void Describe(Schema<RoutedMachine>& schema);

    Ref<::Machine> Machine;
    std::string FoodIdToSend;
};

using TargetMachineCyclerMachine = RoutedMachine;
using TargetMultiMachineTransformerMachine = RoutedMachine;

/// Passes each portion to the next of its target machines in turn, skipping those that are full. It cooks nothing, and
/// the food that it is given only says that something came.
class TargetMachineCycler final : public Machine {
public:
    static void Describe(Schema<TargetMachineCycler>& schema);

    void Init(RestaurantInit& init) override;
    bool PlaceFood(const std::string& foodId, Ref<Object> from, Ref<FoodConverter> converter, Ref<Kit> kit) override;
    /// Puts as many portions as its source machine makes, and at least one, into one target.
    bool FillAllSlotsWithFood(const std::string& foodId) override;

    int CurrentMachineIndex() const { return _currentMachineIndex; }
    const std::vector<RoutedMachine>& TargetMachines() const { return _targetMachines; }

private:
    /// The index of the first target from the present one that takes a portion, or none.
    std::optional<int> PlaceIntoNext();

    Ref<Machine> _sourceMachine;
    std::vector<RoutedMachine> _targetMachines;
    int _currentMachineIndex = 0;
    int _numMachines = 0;
};
