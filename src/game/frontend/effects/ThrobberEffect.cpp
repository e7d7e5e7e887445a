/*
 * Drives the scale by the sine of a counter in degrees, and stops updating during the rest after a
 * full turn.
 */
#include "game/frontend/effects/ThrobberEffect.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ThrobberEffect);

void ThrobberEffect::Describe(Schema<ThrobberEffect>& schema) {
    schema.Field("throbBaseAmplitude", &ThrobberEffect::_throbBaseAmplitude);
    schema.Field("throbSpreadAmplitude", &ThrobberEffect::_throbSpreadAmplitude);
    schema.Field("throbSpeed", &ThrobberEffect::_throbSpeed);
    schema.Field("secondsBetweenThrobs", &ThrobberEffect::_secondsBetweenThrobs);
}

void ThrobberEffect::OnUpdate() {
    if (Time::NowTicks() < _restEndTime) {
        return;
    }
    _throbCounter += _throbSpeed * Time::Delta();
    if (_throbCounter >= 360) {
        // With a rest the next throb starts at exactly 0, so the object rests at its base size.
        // Without one the excess carries over, 365 becoming 5, which keeps the rhythm even.
        _throbCounter = _secondsBetweenThrobs > 0 ? 0 : _throbCounter - 360;
        _restEndTime = Time::NowTicks() + Time::ToTicks(_secondsBetweenThrobs);
    }
    GetObject().SetLocalScale(_throbBaseAmplitude + _throbSpreadAmplitude * std::sin(ToRadians(_throbCounter)));
}
