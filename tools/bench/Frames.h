#pragma once

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <optional>

/// What a benchmark holds its frames to. Breaking a limit, or allocating at all, fails the benchmark and the program.
struct FrameLimits {
    std::optional<int> drawCalls;
};

/// An engine at 1280×720 with the game's content and tests/content, whose frames a benchmark measures.
class Frames {
public:
    explicit Frames(DisplayMode mode);

    /// Lets the scene settle, then times one frame for each iteration, and counts draw calls and allocations.
    void Measure(benchmark::State& state, const FrameLimits& limits);

    /// The yardstick for what drawing costs on this machine: three blended sprites that each cover the screen.
    void FillScreenThreeTimes();
    /// Lets the scene settle, then answers the mean seconds of this many frames.
    double MeanFrameSeconds(int frames);

    /// Fails the benchmark, and with it the program.
    static void Fail(benchmark::State& state, const std::string& reason);
    /// The same for a limit on time, unless times are only reported: a busy machine can't be held to them.
    static void FailOnTime(benchmark::State& state, const std::string& reason);
    static bool AllLimitsHeld() { return _allLimitsHeld; }
    static void OnlyReportTimes() { _holdsTimes = false; }

private:
    static inline bool _allLimitsHeld = true;
    static inline bool _holdsTimes = true;

    Engine _engine;
};
