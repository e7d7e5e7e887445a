/*
 * Destroys its own object after a fixed time. The converter is told in OnDestroy, so it also hears
 * when the object goes earlier.
 */
#include "game/restaurant/dishes/PlateFullEffect.h"

#include "engine/scene/Schema.h"
#include "game/restaurant/machines/FoodConverter.h"

REGISTER_COMPONENT(PlateFullEffect);

namespace {

constexpr float ShownSeconds = 1;

} // namespace

void PlateFullEffect::OnStart() {
    StartRoutine(CoRemove());
}

Routine PlateFullEffect::CoRemove() {
    co_await Seconds(ShownSeconds);
    GetObject().Destroy();
}

void PlateFullEffect::OnDestroy() {
    if (_foodConverter) {
        _foodConverter->SetPlateFullShown(false);
    }
}
