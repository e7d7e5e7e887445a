/*
 * Plays a customer's body animations by turning each AnimationType into a named animation on its
 * skeleton. Single animations and playlists go through one constant table, and both pass along
 * _currentAnimation, so the two ways of playing share one record of what the body is doing. The
 * skeleton has to be bound before any of the calls that reach for it.
 */
#include "game/restaurant/customers/CustomerAppearance.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/customers/BodyAnimations.h"

REGISTER_COMPONENT(CustomerAppearance);

namespace {

// One name for each AnimationType, in the order of the enum, 14 in both. A type added or moved
// there needs the same change here, or the later types get their neighbour's name. Neutral shares
// the animation of Idle.
constexpr std::string_view Names[]{"",
                                   "Idle",
                                   "HappyPose",
                                   "Idle",
                                   "BoredPose",
                                   "IrritatedPose",
                                   "AngryPose",
                                   "Walk",
                                   "AngryWalk",
                                   "Wave",
                                   "TakeFoodAndLeave",
                                   "TakeFoodAndLeave_Angry",
                                   "eat_popcicle_loop",
                                   "eat_icecream_loop"};
constexpr BodyAnimations<CustomerAppearance::AnimationType> Animations{Names};

} // namespace

void CustomerAppearance::Describe(Schema<CustomerAppearance>& schema) {
    schema.Required("skeletonAnimation", &CustomerAppearance::_skeletonAnimation);
    schema.Field("isChild", &CustomerAppearance::_isChild);
}

SkeletonRenderer& CustomerAppearance::SkeletonAnim() const {
    return *_skeletonAnimation;
}

int CustomerAppearance::NumSkins() const {
    return _skeletonAnimation->GetSkeleton().SkinCount();
}

void CustomerAppearance::SetAnimation(AnimationType type, bool loop) {
    Animations.Set(_skeletonAnimation->GetSkeleton(), _currentAnimation, type, loop);
}

void CustomerAppearance::SetAnimationPlaylist(const std::vector<AnimationType>& types) {
    Animations.Queue(_skeletonAnimation->GetSkeleton(), _currentAnimation, types);
}
