#pragma once

#include "engine/scene/Component.h"

class Skeleton;
class SkeletonRenderer;

/// Marks a customer as an animal.
class AnimalCustomer final : public Component {};

/// The body of an animal that pops up behind the counter. The level does not drive it; a scene binds its handlers.
class AnimalCustomerAppearance final : public Component {
public:
    enum class AnimationType {
        None,
        Idle,
        Neutral,
        Bored,
        Irritated,
        Angry,
        Walk,
        React,
        TakeFoodAndLeave,
        Popsicle,
        IceCream
    };

    static void Describe(Schema<AnimalCustomerAppearance>& schema);

    /// Puts on that skin and ducks out of sight.
    void Setup(int skinNum);
    void Show();
    void Hide();

    void SetAnimation(AnimationType type, bool loop);
    void SetAnimationPlaylist(const std::vector<AnimationType>& types);
    AnimationType CurrentAnimation() const { return _currentAnimation; }

    int NumSkins() const;
    /// Empty when there is no such skin.
    std::string GetSkinNameAtIndex(int skinIndex) const;
    /// Skin 0 is the base that the others build on, so it is replaced by a random one, as is any that is not there.
    int ValidateSkinNum(int skinNum) const;
    void SetSlotsToSkin(const std::vector<std::string>& slotNames, int skinIndex);

private:
    Skeleton& Body() const;
    void Loop(AnimationType type) { SetAnimation(type, true); }

    Ref<SkeletonRenderer> _skeletonAnimation;

    AnimationType _currentAnimation = AnimationType::None;
    Vec3 _visiblePos{0};
    Vec3 _hiddenPos{0};
};
