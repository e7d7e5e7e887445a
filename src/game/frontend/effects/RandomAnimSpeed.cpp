/*
 * Draws one speed at start from the shared random generator and hands it to the animator on the
 * same object. An object without an animator is left alone.
 */
#include "game/frontend/effects/RandomAnimSpeed.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(RandomAnimSpeed);

void RandomAnimSpeed::Describe(Schema<RandomAnimSpeed>& schema) {
    schema.Field("minSpeed", &RandomAnimSpeed::_minSpeed);
    schema.Field("maxSpeed", &RandomAnimSpeed::_maxSpeed);
}

void RandomAnimSpeed::OnStart() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetSpeed(Random::Shared().Range(_minSpeed, _maxSpeed));
    }
}
