/*
 * Tips a cover over a plate and back while one of the plate's foods is hidden. The restaurant's
 * init event picks the picture and decides whether the effect is active at all; after that each
 * RotateMask call shows the cover, hides the food and starts the routine that undoes both.
 */
#include "game/restaurant/dishes/PlateMaskEffect.h"

#include "engine/animation/tween/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/machines/DishAssembler.h"

REGISTER_COMPONENT(PlateMaskEffect);

namespace {

constexpr float TipDegrees = 45;

} // namespace

void PlateMaskEffect::Describe(Schema<PlateMaskEffect>& schema) {
    schema.Required("slot", &PlateMaskEffect::_slot);
    schema.Required("foodId", &PlateMaskEffect::_foodId);
    schema.Required("spriteRenderer", &PlateMaskEffect::_spriteRenderer);
    schema.Field("foodSprites", &PlateMaskEffect::_foodSprites);
    schema.Field("foodToHideIndex", &PlateMaskEffect::_foodToHideIndex);
}

void PlateMaskEffect::OnCreate() {
    Restaurant::Events::RestaurantInittedEvent.Subscribe(this, &PlateMaskEffect::HandleRestaurantInittedEvent);
}

void PlateMaskEffect::OnDestroy() {
    Tween::KillAll(GetObject());
}

void PlateMaskEffect::HandleRestaurantInittedEvent(RestaurantInit& init) {
    Restaurant::Events::RestaurantInittedEvent.Unsubscribe(this);
    _foodLevel = init.Restaurant ? std::max(init.Restaurant->GetLevelForUpgrade(_foodId), 0) : 0;
    if (!_foodSprites.empty()) {
        // Levels beyond the list use the last picture: level 4 with three sprites takes index 2.
        _spriteRenderer->SetSprite(_foodSprites[std::min<std::size_t>(_foodLevel, _foodSprites.size() - 1)]);
    }
    const bool slotInUse = _slot && _slot->IsEnabled() && _slot->GetObject().IsActiveInTree();
    GetObject().SetActive(slotInUse);
    _spriteRenderer->SetEnabled(false);
}

void PlateMaskEffect::RotateMask(float time, DishAssemblerSlot& slot) {
    // Leaving before anything is hidden matters, as only CoRotate brings the food back.
    if (!GetObject().IsActiveInTree()) {
        return;
    }
    _dishAssemblerSlot = slot;
    _spriteRenderer->SetEnabled(true);
    slot.HideFood(_foodToHideIndex);
    StartRoutine(CoRotate(time));
}

Routine PlateMaskEffect::CoRotate(float time) {
    Object& mask = GetObject();
    Tween::Rotate(mask, mask.LocalRotation() + TipDegrees, time * 0.5f);
    co_await Seconds(time);
    co_await Tween::Rotate(mask, 0, time / 3);
    if (_dishAssemblerSlot) {
        _dishAssemblerSlot->UnHideFood(true, 0);
    }
    _spriteRenderer->SetEnabled(false);
    mask.SetLocalRotation(0);
}
