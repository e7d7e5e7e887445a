/*
 * Flies copies of a hidden pattern, each of which destroys itself on landing. Calling PlaceFood on
 * the pattern itself would therefore use it up.
 */
#include "game/restaurant/effects/FoodPlaceEffect.h"

#include "engine/animation/tween/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FoodPlaceEffect);

void FoodPlaceEffect::Describe(Schema<FoodPlaceEffect>& schema) {
    schema.Inherit<FoodFlight>();
}

Ref<FoodPlaceEffect> FoodPlaceEffect::Fly(Vec3 destination) const {
    Object& pattern = GetObject();
    const Ref<FoodPlaceEffect> copy = pattern.Clone(*pattern.Parent())->GetComponent<FoodPlaceEffect>();
    // The copy has to leave from where the pattern rests, so it is given that position before
    // PlaceFood moves it there.
    copy->SetStartingPos(StartingPos());
    copy->PlaceFood(destination);
    copy->SetGotSlot(true);
    return copy;
}

void FoodPlaceEffect::PlaceFood(Vec3 destination) {
    SetSlotToGoTo(destination);
    GetObject().SetPosition(StartingPos());
    _spriteRenderer->SetEnabled(true);
    StartRoutine(CoFly());
}

Routine FoodPlaceEffect::CoFly() {
    // PlaceFood alone only shows the food at its start; it moves once SetGotSlot(true) is called,
    // as Fly does last.
    co_await Until([this] { return GotSlot(); });
    SetGotSlot(false);
    co_await Tween::Move(GetObject(), SlotToGoTo(), Time()).SetEase(Ease::InCubic);
    GetObject().Destroy();
}
