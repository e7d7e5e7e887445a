#pragma once

#include "game/restaurant/machines/TargetMachineCycler.h"

/// Passes one portion to every one of its target machines at once, each in the form that that machine takes: tea
/// leaves become hot tea for the kettle and iced tea for the chiller.
class TargetMultiMachineTransformer final : public Machine {
public:
    static void Describe(Schema<TargetMultiMachineTransformer>& schema);

    void Init(RestaurantInit& init) override;
    /// True when any target took its portion.
    bool PlaceFood(const std::string& foodId, Ref<Object> from, Ref<FoodConverter> converter, Ref<Kit> kit) override;
    bool FillAllSlotsWithFood(const std::string& foodId) override;

    const std::vector<RoutedMachine>& TargetMachines() const { return _targetMachines; }

private:
    std::vector<RoutedMachine> _targetMachines;
    int _numMachines = 0;
};
