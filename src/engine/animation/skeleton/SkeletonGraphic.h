#pragma once

#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/ui/Graphic.h"

/// Shows a skeleton in the UI, with the rig's origin at its object's pivot. The object's scale sizes it; its rectangle
/// matters only for taps, which it takes only when `raycastTarget` is set.
class SkeletonGraphic final : public Graphic, public SkeletonView {
public:
    SkeletonGraphic() : Graphic(Color::White(), false) {}

    static void Describe(Schema<SkeletonGraphic>& schema);

    void Draw(DrawList& list, const Affine& toWorld, Color color) const override { DrawSkeleton(list, toWorld, color); }

    void OnUpdate() override;
    void Validate() const override { ValidateSkeleton(); }
};
