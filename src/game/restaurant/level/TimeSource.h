#pragma once

#include "engine/core/Owner.h"

/// The clock of one level, in whole milliseconds. All that happens in the kitchen is timed on it, so pausing it
/// freezes the level. The pause is one switch, not a counter.
class TimeSource final : public Owner {
public:
    int Milliseconds() const { return _milliseconds; }
    bool Paused() const { return _paused; }

    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    /// Drops the fraction of a millisecond, as the levels' tuning expects: at 60 frames a second, each adds 16.
    void Update(float frameSeconds) {
        if (!_paused) {
            _milliseconds += static_cast<int>(frameSeconds * 1000.0f);
        }
    }

private:
    int _milliseconds = 0;
    bool _paused = false;
};
