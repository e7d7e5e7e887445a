#pragma once

#include "engine/animation/skeleton/RigAnimation.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Sprite;

struct RigBone {
    std::string name;
    /// Always an earlier bone.
    std::optional<int> parent;
    BonePose setup;
};

/// A place on a bone where one picture is shown at a time, with its pivot on the bone.
struct RigSlot {
    std::string name;
    int bone = 0;
    bool mirrored = false;
    SlotPose setup;
    /// The names of everything that the setup pose or any animation shows here.
    std::vector<std::string> attachments;
};

/// One character that a rig can be: its pictures and its build.
struct RigSkin {
    std::string name;
    /// The setup pose, by bone.
    std::vector<BonePose> bones;
    /// By slot and attachment. Null where the skin goes without an optional part.
    std::vector<std::vector<Asset<Sprite>>> sprites;
};

/// A cut-out figure, as written in content/rigs/: bones, slots from back to front, at least one skin, and the
/// animations that all skins share. A `Skeleton` plays it.
struct Rig {
    /// "Human" is rigs/Human.xml. Throws `ContentError`.
    static Asset<Rig> Load(std::string_view name);

    std::optional<int> FindBone(std::string_view wanted) const { return IndexOf(bones, wanted); }
    std::optional<int> FindSlot(std::string_view wanted) const { return IndexOf(slots, wanted); }
    std::optional<int> FindSkin(std::string_view wanted) const { return IndexOf(skins, wanted); }
    /// Null when there is none.
    const RigAnimation* FindAnimation(std::string_view wanted) const;

    std::string name;
    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;
    std::vector<RigSkin> skins;
    std::vector<RigAnimation> animations;

private:
    template <class Named>
    static std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view wanted) {
        const auto found = std::ranges::find(list, wanted, &Named::name);
        return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
    }
};
