#include "game/restaurant/hud/FallingTreatEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FallingTreatEffect);

namespace {

constexpr float SidewaysSpeed = 120;
constexpr float SpinSpeed = 360;

} // namespace

void FallingTreatEffect::Describe(Schema<FallingTreatEffect>& schema) {
    schema.Field("gravity", &FallingTreatEffect::_gravity);
    schema.Field("lifetime", &FallingTreatEffect::_lifetime);
}

void FallingTreatEffect::OnEnable() {
    _velocity = {Random::Shared().Range(-SidewaysSpeed, SidewaysSpeed), 0};
    _age = 0;
}

void FallingTreatEffect::OnUpdate() {
    const float delta = Time::Delta();
    _age += delta;
    _velocity.y -= _gravity * delta;
    Object& treat = GetObject();
    treat.SetPosition(Vec2(treat.Position()) + _velocity * delta);
    treat.SetLocalRotation(treat.LocalRotation() + SpinSpeed * delta);
    if (_age >= _lifetime) {
        treat.SetActive(false);
    }
}
