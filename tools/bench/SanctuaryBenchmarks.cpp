#include "bench/FrameTimes.h"
#include "bench/Frames.h"
#include "bench/Players.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryCameraController.h"

namespace {

/// The sanctuary must run this many times faster than it would on a device.
constexpr double LeastTimesRealTimeUndrawn = 100;
constexpr int MostDrawCalls = 40;
constexpr float SettleSeconds = 2;
/// Over the garden, then over the hedge and the lake shore.
constexpr float SecondsOnEach = 5;

/// The fully restored sanctuary with its keepers and pets going about their day, first over the garden, then over
/// the lake shore.
void RestoredSanctuary(benchmark::State& state, DisplayMode mode) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({.display = mode});
        std::optional<PlayerData::Profile> profile;
        if (!EnterRestoredSanctuary(game, profile)) {
            Frames::Fail(state, "The sanctuary never came up");
            return;
        }
        game.Wait(SettleSeconds);
        game.ResetCosts();
        FrameTimes times(game);
        SanctuaryCameraController& camera = *SanctuaryCameraController::Instance();
        for (const char* house : {"FirstHouse", "Lakeside"}) {
            camera.WarpTo(Sanctuary::Instance()->GetHabitat(house)->FocusPosition());
            game.Wait(SecondsOnEach);
        }
        const Driver::Costs& costs = game.FrameCosts();
        state.SetIterationTime(costs.seconds);
        const double frameSeconds = costs.seconds / std::max(costs.frames, 1);
        const double timesRealTime = Driver::FrameSeconds / frameSeconds;
        state.counters["frames"] = costs.frames;
        state.counters["drawCalls"] = costs.mostDrawCalls;
        state.counters["timesRealTime"] = timesRealTime;
        times.Check(state, true);
        if (mode == DisplayMode::None && timesRealTime < LeastTimesRealTimeUndrawn) {
            Frames::FailOnTime(state, fmt::format("{:.0f} times faster than real time, where {:.0f} are needed",
                                                  timesRealTime, LeastTimesRealTimeUndrawn));
        }
        if (mode != DisplayMode::None) {
            fmt::print("  {} frames, at most {} draw calls, {:.2f} ms a frame\n", costs.frames, costs.mostDrawCalls,
                       frameSeconds * 1000);
            if (costs.mostDrawCalls > MostDrawCalls) {
                Frames::Fail(state,
                             fmt::format("{} draw calls, where {} are allowed", costs.mostDrawCalls, MostDrawCalls));
            }
        }
    }
}

BENCHMARK_CAPTURE(RestoredSanctuary, Drawn, DisplayMode::Offscreen)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(RestoredSanctuary, NotDrawn, DisplayMode::None)->Iterations(1)->UseManualTime();

} // namespace
