#pragma once

#include "drive/Driver.h"

#include <benchmark/benchmark.h>

class FrameClock;

/// The length of every frame that a driven game runs from now on, as the driver timed it, told apart by whether the
/// loading screen was up. It must not outlive the launch that it listens to.
class FrameTimes {
public:
    /// A frame at 60 a second.
    static constexpr double SmoothSeconds = 0.0167;
    /// The share of frames that may take longer than that.
    static constexpr double RoughShare = 0.01;
    /// Outside a loading screen no frame may take longer: the player would see the game stop.
    static constexpr double MostSeconds = 0.05;

    explicit FrameTimes(Driver& game);
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    /// Puts the spread of the frames outside the loading screen into the counters, and fails the benchmark on any
    /// such frame longer than `MostSeconds`; when `smooth`, also on more than `RoughShare` longer than `SmoothSeconds`.
    void Check(benchmark::State& state, bool smooth) const;

    /// Called by the clock at the start of each frame.
    void Note();

private:
    struct Spread {
        std::size_t frames = 0;
        double median = 0;
        double p99 = 0;
        double longest = 0;
        std::size_t rough = 0;
    };
    static Spread SpreadOf(std::vector<float> seconds);

    Driver& _game;
    Ref<FrameClock> _clock;
    std::vector<float> _seconds;
    std::vector<float> _loadingSeconds;
    int _lastFrames = -1;
    double _lastSeconds = 0;
    bool _lastLoading = false;
};
