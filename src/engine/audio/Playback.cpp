/*
 * Counts down a clip's time and fade, and keeps an optional channel in step. The clock starts with
 * the first Mix that is not paused, so earlier calls to Advance have no effect.
 */
#include "engine/audio/Playback.h"

Playback::Playback(std::unique_ptr<AudioChannel> channel, float length, bool loops)
    : _channel(std::move(channel)), _secondsLeft(length), _loops(loops) {}

void Playback::FadeOut(float seconds) {
    _fadeLeft = std::min(_fadeLeft.value_or(seconds), seconds);
}

void Playback::Advance(float seconds) {
    if (!_isStarted || _isPaused) {
        return;
    }
    _secondsLeft -= seconds;
    if (_fadeLeft) {
        // Keeps the fade linear: with 0.4 seconds left, steps of 0.1 multiply by 3/4, then 2/3,
        // giving 0.75 and 0.5.
        _fade *= *_fadeLeft > seconds ? 1 - seconds / *_fadeLeft : 0;
        *_fadeLeft -= seconds;
    }
}

void Playback::Mix(float gain, float pan, bool paused) {
    _gain = gain * _fade;
    if (_channel) {
        _channel->SetLevel(_gain, pan);
        if (_isChannelStarted && paused != _isPaused) {
            _channel->SetPaused(paused);
        } else if (!_isChannelStarted && !paused) {
            _isChannelStarted = _channel->TryStart(_loops);
        }
    }
    _isStarted = _isStarted || !paused;
    _isPaused = paused;
}

bool Playback::IsOver() const {
    return (!_loops && _secondsLeft <= 0) || (_fadeLeft && *_fadeLeft <= 0);
}
