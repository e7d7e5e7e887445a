/*
 * Turns the costs of a played stretch into counters and holds them to limits: speed when undrawn,
 * draw calls when drawn, and the spread of frame times in both.
 */
#include "bench/PlayCosts.h"

#include "bench/Frames.h"

#include <fmt/format.h>

void ReportPlayCosts(benchmark::State& state, Driver& game, const FrameTimes& times, DisplayMode mode,
                     double leastTimesRealTime, int mostDrawCalls) {
    const Driver::Costs& costs = game.FrameCosts();
    state.SetIterationTime(costs.seconds);
    // With no frames counted it divides by 1 instead of 0. 600 frames in 1.2 seconds give 0.002.
    const double frameSeconds = costs.seconds / std::max(costs.frames, 1);
    const double timesRealTime = Driver::FrameSeconds / frameSeconds;
    state.counters["frames"] = costs.frames;
    state.counters["drawCalls"] = costs.mostDrawCalls;
    state.counters["timesRealTime"] = timesRealTime;
    times.Check(state, true);
    if (mode == DisplayMode::None && timesRealTime < leastTimesRealTime) {
        Frames::FailOnTime(state, fmt::format("{:.0f} times faster than real time, where {:.0f} are needed",
                                              timesRealTime, leastTimesRealTime));
    }
    if (mode != DisplayMode::None) {
        fmt::print("  {} frames, at most {} draw calls, {:.2f} ms a frame\n", costs.frames, costs.mostDrawCalls,
                   frameSeconds * 1000);
        // Draw calls don't depend on how busy the machine is, so this fails even when times are
        // only reported.
        if (costs.mostDrawCalls > mostDrawCalls) {
            Frames::Fail(state, fmt::format("{} draw calls, where {} are allowed", costs.mostDrawCalls, mostDrawCalls));
        }
    }
}
