/*
 * Multiplies the object's starting width by the cosine of a growing angle: half at 60 degrees,
 * mirrored past 90.
 */
#include "game/frontend/effects/RotateY.h"

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(RotateY);

void RotateY::OnUpdate() {
    _angle = std::fmod(_angle + Time::Delta(), 360.0f);
    GetObject().SetLocalScale(Vec2(_scale.x * std::cos(ToRadians(_angle)), _scale.y));
}
