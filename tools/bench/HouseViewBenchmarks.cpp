#include "bench/FrameTimes.h"
#include "bench/Frames.h"
#include "bench/PlayCosts.h"
#include "bench/Players.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/HomeScreenState.h"
#include "game/renovation/house/DragHome.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

namespace {

/// The house view must run this many times faster than it would on a device.
constexpr double LeastTimesRealTimeUndrawn = 100;
constexpr int MostDrawCalls = 40;
constexpr float SettleSeconds = 3;
/// At the widest view, then at the closest after the wheel has turned.
constexpr float SecondsOnEach = 5;
constexpr float NotchesToClosest = 10;

/// The first house's view with its two yard characters wandering, talking and crossing to the deck.
void FirstHouseView(benchmark::State& state, DisplayMode mode) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({.display = mode});
        std::optional<PlayerData::Profile> profile;
        if (!EnterRestoredSanctuary(game, profile)) {
            Frames::Fail(state, "The sanctuary never came up");
            return;
        }
        RestaurantRoundInfo::Instance()->CurrentHouse = "FirstHouse";
        GameState::GameStateManager::Instance()->SwitchStateTo<HomeScreenState>(
            GameState::AbstractGameState::LoadingModeType::None);
        if (!game.StepUntil([] { return DragHome::Instance() && !LoadingScreen::IsUp(); })) {
            Frames::Fail(state, "The house view never came up");
            return;
        }
        game.Wait(SettleSeconds);
        game.ResetCosts();
        FrameTimes times(game);
        game.Wait(SecondsOnEach);
        game.hands.TurnWheel(Vec2(960, 540), NotchesToClosest);
        game.Wait(SecondsOnEach);
        ReportPlayCosts(state, game, times, mode, LeastTimesRealTimeUndrawn, MostDrawCalls);
    }
}

BENCHMARK_CAPTURE(FirstHouseView, Drawn, DisplayMode::Offscreen)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(FirstHouseView, NotDrawn, DisplayMode::None)->Iterations(1)->UseManualTime();

} // namespace
