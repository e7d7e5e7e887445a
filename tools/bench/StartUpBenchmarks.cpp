#include "bench/Frames.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/platform/TemporaryFolder.h"

#include <chrono>

namespace {

/// Longer than this from launch to a Play button that takes a tap, and a returning player notices the wait.
constexpr float MaxSecondsToTitle = 1;

/// From a launch to the moment a tap on Play would reach it, for a player who has consented already. Each iteration
/// is a full relaunch. The game's own seconds are counted beside the time that the machine took.
void LaunchToTitle(benchmark::State& state) {
    TemporaryFolder files;
    Driver game({.dataFolder = files.Path()});
    game.Tap("Accept");
    game.Until("Play");

    double gameSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Relaunch();
        frames = 0;
        while (!Sight::FindReach("Play").point) {
            game.Step();
            if (++frames > Driver::FramesIn(Driver::DefaultTimeout)) {
                Frames::Fail(state, "The title screen never offered Play");
                return;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        gameSeconds = frames * Driver::FrameSeconds;
    }
    state.counters["game_seconds"] = gameSeconds;
    if (gameSeconds > MaxSecondsToTitle) {
        Frames::Fail(state, fmt::format("Play came after {:.2f} s of the game's time", gameSeconds));
    }
}

BENCHMARK(LaunchToTitle)->Iterations(10)->UseManualTime();

} // namespace
