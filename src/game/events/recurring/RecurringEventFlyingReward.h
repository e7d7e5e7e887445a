#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

/// One piece of a recurring event's currency, flying from where it was won to the event's button.
class RecurringEventFlyingReward final : public Component {
public:
    static void Describe(Schema<RecurringEventFlyingReward>& schema);

    /// The target is a world position; the flight takes that many seconds, after which `arrived` runs.
    void SetUp(Asset<Sprite> icon, float targetX, float targetY, float flightSeconds, Callback<> arrived);
    void Fly();

private:
    Ref<Image> _icon;
    Vec3 _target{0};
    float _flightSeconds = 0;
    Callback<> _arrived;
};
