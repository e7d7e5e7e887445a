/*
 * Gives a treat a random animation speed and deactivates it when the animation reports its end.
 */
#include "game/restaurant/hud/FallingTreatEffect.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FallingTreatEffect);

void FallingTreatEffect::Describe(Schema<FallingTreatEffect>& schema) {
    schema.Required("animator", &FallingTreatEffect::_animator);
    schema.Handler("AnimationEvent_Done", &FallingTreatEffect::AnimationEvent_Done);
}

void FallingTreatEffect::OnEnable() {
    // Drawn on each enable, so a reused treat does not repeat its previous speed.
    _animator->SetSpeed(Random::Shared().Range(MinSpeed, MaxSpeed));
}

void FallingTreatEffect::AnimationEvent_Done() {
    GetObject().SetActive(false);
}
