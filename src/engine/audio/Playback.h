#pragma once

#include "engine/audio/AudioDevice.h"

#include <optional>

/// One clip being played: how far it has come, and its fade. It keeps its own time and the device, if there is one,
/// merely follows, so a silent game has the timing of one that is heard.
class Playback {
public:
    /// `channel` may be null. Nothing is heard before the first `Mix`.
    Playback(std::unique_ptr<AudioChannel> channel, float length, bool loops);

    /// Ends the playback after this many seconds, getting ever softer; a fade under way is only ever shortened.
    void FadeOut(float seconds);

    void Advance(float seconds);
    void Mix(float gain, float pan, bool paused);

    bool IsOver() const;
    /// As last mixed, with the fade.
    float Gain() const { return _gain; }

private:
    std::unique_ptr<AudioChannel> _channel;
    float _secondsLeft;
    bool _loops;
    bool _isStarted = false;
    /// A frame or two later when the clip has to be decoded first.
    bool _isChannelStarted = false;
    bool _isPaused = false;
    float _gain = 0;
    float _fade = 1;
    std::optional<float> _fadeLeft;
};
