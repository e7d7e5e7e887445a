#include "bench/FrameTimes.h"
#include "bench/Frames.h"
#include "bench/PlayCosts.h"
#include "bench/Players.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryCameraController.h"

namespace {

/// The sanctuary must run this many times faster than it would on a device.
constexpr double LeastTimesRealTimeUndrawn = 100;
constexpr int MostDrawCalls = 40;
constexpr float SettleSeconds = 2;
/// Over each habitat in turn.
constexpr float SecondsOnEach = 5;

/// The same player, who has gone on to the hilltop, and flies to the sanctuary that holds it.
bool EnterTheSecondSanctuary(Driver& game, std::optional<PlayerData::Profile>& profile) {
    if (!EnterRestoredSanctuary(game, profile)) {
        return false;
    }
    PlayerData::HouseData& hilltop = *profile->GetHouse("Hilltop");
    hilltop.Restaurants.front().State = PlayerData::RestaurantData::RestaurantState::Available;
    profile->SetMaxHouseUnlocked(hilltop);
    RestaurantRoundInfo::Instance()->CurrentHouse = hilltop.Name;
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::None);
    return game.StepUntil(
        [] { return Sanctuary::Instance() && Sanctuary::Instance()->GetHabitat("Hilltop") && !LoadingScreen::IsUp(); });
}

struct Place {
    bool (*enter)(Driver&, std::optional<PlayerData::Profile>&);
    std::vector<const char*> habitats;
};

bool EnterTheFirstSanctuary(Driver& game, std::optional<PlayerData::Profile>& profile) {
    return EnterRestoredSanctuary(game, profile);
}

/// The fully restored sanctuary with its keepers and pets going about their day: the garden and the lake shore, or
/// the hilltop.
void RestoredSanctuary(benchmark::State& state, DisplayMode mode, const Place& place) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({.display = mode});
        std::optional<PlayerData::Profile> profile;
        if (!place.enter(game, profile)) {
            Frames::Fail(state, "The sanctuary never came up");
            return;
        }
        game.Wait(SettleSeconds);
        game.ResetCosts();
        FrameTimes times(game);
        SanctuaryCameraController& camera = *SanctuaryCameraController::Instance();
        for (const char* house : place.habitats) {
            camera.WarpTo(Sanctuary::Instance()->GetHabitat(house)->FocusPosition());
            game.Wait(SecondsOnEach);
        }
        ReportPlayCosts(state, game, times, mode, LeastTimesRealTimeUndrawn, MostDrawCalls);
    }
}

const Place First{EnterTheFirstSanctuary, {"FirstHouse", "Lakeside"}};
const Place Second{EnterTheSecondSanctuary, {"Hilltop"}};

BENCHMARK_CAPTURE(RestoredSanctuary, Drawn, DisplayMode::Offscreen, First)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(RestoredSanctuary, NotDrawn, DisplayMode::None, First)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(RestoredSanctuary, SecondDrawn, DisplayMode::Offscreen, Second)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(RestoredSanctuary, SecondNotDrawn, DisplayMode::None, Second)->Iterations(1)->UseManualTime();

} // namespace
