#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

/// Makes a copy of a filled heart throb and sink for a second, and then hides it: the life that a lost level cost.
class HeartLostAnimation final : public Component {
public:
    static void Describe(Schema<HeartLostAnimation>& schema);

    void OnCreate() override;
    void OnUpdate() override;
    /// Also bound to the end of an animation.
    /// The broken heart is a copy made for this one break: it goes, rather than wait hidden for ever.
    void StopAnimation() { GetObject().Destroy(); }

private:
    Time::Ticks _startTime = 0;
    Vec2 _scale{1};
    float _throbCounter = 0;
    float _throbBaseAmplitude = 1;
    float _throbSpreadAmplitude = 0.8f;
    /// Degrees a second.
    float _throbSpeed = 200;
    /// World units a frame, dwindling each frame.
    float _speed = 0.05f;
    float _duration = 1;
};
