/*
 * Carries an envelope to its end position by two motions started together in Deliver: a tween
 * moves the whole object in a straight line, while each update lifts the picture inside it along
 * the curve. The object destroys itself when the tween ends.
 */
#include "game/frontend/rewards/RewardEnvelope.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "game/foundation/utilities/Mathfx.h"

REGISTER_COMPONENT(RewardEnvelope);

namespace {

constexpr float DeliverySeconds = 1.5f;

} // namespace

void RewardEnvelope::Describe(Schema<RewardEnvelope>& schema) {
    schema.Field("animator", &RewardEnvelope::_animator);
    schema.Required("imageHolder", &RewardEnvelope::_imageHolder);
    schema.Field("curve", &RewardEnvelope::_curve);
    schema.Field("startPos", &RewardEnvelope::_startPos);
    schema.Field("endPos", &RewardEnvelope::_endPos);
    schema.Field("lift", &RewardEnvelope::_lift);
}

void RewardEnvelope::Deliver() {
    _moving = true;
    _moveStart = Time::NowTicks();
    _mySequence = Sequence(*this)
                      .Append(Tween::MoveLocal(GetObject(), Vec3(_endPos, 0), DeliverySeconds).SetEase(Ease::Linear))
                      .AppendCall({this, [this] { GetObject().Destroy(); }});
}

void RewardEnvelope::OnUpdate() {
    if (_moving) {
        // Capped at 1 so a late frame can't read past the curve's end. After 0.75 of 1.5 seconds
        // the fraction is 0.5, where the default curve peaks and the lift is 100.
        const float fraction = std::min(Time::SecondsSince(_moveStart) / DeliverySeconds, 1.0f);
        _imageHolder->SetLocalPosition(Vec3(0, _lift * Mathfx::KeyedCurve(_curve, fraction), 0));
    }
}
