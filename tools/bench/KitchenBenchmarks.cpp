#include "bench/FrameTimes.h"
#include "bench/Frames.h"
#include "bench/Players.h"
#include "drive/Command.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

namespace {

/// The tart bakehouse's last level: every machine and kit at work, a customer every four seconds at each place.
struct BusiestLevel {
    const char* house = "FirstHouse";
    int levelIndex = 44;
    int restaurant = 1;
    int levelInRestaurant = 24;
};

/// The whole level must play this many times faster than it would on a device.
constexpr double LeastTimesRealTimeUndrawn = 150;
constexpr int MostDrawCalls = 25;
/// Against the bare loop that covers the screen three times over, measured in the same run.
constexpr double MostTimesTheFilledScreens = 2;

constexpr int YardstickFrames = 600;

/// Enters the level as the sanctuary's Play button does for a player who has reached it, and begins it from its start
/// menu.
Ref<Restaurant> EnterBusiestLevel(Driver& game, std::optional<PlayerData::Profile>& profile) {
    const BusiestLevel level;
    if (!SignInAFreshPlayer(game, profile)) {
        return {};
    }
    profile->GetHouse(level.house)->GetRestaurant(level.restaurant)->LastLevelUnlocked = level.levelInRestaurant;
    RestaurantRoundInfo& round =
        RestaurantRoundInfo::Instance() ? *RestaurantRoundInfo::Instance() : RestaurantRoundInfo::Create();
    round.SetRoundInfo(level.levelIndex);
    GameState::GameStateManager::Instance()->SwitchStateTo<RestaurantState>(
        GameState::AbstractGameState::LoadingModeType::None);
    if (!game.StepUntil([] {
            const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
            return restaurant && restaurant->LevelRunner();
        })) {
        return {};
    }
    Command::RunLine(game, "tap LevelStartMenu/Play");
    game.UntilGone("LevelStartMenu");
    return Scenes::FindComponent<Restaurant>();
}

/// The busiest level played from its start to its end by the driver's cook, at two taps a second. Only the game's own
/// frames are timed, not the cook's looking between them.
void BusiestKitchen(benchmark::State& state, DisplayMode mode) {
    double filledScreensFrameSeconds = 0;
    if (mode != DisplayMode::None) {
        Frames yardstick(mode);
        yardstick.FillScreenThreeTimes();
        filledScreensFrameSeconds = yardstick.MeanFrameSeconds(YardstickFrames);
    }
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({.display = mode});
        std::optional<PlayerData::Profile> profile;
        const Ref<Restaurant> restaurant = EnterBusiestLevel(game, profile);
        if (!restaurant) {
            Frames::Fail(state, "The busiest level never opened");
            return;
        }
        game.ResetCosts();
        FrameTimes times(game);
        Command::RunLine(game, "cook 0.5");
        const Driver::Costs& costs = game.FrameCosts();
        state.SetIterationTime(costs.seconds);

        const double frameSeconds = costs.seconds / std::max(costs.frames, 1);
        state.counters["frames"] = costs.frames;
        state.counters["drawCalls"] = costs.mostDrawCalls;
        state.counters["timesRealTime"] = Driver::FrameSeconds / frameSeconds;
        state.counters["won"] = restaurant->LevelRunner()->IsWon();
        times.Check(state, true);
        if (mode == DisplayMode::None && Driver::FrameSeconds / frameSeconds < LeastTimesRealTimeUndrawn) {
            Frames::FailOnTime(state, fmt::format("{:.0f} times faster than real time, where {:.0f} are needed",
                                                  Driver::FrameSeconds / frameSeconds, LeastTimesRealTimeUndrawn));
        }
        if (mode != DisplayMode::None) {
            state.counters["timesFilledScreens"] = frameSeconds / filledScreensFrameSeconds;
            fmt::print(
                "  {} frames, at most {} draw calls, {:.2f} ms a frame against {:.2f} ms of three filled screens\n",
                costs.frames, costs.mostDrawCalls, frameSeconds * 1000, filledScreensFrameSeconds * 1000);
            if (costs.mostDrawCalls > MostDrawCalls) {
                Frames::Fail(state,
                             fmt::format("{} draw calls, where {} are allowed", costs.mostDrawCalls, MostDrawCalls));
            } else if (frameSeconds > MostTimesTheFilledScreens * filledScreensFrameSeconds) {
                Frames::FailOnTime(state, fmt::format("{:.2f} ms a frame, more than {} times the {:.2f} ms of three "
                                                      "filled screens",
                                                      frameSeconds * 1000, MostTimesTheFilledScreens,
                                                      filledScreensFrameSeconds * 1000));
            }
        }
    }
}

BENCHMARK_CAPTURE(BusiestKitchen, Drawn, DisplayMode::Offscreen)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BusiestKitchen, NotDrawn, DisplayMode::None)->Iterations(1)->UseManualTime();

} // namespace
