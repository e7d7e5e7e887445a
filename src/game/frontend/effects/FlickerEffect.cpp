/*
 * Gives a sprite a new random opacity at a set interval, checked once a frame.
 */
#include "game/frontend/effects/FlickerEffect.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FlickerEffect);

void FlickerEffect::Describe(Schema<FlickerEffect>& schema) {
    schema.Required("spriteRenderer", &FlickerEffect::_spriteRenderer);
    schema.Field("minAlpha", &FlickerEffect::_minAlpha);
    schema.Field("maxAlpha", &FlickerEffect::_maxAlpha);
    schema.Field("updateInterval", &FlickerEffect::_updateInterval);
}

void FlickerEffect::OnUpdate() {
    if (Time::Since(_lastUpdateTime) >= Time::ToTicks(_updateInterval)) {
        Flicker();
    }
}

void FlickerEffect::Flicker() {
    // Stamped here rather than in OnUpdate, so the flicker made at the start also begins a full
    // interval. Only the alpha changes; the sprite keeps its tint.
    _lastUpdateTime = Time::NowTicks();
    _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(Random::Shared().Range(_minAlpha, _maxAlpha)));
}
