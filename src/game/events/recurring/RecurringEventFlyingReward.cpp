/*
 * Flies a reward picture to a target and then reports its arrival. `SetUp` stores the target,
 * duration and callback that `Fly` hands to the tween, so it has to come first.
 */
#include "game/events/recurring/RecurringEventFlyingReward.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(RecurringEventFlyingReward);

void RecurringEventFlyingReward::Describe(Schema<RecurringEventFlyingReward>& schema) {
    schema.Required("icon", &RecurringEventFlyingReward::_icon);
}

void RecurringEventFlyingReward::SetUp(Asset<Sprite> icon, float targetX, float targetY, float flightSeconds,
                                       Callback<> arrived) {
    // Without an icon, the image keeps the sprite it already has.
    if (icon) {
        _icon->SetSprite(std::move(icon));
    }
    // Keeps the object's own depth, so the flight changes only x and y.
    _target = Vec3(targetX, targetY, GetObject().Position().z);
    _flightSeconds = flightSeconds;
    _arrived = std::move(arrived);
}

void RecurringEventFlyingReward::Fly() {
    Tween::Move(GetObject(), _target, _flightSeconds).SetEase(Ease::InSine).OnComplete(_arrived);
}
