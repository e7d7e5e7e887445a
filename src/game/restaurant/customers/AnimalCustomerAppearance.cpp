/*
 * Dresses an animal's skeleton, slides it in and out of view and plays its animations. `Setup` has
 * to come first, since it records the two positions that `Show` and `Hide` slide between.
 * Animations go through the shared `BodyAnimations` helper, which turns a type into a name and
 * keeps `_currentAnimation` up to date.
 */
#include "game/restaurant/customers/AnimalCustomerAppearance.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/customers/BodyAnimations.h"

REGISTER_COMPONENT(AnimalCustomer);
REGISTER_COMPONENT(AnimalCustomerAppearance);

namespace {

// Indexed by the value of `AnimationType`, so a type added to the enumeration needs its name at
// the same position here. The empty name belongs to `None`, and the last two types share one
// animation.
constexpr std::string_view Names[]{"",     "Idle",  "NeutralPose",      "BoredPose",      "ConfusedPose",  "SadPose",
                                   "Walk", "React", "TakeFoodAndLeave", "Eat_Treat_Loop", "Eat_Treat_Loop"};
constexpr BodyAnimations<AnimalCustomerAppearance::AnimationType> Animations{Names};
constexpr Vec3 Duck{0, -250, 0};
constexpr float SlideSeconds = 0.5f;

} // namespace

void AnimalCustomerAppearance::Describe(Schema<AnimalCustomerAppearance>& schema) {
    schema.Required("skeletonAnimation", &AnimalCustomerAppearance::_skeletonAnimation);
    schema.Handler("Setup", &AnimalCustomerAppearance::Setup);
    schema.Handler("Show", &AnimalCustomerAppearance::Show);
    schema.Handler("Hide", &AnimalCustomerAppearance::Hide);
    // The handler passes a type and no loop flag, so it is bound to `Loop`.
    schema.Handler("SetAnimation", &AnimalCustomerAppearance::Loop);
}

Skeleton& AnimalCustomerAppearance::Body() const {
    return _skeletonAnimation->GetSkeleton();
}

void AnimalCustomerAppearance::Setup(int skinNum) {
    Body().SetSkin(Body().SkinName(skinNum));
    Body().SetToSetupPose();
    // The body must stand at its visible place when this runs, because that place is read from it.
    // A body at height 0 gets a hidden position at -250.
    _visiblePos = _skeletonAnimation->GetObject().LocalPosition();
    _hiddenPos = _visiblePos + Duck;
    _skeletonAnimation->GetObject().SetLocalPosition(_hiddenPos);
}

void AnimalCustomerAppearance::Show() {
    Tween::MoveLocal(_skeletonAnimation->GetObject(), _visiblePos, SlideSeconds);
}

void AnimalCustomerAppearance::Hide() {
    Tween::MoveLocal(_skeletonAnimation->GetObject(), _hiddenPos, SlideSeconds);
}

// Asking for the type that is already current does not restart it. The type becomes current even
// when the skeleton has no such animation.
void AnimalCustomerAppearance::SetAnimation(AnimationType type, bool loop) {
    Animations.Set(Body(), _currentAnimation, type, loop);
}

// The last entry loops and the ones before it play once. `_currentAnimation` becomes the last type
// right away, while earlier entries may still be playing.
void AnimalCustomerAppearance::SetAnimationPlaylist(const std::vector<AnimationType>& types) {
    Animations.Queue(Body(), _currentAnimation, types);
}

int AnimalCustomerAppearance::NumSkins() const {
    return Body().SkinCount();
}

std::string AnimalCustomerAppearance::GetSkinNameAtIndex(int skinIndex) const {
    return std::string(Body().SkinName(skinIndex));
}

int AnimalCustomerAppearance::ValidateSkinNum(int skinNum) const {
    // With 5 skins, 1 to 4 are kept, while 0, 5 and negative numbers are replaced by a random
    // draw.
    return skinNum > 0 && skinNum < NumSkins() ? skinNum : Random::Shared().Range(1, NumSkins());
}

void AnimalCustomerAppearance::SetSlotsToSkin(const std::vector<std::string>& slotNames, int skinIndex) {
    for (const std::string& slot : slotNames) {
        // Slots that this body lacks are skipped, so one list of names can serve different bodies.
        if (Body().HasSlot(slot)) {
            Body().SetSlotSkin(slot, Body().SkinName(skinIndex));
        }
    }
}
