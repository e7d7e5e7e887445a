/*
 * Sets the height afresh each frame from the saved start and a sine, so errors do not add up; the
 * defaults swing 8 units either way every two seconds.
 */
#include "game/frontend/effects/HoverEffect.h"

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(HoverEffect);

void HoverEffect::Describe(Schema<HoverEffect>& schema) {
    schema.Field("hoverAmplitude", &HoverEffect::_hoverAmplitude);
    schema.Field("hoverSpeed", &HoverEffect::_hoverSpeed);
}

void HoverEffect::OnUpdate() {
    Vec3 position = GetObject().LocalPosition();
    position.y = _startY + _hoverAmplitude * std::sin(ToRadians(_hoverCounter));
    GetObject().SetLocalPosition(position);
    _hoverCounter += _hoverSpeed * Time::Delta();
}
