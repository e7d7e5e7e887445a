/*
 * Takes one sound through its delay to its end, working out gain and pan anew at each Mix.
 * Playback sees the delay as a pause, so the clip does not age meanwhile.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace {

/// Even a sound at the very edge stays a little in the other ear.
constexpr float WidestPan = 0.7f;

template <class T>
bool HasEnded(Ref<T> given) {
    // A reference that was never given still has the default id, so a sound without an owner does
    // not count as orphaned.
    return given.Id() != OwnerId() && !given;
}

/// From the middle of the view, where 1 is the distance to its left and right edges.
Vec2 OffsetInView(Ref<Object> object) {
    const Ref<Camera> camera = object ? Camera::Main() : nullptr;
    if (!camera) {
        return Vec2(0);
    }
    const Vec2 middle = Vec2(camera->PixelSize()) / 2.0f;
    // Both axes are divided by half the width: at 1920 by 1080 the top edge is 0.5625 away.
    return (camera->WorldToScreen(object->Position()) - middle) / middle.x;
}

} // namespace

// The playback reads _group, which must stay declared before it, as the parameter has been moved
// from.
Voice::Voice(Asset<SoundGroup> group, const Asset<AudioClip>& clip, const SoundOptions& options)
    : _group(std::move(group)),
      _options(options),
      _playback(AudioDevice::NewChannel(clip), clip->Length(), _group->loops) {}

bool Voice::IsOver() const {
    return _playback.IsOver() || IsOrphaned();
}

void Voice::SetHeld(bool held) {
    _isHeld = held;
    Mix();
}

void Voice::Advance(float seconds) {
    _playback.Advance(seconds);
    if (!_hasBegun && !IsPaused() && !IsOver()) {
        _options.delay -= seconds;
        _hasBegun = _options.delay <= 0;
    }
    Mix();
}

bool Voice::IsOrphaned() const {
    return HasEnded(_options.owner) || HasEnded(_options.follow);
}

void Voice::Mix() {
    const Vec2 offset = OffsetInView(_options.follow);
    // Full volume up to a distance of 1, half at 2.
    const float nearness = 1 / std::max(1.0f, glm::length(offset));
    const Asset<MixerGroup>& output = _options.output ? _options.output : _group->bus->output;
    _playback.Mix(_options.volume * nearness * Mixer::Gain(output.get()), WidestPan * std::clamp(offset.x, -1.0f, 1.0f),
                  !_hasBegun || IsPaused());
}
