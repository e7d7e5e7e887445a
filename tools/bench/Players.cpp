/*
 * Takes a game from its title screen to a known player in a known place. Consent goes through the
 * driver as a tap, the save is then edited in memory, and last the state manager is told to enter
 * the sanctuary. The order matters, because the progress has to be in the profile before the
 * sanctuary is entered. Both waits give up with false.
 */
#include "bench/Players.h"

#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Sanctuary.h"

bool SignInAFreshPlayer(Driver& game, std::optional<PlayerData::Profile>& profile) {
    game.Tap("Accept");
    if (!game.StepUntil([] { return PluginManager::GetPlugin<AnalyticSystem>() != nullptr; })) {
        return false;
    }
    game.Wait(1);
    // The caller's optional owns the profile, so it outlives this call; one already there is
    // destroyed first.
    profile.emplace("bench-player");
    return true;
}

void RestoreEverything(PlayerData::Profile& profile, int levelsLeft) {
    const GameConfig::Config& config = *ConfigPlugin::Current();
    // With 50 levels and one left, levels 0 to 48 are completed and 49 stays open.
    for (int level = 0; level < config.GetNumLevels() - levelsLeft; ++level) {
        profile.FakeProcessLevelComplete(level);
    }
    for (const GameConfig::House& house : config.Houses) {
        PlayerData::HouseData* record = profile.GetHouse(house.Name);
        // A house in the config may have no record in this profile.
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

bool EnterRestoredSanctuary(Driver& game, std::optional<PlayerData::Profile>& profile, int levelsLeft) {
    if (!SignInAFreshPlayer(game, profile)) {
        return false;
    }
    RestoreEverything(*profile, levelsLeft);
    // An instance that is already there is kept, with whatever it holds.
    if (!RestaurantRoundInfo::Instance()) {
        RestaurantRoundInfo::Create();
    }
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::None);
    return game.StepUntil([] { return Sanctuary::Instance() && !LoadingScreen::IsUp(); });
}
