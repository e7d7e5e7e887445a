/*
 * Plays the disappearance of a decoration on a sprite of its own, without touching a tilemap.
 * Setup makes the sprite ready, and ShowEffect starts the routine that waits, sounds, shrinks it
 * and switches the object off.
 */
#include "game/sanctuary/effects/SanctuaryRemoveDecorationEffect.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"

REGISTER_COMPONENT(SanctuaryRemoveDecorationEffect);

namespace {

constexpr float ShrinkSeconds = 0.35f;

} // namespace

void SanctuaryRemoveDecorationEffect::Describe(Schema<SanctuaryRemoveDecorationEffect>& schema) {
    schema.Required("spriteRenderer", &SanctuaryRemoveDecorationEffect::_spriteRenderer);
}

void SanctuaryRemoveDecorationEffect::Setup(Asset<Sprite> sprite, Vec3 position) {
    _spriteRenderer->SetSprite(std::move(sprite));
    _spriteRenderer->SetSortingOrder(1);
    // An earlier run leaves the scale at 0, so a reused effect would be invisible without this
    // reset.
    _spriteRenderer->GetObject().SetLocalScale(1);
    GetObject().SetPosition(position);
}

void SanctuaryRemoveDecorationEffect::ShowEffect(float delay) {
    StartRoutine(CoShow(delay));
}

Routine SanctuaryRemoveDecorationEffect::CoShow(float delay) {
    co_await Seconds(delay);
    SoundPicker::PlaySound(Sounds::OldTiles_Sanctuary);
    co_await Tween::Scale(_spriteRenderer->GetObject(), 0, ShrinkSeconds).SetEase(Ease::InBack);
    // Comes after the awaited tween, since the object must stay active while it shrinks.
    GetObject().SetActive(false);
}
