/*
 * Adds up an angle from the frame time and sets it as the local rotation.
 */
#include "game/frontend/effects/SpinnerEffect.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SpinnerEffect);

void SpinnerEffect::Describe(Schema<SpinnerEffect>& schema) {
    schema.Field("spinAmountPerUpdate", &SpinnerEffect::_spinAmountPerUpdate);
}

void SpinnerEffect::OnUpdate() {
    // The remainder keeps its sign, so -370 becomes -10.
    _rotation = std::fmod(_rotation + _spinAmountPerUpdate * Time::Delta(), 360.0f);
    GetObject().SetLocalRotation(_rotation);
}
