/*
 * Draws one scale at start, 0.9 to 1.1 unless the scene sets other bounds, replacing the object's
 * local scale.
 */
#include "game/frontend/effects/RandomScale.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(RandomScale);

void RandomScale::Describe(Schema<RandomScale>& schema) {
    schema.Field("minScale", &RandomScale::_minScale);
    schema.Field("maxScale", &RandomScale::_maxScale);
}

void RandomScale::OnStart() {
    GetObject().SetLocalScale(Random::Shared().Range(_minScale, _maxScale));
}
