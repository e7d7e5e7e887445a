/*
 * Plays a rig's animations and works out the pose they give. `Advance` moves the tracks and
 * gathers notices, which are raised once the tracks are settled. Changes only mark the pose as
 * stale; the next call that needs it goes through `CurrentPose`, which applies tracks, cross-fade,
 * bones and parts in that order. Handles find their entry by id, since entries move about within
 * the track vectors.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include "engine/render/Sprite.h"

bool SkeletonEntry::IsDone() const {
    const Skeleton::Entry* entry = _skeleton ? _skeleton->FindEntry(_id) : nullptr;
    return !entry || entry->completed;
}

SkeletonEntry SkeletonEntry::OnComplete(Callback<> callback) const {
    // On an entry that is done the callback is dropped, not called. Otherwise `IsDone` has shown
    // that both the skeleton and the entry exist, so the next line needs no checks.
    if (!IsDone()) {
        _skeleton->FindEntry(_id)->onComplete = std::move(callback);
    }
    return *this;
}

SkeletonEntry SkeletonEntry::SetSpeed(float speed) const {
    if (Skeleton::Entry* entry = _skeleton ? _skeleton->FindEntry(_id) : nullptr) {
        entry->speed = speed;
    }
    return *this;
}

void Skeleton::SetRig(Asset<Rig> rig) {
    _rig = std::move(rig);
    _skin = 0;
    // Entries point into the old rig's animations, so they can't outlive the change. Their
    // callbacks are dropped uncalled, and their handles count as done.
    _tracks = {};
    _fadeSecondsLeft = 0;
    // Also empties the parts, so that a null rig shows nothing: `CurrentPose` then returns this
    // pose untouched.
    _pose = {};
    if (_rig) {
        _pose.parts.reserve(_rig->slots.size());
        _fadeFrom.reserve(_rig->bones.size());
    }
    SetToSetupPose();
}

std::string_view Skeleton::SkinName(int index) const {
    return index >= 0 && index < SkinCount() ? _rig->skins[index].name : std::string_view();
}

void Skeleton::SetSkin(std::string_view name) {
    if (Require(HasSkin(name), "skin", name)) {
        _skin = *_rig->FindSkin(name);
        _pose.isStale = true;
    }
}

std::optional<float> Skeleton::Duration(std::string_view animation) const {
    return HasAnimation(animation) ? std::optional(_rig->FindAnimation(animation)->duration) : std::nullopt;
}

std::string_view Skeleton::CurrentAnimation(int track) const {
    return _tracks.at(track).empty() ? std::string_view() : _tracks[track].front().animation->name;
}

SkeletonEntry Skeleton::Play(std::string_view animation, Playback playback, int track) {
    if (HasAnimation(animation) && !_tracks.at(track).empty()) {
        // The still must be taken while the old entry is on the track; after `clear` a stale pose
        // would be worked out without it. An unknown name skips this block, so the track plays on
        // and `Queue` logs the error.
        BeginCrossFade();
        _tracks[track].clear();
    }
    return Queue(animation, playback, track);
}

SkeletonEntry Skeleton::Queue(std::string_view animation, Playback playback, int track) {
    SkeletonEntry handle;
    if (Require(HasAnimation(animation), "animation", animation)) {
        handle._skeleton = this;
        // Counting starts at 1, so the 0 of an empty handle matches no entry. `SetRig` doesn't
        // reset the count, so handles from an earlier rig don't find new entries.
        handle._id = ++_lastEntryId;
        _tracks.at(track).push_back(
            {.id = handle._id, .animation = _rig->FindAnimation(animation), .playback = playback});
        _pose.isStale = true;
    }
    return handle;
}

void Skeleton::ClearTrack(int track) {
    _tracks.at(track).clear();
    // The fade covers the whole pose, so one begun by the other track ends as well. Left running,
    // it would still blend in what this track had moved.
    _fadeSecondsLeft = 0;
    _pose.isStale = true;
}

void Skeleton::HideSlot(std::string_view slot) {
    if (Require(HasSlot(slot), "slot", slot)) {
        // Replaces the whole override, so a skin set for the slot is forgotten; `SetSlotSkin`
        // likewise shows a hidden slot again.
        _overrides[*_rig->FindSlot(slot)] = {.hidden = true};
        _pose.isStale = true;
    }
}

void Skeleton::SetSlotSkin(std::string_view slot, std::string_view skin) {
    if (Require(HasSlot(slot), "slot", slot) && Require(HasSkin(skin), "skin", skin)) {
        _overrides[*_rig->FindSlot(slot)] = {.skin = _rig->FindSkin(skin)};
        _pose.isStale = true;
    }
}

void Skeleton::SetToSetupPose() {
    _overrides.assign(_rig ? _rig->slots.size() : 0, {});
    _pose.isStale = true;
}

void Skeleton::SetFlipX(bool flip) {
    _flipX = flip;
    _pose.isStale = true;
}

void Skeleton::Advance(float seconds) {
    seconds *= _speed;
    if (seconds <= 0) {
        return;
    }
    // Runs down the old fade before the tracks move. One that begins in `AdvanceTrack` is
    // shortened only by the time left after its start.
    _fadeSecondsLeft = std::max(0.0f, _fadeSecondsLeft - seconds);
    for (Track& track : _tracks) {
        AdvanceTrack(track, seconds);
    }
    _pose.isStale = true;
    RaiseNotices();
}

std::span<const SkeletonPart> Skeleton::Parts() const {
    return CurrentPose().parts;
}

Rect Skeleton::Bounds() const {
    std::optional<Rect> bounds;
    for (const SkeletonPart& part : Parts()) {
        const Rect around = part.transform.Bounds(part.sprite->TrimmedBounds());
        bounds = bounds ? bounds->Union(around) : around;
    }
    return bounds.value_or(Rect());
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    const std::optional<int> index = _rig ? _rig->FindBone(bone) : std::nullopt;
    return Require(index.has_value(), "bone", bone) ? CurrentPose().transforms[*index].origin : Vec2(0);
}

bool Skeleton::Require(bool exists, std::string_view kind, std::string_view name) const {
    if (!exists) {
        Log::Error("The rig \"{}\" has no {} \"{}\"", _rig ? _rig->name : "", kind, name);
    }
    return exists;
}

// The pointer holds only until the track next changes.
Skeleton::Entry* Skeleton::FindEntry(std::uint32_t id) {
    for (Track& track : _tracks) {
        if (const auto found = std::ranges::find(track, id, &Entry::id); found != track.end()) {
            return &*found;
        }
    }
    return nullptr;
}

// Spends the time over as many passes as it covers: a loop of 1 second at progress 0.9, moved on
// by 0.3 seconds, ends its pass and stands at 0.2. An entry played once with nothing behind it
// stays at 1 and holds its last pose.
void Skeleton::AdvanceTrack(Track& track, float seconds) {
    while (!track.empty()) {
        const std::optional<float> leftOver = AdvanceEntry(track.front(), seconds);
        if (!leftOver) {
            return;
        }
        seconds = *leftOver;
        if (track.size() > 1) {
            // The entry has just reached its end, so the pose must be worked out again for the
            // still to show that end.
            _pose.isStale = true;
            BeginCrossFade();
            _fadeSecondsLeft = std::max(0.0f, _fadeSecondsLeft - seconds);
            track.erase(track.begin());
        } else if (track.front().playback == Playback::Loop) {
            track.front().progress = 0;
        } else {
            return;
        }
    }
}

std::optional<float> Skeleton::AdvanceEntry(Entry& entry, float seconds) {
    // An ended entry uses up no time, so one queued behind it gets the full step.
    if (entry.progress == 1) {
        return seconds;
    }
    const float passesPerSecond = std::max(0.0f, entry.speed) / entry.animation->duration;
    const float reached = entry.progress + seconds * passesPerSecond;
    for (const RigAnimation::EventKey& event : entry.animation->events) {
        // Counts the start of the step but not its end, so that adjoining steps don't raise an
        // event twice: one at 0.5 is skipped going from 0.4 to 0.5 and raised by the next step.
        // Reaching 1 includes the end, or an event at 1 would be lost.
        if (event.time >= entry.progress && (event.time < reached || reached >= 1)) {
            _notices.push_back({.event = &event.name});
        }
    }
    entry.progress = std::min(reached, 1.0f);
    if (reached < 1) {
        return std::nullopt;
    }
    // `completed` stays set when a loop starts over, so later passes don't complete again.
    if (!std::exchange(entry.completed, true) && entry.onComplete) {
        _notices.push_back({.completion = std::move(entry.onComplete)});
    }
    // Having got from below 1 to 1, the rate is above zero. At 0.5 passes per second, 0.5 seconds
    // from 0.9 reach 1.15, which leaves 0.3 seconds.
    return (reached - 1) / passesPerSecond;
}

/// Fading from a still of the pose, in place of the old animation, means that a fade can be cut short by another
/// without a jump.
void Skeleton::BeginCrossFade() {
    // Holds bones only: attachments and colours switch at once.
    _fadeFrom = CurrentPose().bones;
    _fadeSecondsLeft = CrossFadeSeconds;
}

void Skeleton::RaiseNotices() {
    if (_notices.empty()) {
        return;
    }
    // A handler may swap the rig, which owns the events' names, or advance this skeleton again.
    const Asset<Rig> rig = _rig;
    // Taking the list leaves an empty one for a handler that calls `Advance`, which raises its own
    // notices before it returns. The emptied list is put back below to reuse its memory.
    std::vector<Notice> notices = std::exchange(_notices, {});
    for (const Notice& notice : notices) {
        if (notice.event) {
            AnimationEvent.Raise(*notice.event);
        }
        notice.completion();
    }
    notices.clear();
    _notices = std::move(notices);
}

const Skeleton::Pose& Skeleton::CurrentPose() const {
    if (_rig && std::exchange(_pose.isStale, false)) {
        ApplyTracks();
        ApplyCrossFade();
        PlaceBones();
        CollectParts();
    }
    return _pose;
}

void Skeleton::ApplyTracks() const {
    _pose.bones.assign(_rig->bones.size(), {});
    _pose.slots.resize(_rig->slots.size());
    std::ranges::transform(_rig->slots, _pose.slots.begin(), &RigSlot::setup);
    // Lower tracks go first, so that higher ones overwrite them where both have keys.
    for (const Track& track : _tracks) {
        if (!track.empty()) {
            track.front().animation->Apply(track.front().progress, _pose.bones, _pose.slots);
        }
    }
}

void Skeleton::ApplyCrossFade() const {
    if (_fadeSecondsLeft == 0) {
        return;
    }
    // The share of the old pose, falling from 1 to 0; with 0.075 of 0.15 seconds left it is one
    // half.
    const float weight = Eased(Ease::InOutSine, _fadeSecondsLeft / CrossFadeSeconds);
    for (std::size_t index = 0; index < _pose.bones.size(); ++index) {
        BonePose& pose = _pose.bones[index];
        const BonePose& from = _fadeFrom[index];
        pose.position = Lerp(pose.position, from.position, weight);
        pose.rotation += DeltaAngle(pose.rotation, from.rotation) * weight;
        pose.scale = Lerp(pose.scale, from.scale, weight);
    }
}

void Skeleton::PlaceBones() const {
    // Applied to bones without a parent; the others inherit the flip through theirs.
    const Affine facing{.x = {_flipX ? -1 : 1, 0}};
    _pose.transforms.resize(_rig->bones.size());
    for (std::size_t index = 0; index < _pose.bones.size(); ++index) {
        const BonePose& setup = _rig->skins[_skin].bones[index];
        const BonePose& moved = _pose.bones[index];
        const std::optional<int> parent = _rig->bones[index].parent;
        // Parents come earlier in the list, so theirs is ready. Positions and rotations add to the
        // skin's build, while scales multiply: 2 in the build and 0.5 in the animation give 1.
        _pose.transforms[index] =
            (parent ? _pose.transforms[*parent] : facing) *
            Affine::From(setup.position + moved.position, setup.rotation + moved.rotation, setup.scale * moved.scale);
    }
}

void Skeleton::CollectParts() const {
    _pose.parts.clear();
    for (std::size_t index = 0; index < _pose.slots.size(); ++index) {
        const SlotPose& pose = _pose.slots[index];
        // `Nothing` is -1 and must be skipped before it is used as an index below.
        if (pose.attachment == SlotPose::Nothing || _overrides[index].hidden) {
            continue;
        }
        // An override changes the pictures alone; the bones keep the build of `_skin`.
        const RigSkin& skin = _rig->skins[_overrides[index].skin.value_or(_skin)];
        if (const Sprite* sprite = skin.sprites[index][pose.attachment].get()) {
            const RigSlot& slot = _rig->slots[index];
            const float pixels = sprite->PixelsPerUnit();
            // Acts before the bone's transform, so `mirrored` flips the picture about the bone's
            // origin and leaves the bone as it is.
            const Affine toPixels{.x = {slot.mirrored ? -pixels : pixels, 0}, .y = {0, pixels}};
            _pose.parts.push_back({sprite, _pose.transforms[slot.bone] * toPixels, pose.color});
        }
    }
}
