#include "bench/Frames.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/plugins/PluginManager.h"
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
/// Over the garden, then over the hedge and the lake shore.
constexpr float SecondsOnEach = 5;

/// A player who has won every level, rescued every pet and restored every renovation of both habitats.
void RestoreEverything(PlayerData::Profile& profile) {
    const GameConfig::Config& config = *ConfigPlugin::Current();
    for (int level = 0; level < config.GetNumLevels(); ++level) {
        profile.FakeProcessLevelComplete(level);
    }
    for (const GameConfig::House& house : config.Houses) {
        PlayerData::HouseData* record = profile.GetHouse(house.Name);
        if (!record) {
            continue;
        }
        for (PlayerData::CrateData& crate : record->Crates) {
            crate.State = PlayerData::CrateData::CrateState::Collected;
            crate.AppliedOption = 0;
        }
        for (PlayerData::PetData& pet : record->Pets) {
            pet.State = PlayerData::PetData::PetState::Collected;
        }
    }
    profile.SetMaxHouseUnlocked(1);
    profile.NewHouseAdded = false;
}

bool EnterRestoredSanctuary(Driver& game, std::optional<PlayerData::Profile>& profile) {
    game.Tap("Accept");
    if (!game.StepUntil([] { return PluginManager::GetPlugin<AnalyticSystem>() != nullptr; })) {
        return false;
    }
    game.Wait(1);
    profile.emplace("bench-player");
    RestoreEverything(*profile);
    if (!RestaurantRoundInfo::Instance()) {
        RestaurantRoundInfo::Create();
    }
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::None);
    return game.StepUntil([] { return Sanctuary::Instance() && !LoadingScreen::Instance()->IsDisplayed(); });
}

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
        if (mode == DisplayMode::None && timesRealTime < LeastTimesRealTimeUndrawn) {
            Frames::Fail(state, fmt::format("{:.0f} times faster than real time, where {:.0f} are needed",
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
