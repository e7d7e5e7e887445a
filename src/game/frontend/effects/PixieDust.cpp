/*
 * Moves its object to the target's position on each update, or to the offscreen spot while no
 * target is held.
 */
#include "game/frontend/effects/PixieDust.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(PixieDust);

void PixieDust::Describe(Schema<PixieDust>& schema) {
    schema.Required("effect", &PixieDust::_effect);
    schema.Field("offscreen", &PixieDust::_offscreen);
}

void PixieDust::DoPixieDust(Object& target) {
    _fakeParent = &target;
    // Moved before playing, so the first particles don't appear at the old spot.
    GetObject().SetPosition(target.Position());
    _effect->Play();
}

void PixieDust::OnUpdate() {
    GetObject().SetPosition(_fakeParent ? _fakeParent->Position() : _offscreen);
}
