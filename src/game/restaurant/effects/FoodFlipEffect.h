#pragma once

#include "game/restaurant/effects/FoodFlight.h"

class MachineSlot;
class MachineSlotEffect;

/// A cooked food that arcs from its converter slot onto a plate, turning over once on the way. It rests hidden on its
/// slot and is used again for every food that the slot sends.
class FoodFlipEffect final : public FoodFlight {
public:
    static void Describe(Schema<FoodFlipEffect>& schema);

    /// The destination is the one that the machine sets; the argument is not used.
    void FlipFood(Vec3 destination);

protected:
    void SetUp(RestaurantInit& init) override;

private:
    Routine CoFly();
    Routine CoTipSlot();
    void Land();

    Ref<MachineSlot> _slot;
    bool _flipSlot = false;
    std::vector<Ref<MachineSlotEffect>> _tappedEffect;
    bool _shouldFoodBeCentered = false;
};
