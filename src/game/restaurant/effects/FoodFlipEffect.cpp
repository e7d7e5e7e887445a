/*
 * Flies a food in an arc to the destination set beforehand, and can tip the slot it leaves.
 * FlipFood starts the flight only when a slot has been got, and CoFly uses up that flag, so the
 * machine has to set it again for each flight. Land hides the picture and puts the object back for
 * the next one.
 */
#include "game/restaurant/effects/FoodFlipEffect.h"

#include "engine/animation/tween/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/effects/MachineSlotEffect.h"
#include "game/restaurant/machines/FoodConverter.h"

REGISTER_COMPONENT(FoodFlipEffect);

namespace {

/// How far above the straight line the arc's middle lies.
constexpr float ArcHeight = 100;
constexpr float TurnDegrees = -360;
constexpr float SlotTipDegrees = -20;

} // namespace

void FoodFlipEffect::Describe(Schema<FoodFlipEffect>& schema) {
    schema.Inherit<FoodFlight>();
    schema.Required("slot", &FoodFlipEffect::_slot);
    schema.Field("flipSlot", &FoodFlipEffect::_flipSlot);
    schema.Field("tappedEffect", &FoodFlipEffect::_tappedEffect);
    schema.Field("shouldFoodBeCentered", &FoodFlipEffect::_shouldFoodBeCentered);
}

void FoodFlipEffect::SetUp(RestaurantInit& init) {
    // The base switches the object on, so the check of the slot has to come after it.
    FoodFlight::SetUp(init);
    if (!_slot->Enabled()) {
        GetObject().SetActive(false);
    }
}

void FoodFlipEffect::FlipFood(Vec3) {
    // Only a portion that went onto a plate has somewhere to land; any other flight would wait for ever.
    if (!GetObject().IsActiveInTree() || !GotSlot()) {
        return;
    }
    if (const Ref<FoodConverterSlot> converter = _slot.Get() ? _slot->GetComponent<FoodConverterSlot>() : nullptr;
        converter && _shouldFoodBeCentered) {
        _spriteRenderer->GetObject().SetPosition(converter->FoodSpriteTransform());
    }
    _spriteRenderer->SetEnabled(true);
    StartRoutine(CoFly());
    if (_flipSlot) {
        StartRoutine(CoTipSlot());
    }
}

Routine FoodFlipEffect::CoFly() {
    const Vec3 start = StartingPos();
    SetGotSlot(false);
    // Both ends are read before the first wait, so a destination set later does not bend this
    // flight.
    const Vec3 end = SlotToGoTo();
    Vec3 middle = (start + end) / 2.0f;
    // From y 100 to y 300 the midpoint is 200, and the arc passes through 300.
    middle.y += ArcHeight;
    Tween::Spin(GetObject(), GetObject().LocalRotation() + TurnDegrees, Time());
    co_await Tween::Move(GetObject(), middle, Time() * 0.5f).SetEase(Ease::InCubic);
    co_await Tween::Move(GetObject(), end, Time() * 0.5f).SetEase(Ease::InCubic);
    Land();
}

// Tipping takes half the flight and turning back a third, so the slot is level again after five
// sixths of it, before the food lands.
Routine FoodFlipEffect::CoTipSlot() {
    MachineSlotEffect::StartAll(_tappedEffect);
    Object& slot = _slot->GetObject();
    Tween::Rotate(slot, slot.LocalRotation() + SlotTipDegrees, Time() * 0.5f);
    co_await Seconds(Time() * 0.5f);
    Tween::Rotate(slot, 0, Time() / 3);
}

void FoodFlipEffect::Land() {
    MachineSlotEffect::StopAll(_tappedEffect);
    _spriteRenderer->SetEnabled(false);
    GetObject().SetPosition(StartingPos());
    GetObject().SetLocalRotation(0);
}
