#include "bench/TripBenchmarks.h"

#include "bench/FrameTimes.h"
#include "bench/Frames.h"
#include "bench/Memory.h"
#include "bench/Players.h"
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/sanctuary/Sanctuary.h"

#include <chrono>

namespace {

constexpr int Trips = 200;
/// By then every cache has met everything that the trip shows it.
constexpr int SettlingTrips = 20;
/// What the game holds may grow by this share from the settling trips to the last one.
constexpr double MostGrowth = 0.02;
/// Of the level's own time, so that customers come in and the cook gets to work before the player leaves.
constexpr float SecondsInTheLevel = 3;
/// Long enough for infinite lives to outlast every trip.
constexpr int InfiniteLivesMinutes = 24 * 60;

bool IsInTheSanctuary() {
    return Sanctuary::Instance() && !LoadingScreen::IsUp();
}

/// From the sanctuary's Play button into the level, a few seconds of it, and out through the pause menu's Quit back
/// to the sanctuary, each step as a player would tap it.
void TripToTheLevel(Driver& game) {
    for (const char* line : {"tap SanctuaryUI/Play", "tap LevelStartMenu/Play 30", "gone LevelStartMenu"}) {
        Command::RunLine(game, line);
    }
    game.Wait(SecondsInTheLevel);
    for (const char* line : {"tap Pause", "tap PauseMenu/Panel/Quit", "tap ConfirmQuitMenu/Panel/Leave"}) {
        Command::RunLine(game, line);
    }
    if (!game.StepUntil(IsInTheSanctuary)) {
        throw DriveError("The sanctuary never came back");
    }
}

/// Two hundred trips from the sanctuary to a level and back. What the game holds in memory after the last trip must be
/// what it held after the twentieth. Undrawn they take seconds; drawn, the pictures come and go on the graphics card
/// too.
void TripsToALevel(benchmark::State& state, DisplayMode mode) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({.display = mode});
        std::optional<PlayerData::Profile> profile;
        if (!EnterRestoredSanctuary(game, profile, 1)) {
            Frames::Fail(state, "The sanctuary never came up");
            return;
        }
        profile->MakeLivesInfinite(InfiniteLivesMinutes);
        RestartPeak();
        const auto start = std::chrono::steady_clock::now();
        FrameTimes times(game);
        std::size_t settled = 0;
        try {
            for (int trip = 1; trip <= Trips; ++trip) {
                TripToTheLevel(game);
                if (trip == SettlingTrips) {
                    settled = ResidentBytes();
                }
            }
        } catch (const DriveError& stuck) {
            Frames::Fail(state, stuck.what());
            return;
        }
        const std::size_t last = ResidentBytes();
        const std::size_t peak = PeakSinceRestart();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        const double growth = static_cast<double>(last) / static_cast<double>(settled) - 1;
        state.counters["trips"] = Trips;
        state.counters["frames"] = game.FrameCosts().frames;
        state.counters["settled_MB"] = Megabytes(settled);
        state.counters["last_MB"] = Megabytes(last);
        state.counters["peak_MB"] = Megabytes(peak);
        fmt::print("  {:.1f} MB after trip {}, {:.1f} MB after trip {}: {:+.2f}%\n", Megabytes(settled), SettlingTrips,
                   Megabytes(last), Trips, growth * 100);
        times.Check(state, false);
        if (std::abs(growth) > MostGrowth) {
            Frames::Fail(state,
                         fmt::format("{:.1f} MB after trip {} and {:.1f} MB after trip {}, where {:.0f}% is "
                                     "allowed between them",
                                     Megabytes(settled), SettlingTrips, Megabytes(last), Trips, MostGrowth * 100));
        }
        if (peak > MostPeakBytes) {
            Frames::Fail(state, fmt::format("{:.1f} MB held at the peak of the trips, where {:.0f} MB are allowed",
                                            Megabytes(peak), Megabytes(MostPeakBytes)));
        }
    }
}

BENCHMARK_CAPTURE(TripsToALevel, NotDrawn, DisplayMode::None)->Iterations(1)->UseManualTime();

} // namespace

void RegisterDrawnTrips() {
    benchmark::RegisterBenchmark("TripsToALevel/Drawn", TripsToALevel, DisplayMode::Offscreen)
        ->Iterations(1)
        ->UseManualTime();
}
