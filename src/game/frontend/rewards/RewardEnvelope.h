#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/core/Time.h"

class Animator;

/// A letter that is carried across the screen along a curve and is gone at the end of its way.
class RewardEnvelope final : public Component {
public:
    static void Describe(Schema<RewardEnvelope>& schema);

    void Deliver();

    void OnUpdate() override;

private:
    Ref<Animator> _animator;
    Ref<Object> _imageHolder;
    /// Heights along the way, evenly spaced from its beginning to its end.
    std::vector<float> _curve{0, 1, 0};
    Vec2 _startPos{0};
    Vec2 _endPos{0};
    /// How far the curve lifts the picture at a height of 1.
    float _lift = 100;

    bool _moving = false;
    Time::Ticks _moveStart = 0;
    Tween _mySequence;
};
