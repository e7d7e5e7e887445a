/*
 * Advances the skeleton of a UI object by each frame's time and describes its fields after those
 * inherited from Graphic.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Describe(Schema<SkeletonGraphic>& schema) {
    schema.Inherit<Graphic>();
    DescribeSkeleton(schema);
}

void SkeletonGraphic::OnUpdate() {
    GetSkeleton().Advance(Time::Delta());
}
