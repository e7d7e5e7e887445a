/*
 * Scales the object by a sine around its original size while it sinks ever more slowly, then
 * destroys it.
 */
#include "game/frontend/effects/HeartLostAnimation.h"

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(HeartLostAnimation);

namespace {

constexpr float SinkSlowdown = 0.001f;

} // namespace

void HeartLostAnimation::Describe(Schema<HeartLostAnimation>& schema) {
    schema.Handler("StopAnimation", &HeartLostAnimation::StopAnimation);
}

void HeartLostAnimation::OnCreate() {
    _startTime = Time::NowTicks();
    _scale = GetObject().LocalScale();
}

void HeartLostAnimation::OnUpdate() {
    _throbCounter += _throbSpeed * Time::Delta();
    // Swings between 0.2 and 1.8 times the scale saved at creation.
    GetObject().SetLocalScale(_scale *
                              (_throbBaseAmplitude + _throbSpreadAmplitude * std::sin(ToRadians(_throbCounter))));
    GetObject().SetPosition(GetObject().Position() - Vec3(0, _speed, 0));
    // Loses 0.001 a frame and stops at 0 after about 50 frames; the clamp keeps the heart from
    // climbing again.
    _speed = std::max(_speed - SinkSlowdown, 0.0f);
    const float elapsed = Time::SecondsSince(_startTime);
    if (elapsed / _duration > _duration) {
        StopAnimation();
    }
}
