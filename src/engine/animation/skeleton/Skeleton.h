#pragma once

#include "engine/animation/skeleton/Rig.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class Skeleton;

enum class Playback { Once, Loop };

/// One animation that was started or queued on a `Skeleton`. A routine can `co_await` it.
class SkeletonEntry {
public:
    SkeletonEntry() = default;

    /// True once it has played through (a loop: for the first time), and when it never will, because it was replaced
    /// or cleared or its skeleton is gone.
    bool IsDone() const;
    /// Calls back when it has played through; not when it is cut short.
    SkeletonEntry OnComplete(Callback<> callback) const;
    /// Multiplies the skeleton's own speed.
    SkeletonEntry SetSpeed(float speed) const;

private:
    friend class Skeleton;

    Ref<Skeleton> _skeleton;
    std::uint32_t _id = 0;
};

/// One picture of a posed skeleton.
struct SkeletonPart {
    const Sprite* sprite = nullptr;
    /// From the sprite's own units to the rig's pixels.
    Affine transform;
    Color color;
};

/// A rig in motion: its skin, the animations on its tracks, and the pose that results. `SkeletonRenderer` shows one in
/// the world and `SkeletonGraphic` in the UI.
///
/// A track plays one animation at a time and fades briefly from each to the next; a higher track overrides a lower one
/// in what it has keys for. Asking for a name that the rig lacks logs an error and changes nothing, so ask first where
/// a name may be missing.
class Skeleton final : public Owner {
public:
    static constexpr int TrackCount = 2;
    static constexpr float CrossFadeSeconds = 0.15f;

    /// Starts afresh with the rig's first skin, in the setup pose and with empty tracks. Null shows nothing.
    void SetRig(Asset<Rig> rig);
    const Asset<Rig>& GetRig() const { return _rig; }

    bool HasSkin(std::string_view name) const { return _rig && _rig->FindSkin(name); }
    int SkinCount() const { return _rig ? int(_rig->skins.size()) : 0; }
    /// Empty when there is no such skin.
    std::string_view SkinName(int index) const;
    int SkinIndex() const { return _skin; }
    void SetSkin(std::string_view name);

    bool HasAnimation(std::string_view name) const { return _rig && _rig->FindAnimation(name); }
    /// In seconds; nothing when the rig lacks the animation.
    std::optional<float> Duration(std::string_view animation) const;
    /// Empty when the track is. An animation that has ended stays current and holds its last pose.
    std::string_view CurrentAnimation(int track = 0) const;

    /// Replaces all that is on the track, also when the same animation is playing.
    SkeletonEntry Play(std::string_view animation, Playback playback, int track = 0);
    /// Starts when the last animation on the track ends, or, if that loops, when it next comes round.
    SkeletonEntry Queue(std::string_view animation, Playback playback, int track = 0);
    /// What the track moved is back in the setup pose at once.
    void ClearTrack(int track = 0);

    bool HasSlot(std::string_view name) const { return _rig && _rig->FindSlot(name); }
    /// Keeps the slot empty, whatever the animations put there.
    void HideSlot(std::string_view slot);
    /// Takes the slot's pictures from another skin; it is empty where that skin has none.
    void SetSlotSkin(std::string_view slot, std::string_view skin);
    /// Undoes `HideSlot` and `SetSlotSkin`. Nothing else needs it: every pose is worked out anew from the setup pose.
    void SetToSetupPose();

    /// Mirrors the figure about its origin.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);

    /// 1 is the speed that the animations were made for, and 0 holds them.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Moves the tracks on, and then raises their events and completions.
    void Advance(float seconds);

    /// From back to front. Valid until the skeleton next changes.
    std::span<const SkeletonPart> Parts() const;
    /// Around all parts, in the rig's pixels.
    Rect Bounds() const;
    /// In the rig's pixels.
    Vec2 BonePosition(std::string_view bone) const;

    /// An animation passed one of its named events.
    Event<std::string_view> AnimationEvent;

private:
    friend class SkeletonEntry;

    struct Entry {
        std::uint32_t id = 0;
        const RigAnimation* animation = nullptr;
        Playback playback = Playback::Once;
        float speed = 1;
        /// Of the present pass, within 0..1.
        float progress = 0;
        bool completed = false;
        Callback<> onComplete;
    };

    /// The animation that is playing, and then those that wait.
    using Track = std::vector<Entry>;

    /// An event's name or a completion, kept until the tracks are in order again, since a handler may change them.
    struct Notice {
        const std::string* event = nullptr;
        Callback<> completion;
    };

    struct SlotOverride {
        bool hidden = false;
        std::optional<int> skin;
    };

    /// Worked out when it is asked for, at most once for each change.
    struct Pose {
        bool isStale = true;
        /// Relative to the setup pose.
        std::vector<BonePose> bones;
        std::vector<SlotPose> slots;
        std::vector<Affine> transforms;
        std::vector<SkeletonPart> parts;
    };

    /// Logs an error unless `exists`, which it returns.
    bool Require(bool exists, std::string_view kind, std::string_view name) const;
    Entry* FindEntry(std::uint32_t id);

    void AdvanceTrack(Track& track, float seconds);
    /// Plays no further than the end of the present pass, and returns the time left over when that was reached.
    std::optional<float> AdvanceEntry(Entry& entry, float seconds);
    void BeginCrossFade();
    void RaiseNotices();

    const Pose& CurrentPose() const;
    void ApplyTracks() const;
    void ApplyCrossFade() const;
    void PlaceBones() const;
    void CollectParts() const;

    Asset<Rig> _rig;
    int _skin = 0;
    bool _flipX = false;
    float _speed = 1;
    std::vector<SlotOverride> _overrides;

    std::array<Track, TrackCount> _tracks;
    std::uint32_t _lastEntryId = 0;
    std::vector<Notice> _notices;

    std::vector<BonePose> _fadeFrom;
    float _fadeSecondsLeft = 0;
    mutable Pose _pose;
};
