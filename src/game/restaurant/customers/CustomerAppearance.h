#pragma once

#include "engine/scene/Component.h"

class SkeletonRenderer;

/// Turns a customer's moods and actions into animations of its body. One that the rig lacks is passed over.
class CustomerAppearance final : public Component {
public:
    enum class EmotionType { None, Happy, Neutral, Bored, Irritated, Angry };
    enum class AnimationType {
        None,
        Idle,
        Happy,
        Neutral,
        Bored,
        Irritated,
        Angry,
        Walk,
        AngryWalk,
        Wave,
        TakeFoodAndLeave,
        TakeFoodAndLeaveAngry,
        Popsicle,
        IceCream
    };

    static void Describe(Schema<CustomerAppearance>& schema);

    /// Asking for the current one again does not restart it.
    void SetAnimation(AnimationType type, bool loop);
    /// After what is playing, one by one; the last one loops.
    void SetAnimationPlaylist(const std::vector<AnimationType>& types);
    /// Only recorded: the faces are part of the animations.
    void SetEmotion(EmotionType emotion) { _currentEmotion = emotion; }

    SkeletonRenderer& SkeletonAnim() const;
    bool IsChild() const { return _isChild; }
    EmotionType CurrentEmotion() const { return _currentEmotion; }
    AnimationType CurrentAnimation() const { return _currentAnimation; }
    int NumSkins() const;

private:
    Ref<SkeletonRenderer> _skeletonAnimation;
    bool _isChild = false;

    EmotionType _currentEmotion = EmotionType::None;
    AnimationType _currentAnimation = AnimationType::None;
};
