#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Playback.h"

/// One play of a sound group, from its delay to its end. `Audio` owns it, and the game holds a `SoundHandle`.
class Voice final : public Owner {
public:
    Voice(Asset<SoundGroup> group, const Asset<AudioClip>& clip, const SoundOptions& options);

    const SoundGroup& Group() const { return *_group; }
    bool Follows(Ref<Object> object) const { return object && _options.follow == object; }
    bool HasBegun() const { return _hasBegun; }
    bool IsPaused() const { return _isHeld || Audio::IsPaused(); }
    bool IsOver() const;
    float Gain() const { return _playback.Gain(); }

    /// For a pause of the voice's bus.
    void SetHeld(bool held);
    void SetOutput(Asset<MixerGroup> output) { _options.output = std::move(output); }
    void FadeOut(float seconds) { _playback.FadeOut(_hasBegun ? seconds : 0); }

    void Advance(float seconds);

private:
    bool IsOrphaned() const;
    void Mix();

    Asset<SoundGroup> _group;
    /// Its delay counts down.
    SoundOptions _options;
    Playback _playback;
    bool _hasBegun = false;
    bool _isHeld = false;
};
