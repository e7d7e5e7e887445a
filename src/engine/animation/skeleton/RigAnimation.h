#pragma once

#include "engine/animation/skeleton/Timeline.h"
#include "engine/core/Color.h"

#include <span>
#include <string>
#include <vector>

/// A bone's place within its parent, in pixels and degrees counter-clockwise; or, in an animation, how far it is
/// moved, turned and scaled from there.
struct BonePose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

/// What a slot shows.
struct SlotPose {
    static constexpr int Nothing = -1;

    /// An index into the slot's attachments.
    int attachment = Nothing;
    Color color;
};

/// A named movement of a rig. It is written relative to the setup pose, so it fits skins of any build.
struct RigAnimation {
    struct BoneKeys {
        Timeline<float> x, y, rotation, scaleX, scaleY;
    };

    struct SlotKeys {
        Timeline<int> attachment;
        Timeline<Color> color;
    };

    struct EventKey {
        std::string name;
        /// A fraction of the duration.
        float time = 0;
    };

    std::string name;
    /// In seconds; always above zero.
    float duration = 1;
    /// By the rig's indices. Bones and slots that were added to the rig after this animation are left out.
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    /// In rising order of time.
    std::vector<EventKey> events;

    /// Overwrites what the animation has keys for with its values at `progress`, within 0..1.
    void Apply(float progress, std::span<BonePose> bonePoses, std::span<SlotPose> slotPoses) const;
};
