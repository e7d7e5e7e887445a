/*
 * Places a skeleton in the world, where bone lookup, drawing and bounds share one pixels-to-units
 * scale and so agree.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SkeletonRenderer);

void SkeletonRenderer::Describe(Schema<SkeletonRenderer>& schema) {
    schema.Inherit<Renderer>();
    DescribeSkeleton(schema);
    schema.Field("color", &SkeletonRenderer::_color);
    schema.Field("pixelsPerUnit", &SkeletonRenderer::_pixelsPerUnit);
}

Vec2 SkeletonRenderer::BoneWorldPosition(std::string_view bone) const {
    // The right-hand matrix applies first: at 100 pixels per unit, a bone at 50 pixels lands at
    // 0.5 before the object's own transform.
    return (GetObject().LocalToWorld() * PixelsToUnits()).Point(GetSkeleton().BonePosition(bone));
}

void SkeletonRenderer::Draw(DrawList& list) {
    DrawSkeleton(list, GetObject().LocalToWorld() * PixelsToUnits(), _color);
}

std::optional<Rect> SkeletonRenderer::LocalBounds() const {
    return PixelsToUnits().Bounds(GetSkeleton().Bounds());
}

void SkeletonRenderer::OnUpdate() {
    GetSkeleton().Advance(Time::Delta());
}

void SkeletonRenderer::Validate() const {
    Renderer::Validate();
    ValidateSkeleton();
    // Written as a negation so that NaN fails as well as zero, by which the scale would divide.
    if (!(_pixelsPerUnit > 0)) {
        throw std::invalid_argument("pixelsPerUnit must be above 0");
    }
}
