#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class Animator;
class ObjectPooler;
class SkeletonGraphic;

/// A bag of treats that shakes treats out while it is being used, wherever it hangs over a drop zone.
class TreatBagEffect final : public Component {
public:
    static void Describe(Schema<TreatBagEffect>& schema);

    /// Bound by the scene.
    void Show();
    /// At the end of the use animation.
    void AnimationEvent_EffectComplete() { _isShowing = false; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsOverDropZone() const;

    Ref<Animator> _treatBagAnimator;
    Ref<SkeletonGraphic> _treatBagSkeletonGraphic;
    std::vector<Ref<Object>> _treatBagDropZones;
    Ref<ObjectPooler> _fallingTreatEffectPool;

    bool _isShowing = false;
    Ref<Object> _treatBagTransform;
    Time::Ticks _nextDropTime = 0;
};
