#pragma once

#include "engine/animation/skeleton/Skeleton.h"

#include <string>

class DrawList;
template <class T>
class Schema;

/// What `SkeletonRenderer` and `SkeletonGraphic` have in common: a skeleton, and the fields that say how it starts.
class SkeletonView {
public:
    /// Ready from the first call, also on an object that has never been active. It moves while the component is
    /// enabled.
    Skeleton& GetSkeleton() { return Started(); }
    const Skeleton& GetSkeleton() const { return Started(); }

protected:
    template <class T>
    static void DescribeSkeleton(Schema<T>& schema) {
        schema.Field("rig", &SkeletonView::_rig);
        schema.Field("skin", &SkeletonView::_skin);
        schema.Field("animation", &SkeletonView::_animation);
        schema.Field("playback", &SkeletonView::_playback);
        schema.Field("speed", &SkeletonView::_speed);
        schema.Field("flipX", &SkeletonView::_flipX);
    }

    void ValidateSkeleton() const;
    /// `toWorld` starts from the rig's pixels.
    void DrawSkeleton(DrawList& list, const Affine& toWorld, Color color) const;

private:
    Skeleton& Started() const;

    Asset<Rig> _rig;
    /// Empty for the rig's first.
    std::string _skin;
    /// Empty for the setup pose.
    std::string _animation;
    Playback _playback = Playback::Loop;
    float _speed = 1;
    bool _flipX = false;

    mutable std::optional<Skeleton> _skeleton;
};
