/*
 * Samples an animation's timelines at one progress and writes the values into the caller's poses,
 * matched by index. Both spans must be at least as long as the animation's own lists; where they
 * are longer, the poses past the end stay as they were.
 */
#include "engine/animation/skeleton/RigAnimation.h"

void RigAnimation::Apply(float progress, std::span<BonePose> bonePoses, std::span<SlotPose> slotPoses) const {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const BoneKeys& keys = bones[index];
        BonePose& pose = bonePoses[index];
        keys.x.Apply(progress, pose.position.x);
        keys.y.Apply(progress, pose.position.y);
        keys.rotation.Apply(progress, pose.rotation);
        keys.scaleX.Apply(progress, pose.scale.x);
        keys.scaleY.Apply(progress, pose.scale.y);
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].attachment.Apply(progress, slotPoses[index].attachment);
        slots[index].color.Apply(progress, slotPoses[index].color);
    }
}
