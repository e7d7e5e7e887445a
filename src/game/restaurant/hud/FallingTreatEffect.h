#pragma once

#include "engine/scene/Component.h"

class Animator;

/// A treat shaken out of the bag. Its animator plays the fall, each treat at a speed of its own, and the fall's end
/// hides it, which gives it back to its pool.
class FallingTreatEffect final : public Component {
public:
    /// The slowest and the fastest that a treat falls, against the fall as drawn.
    static constexpr float MinSpeed = 0.2f;
    static constexpr float MaxSpeed = 1.2f;

    static void Describe(Schema<FallingTreatEffect>& schema);

    void OnEnable() override;
    void AnimationEvent_Done();

private:
    Ref<Animator> _animator;
};
