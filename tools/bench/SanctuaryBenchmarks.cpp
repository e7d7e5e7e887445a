#include "bench/FrameTimes.h"
#include "bench/Frames.h"
#include "bench/PlayCosts.h"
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
        ReportPlayCosts(state, game, times, mode, LeastTimesRealTimeUndrawn, MostDrawCalls);
    }
}

BENCHMARK_CAPTURE(RestoredSanctuary, Drawn, DisplayMode::Offscreen)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(RestoredSanctuary, NotDrawn, DisplayMode::None)->Iterations(1)->UseManualTime();

} // namespace
