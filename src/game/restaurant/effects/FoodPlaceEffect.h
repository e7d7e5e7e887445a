#pragma once

#include "game/restaurant/effects/FoodFlight.h"

/// A food that flies from its kit into a slot. The kit keeps one hidden as a pattern; each tap flies a copy, which
/// goes when it lands.
class FoodPlaceEffect final : public FoodFlight {
public:
    static void Describe(Schema<FoodPlaceEffect>& schema);

    /// Starts a flight of this one, from its starting position.
    void PlaceFood(Vec3 destination);
    /// A copy of this pattern, already on its way.
    Ref<FoodPlaceEffect> Fly(Vec3 destination) const;

private:
    Routine CoFly();
};
