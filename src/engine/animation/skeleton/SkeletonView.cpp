/*
 * Checks the starting fields against the rig, turns them into a skeleton on first use, and draws
 * that skeleton's parts.
 */
#include "engine/animation/skeleton/SkeletonView.h"

#include "engine/render/DrawList.h"

#include <stdexcept>

void SkeletonView::ValidateSkeleton() const {
    // A name given without a rig fails too; an empty one is skipped.
    if (!_skin.empty() && !(_rig && _rig->FindSkin(_skin))) {
        throw std::invalid_argument(fmt::format("the rig has no skin \"{}\"", _skin));
    }
    if (!_animation.empty() && !(_rig && _rig->FindAnimation(_animation))) {
        throw std::invalid_argument(fmt::format("the rig has no animation \"{}\"", _animation));
    }
}

void SkeletonView::DrawSkeleton(DrawList& list, const Affine& toWorld, Color color) const {
    for (const SkeletonPart& part : GetSkeleton().Parts()) {
        list.SetTransform(toWorld * part.transform);
        list.AddSprite(*part.sprite, part.color * color);
    }
}

Skeleton& SkeletonView::Started() const {
    // Runs once, so a field changed afterwards does not reach the skeleton that already exists.
    if (!_skeleton) {
        _skeleton.emplace().SetRig(_rig);
        _skeleton->SetSpeed(_speed);
        _skeleton->SetFlipX(_flipX);
        if (!_skin.empty()) {
            _skeleton->SetSkin(_skin);
        }
        if (!_animation.empty()) {
            _skeleton->Play(_animation, _playback);
        }
    }
    return *_skeleton;
}
