/*
 * Drops treats from a bag while its use animation runs. Show starts the animation and sets the
 * flag that OnUpdate checks, and the skeleton's EffectComplete event clears it. In between, each
 * update drops at most one treat, and only when the interval has passed and the bag hangs over a
 * zone.
 */
#include "game/restaurant/level/TreatBagEffect.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "game/foundation/widgets/ObjectPooler.h"

REGISTER_COMPONENT(TreatBagEffect);

namespace {

/// How near a drop zone the bag must hang, sideways.
constexpr float DropReach = 100;
constexpr float DropHeight = 100;
constexpr float MinDropInterval = 0.02f;
constexpr float MaxDropInterval = 0.05f;

} // namespace

void TreatBagEffect::Describe(Schema<TreatBagEffect>& schema) {
    schema.Field("treatBagAnimator", &TreatBagEffect::_treatBagAnimator);
    schema.Required("treatBagSkeletonGraphic", &TreatBagEffect::_treatBagSkeletonGraphic);
    schema.Field("treatBagDropZones", &TreatBagEffect::_treatBagDropZones);
    schema.Required("fallingTreatEffectPool", &TreatBagEffect::_fallingTreatEffectPool);
    schema.Handler("Show", &TreatBagEffect::Show);
    schema.Handler("AnimationEvent_EffectComplete", &TreatBagEffect::AnimationEvent_EffectComplete);
}

void TreatBagEffect::OnStart() {
    _treatBagTransform = &_treatBagSkeletonGraphic->GetObject();
    Skeleton& bag = _treatBagSkeletonGraphic->GetSkeleton();
    bag.Play("Static", Playback::Loop);
    // This event is what ends the dropping, so the use animation has to raise it under exactly
    // this name.
    bag.AnimationEvent.Subscribe(this, [this](std::string_view event) {
        if (event == "EffectComplete") {
            AnimationEvent_EffectComplete();
        }
    });
}

void TreatBagEffect::Show() {
    _isShowing = true;
    if (_treatBagAnimator) {
        _treatBagAnimator->SetTrigger("TreatBag_Use");
    }
    _treatBagSkeletonGraphic->GetSkeleton().Play("Use", Playback::Once);
}

bool TreatBagEffect::IsOverDropZone() const {
    const float x = _treatBagTransform->Position().x;
    // Only x counts, and the reach itself is outside: a bag at 250 drops for a zone at 340, but
    // not for one at 350. Without zones nothing drops.
    return std::ranges::any_of(_treatBagDropZones,
                               [x](const Ref<Object>& zone) { return std::abs(zone->Position().x - x) < DropReach; });
}

void TreatBagEffect::OnUpdate() {
    if (!_isShowing || Time::NowTicks() < _nextDropTime || !IsOverDropZone()) {
        return;
    }
    // When the pool gives nothing, the next drop time stays as it was, so the following update
    // tries again.
    if (const Ref<Object> treat = _fallingTreatEffectPool->GetObject()) {
        treat->SetPosition(_treatBagTransform->Position() + Vec3(0, DropHeight, 0));
        treat->SetActive(true);
        _nextDropTime = Time::NowTicks() + Time::ToTicks(Random::Shared().Range(MinDropInterval, MaxDropInterval));
    }
}
