/*
 * Runs the unlock as one routine: farewell, round and save moved to the new house, a reload if the
 * two habitats lie in different scenes, then pan, intro and notice. The narratives and the reload
 * are awaited, the pan is not. Both ways out of the routine destroy the object.
 */
#include "game/sanctuary/unlock/HabitatUnlocker.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/progression/tasks/Task.h"
#include "game/renovation/Narrate.h"
#include "game/renovation/NewHomePopup.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Sanctuary.h"

REGISTER_COMPONENT(HabitatUnlocker);

namespace {

const GameConfig::House* ConfiguredHouse(int houseNum) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->GetHouse(houseNum) : nullptr;
}

} // namespace

void HabitatUnlocker::Show(const Task& task) {
    StartRoutine(CoShow(task.HouseNum));
}

bool HabitatUnlocker::IsSanctuaryReloadRequired(const GameConfig::House& previous, const GameConfig::House& current) {
    const Ref<SanctuaryState> state = GameState::GameStateManager::Instance()->GetGameState<SanctuaryState>();
    // Without a sanctuary state the answer is false, and the unlock goes on in the scene that is
    // loaded.
    return state &&
           state->GetSanctuarySceneForHabitat(previous.Name) != state->GetSanctuarySceneForHabitat(current.Name);
}

Routine HabitatUnlocker::CoShow(int houseNum) {
    // With no configured house one number below, only the farewell is skipped.
    if (const GameConfig::House* previous = ConfiguredHouse(houseNum - 1)) {
        co_await CoNarrate(previous->NextHouseUnlockedNarrative);
    }
    const GameConfig::House* current = ConfiguredHouse(houseNum);
    if (!current) {
        Log::Error("No house {} to unlock", houseNum);
        GetObject().Destroy();
        co_return;
    }
    // A copy, since the sanctuary's reload may come with a new configuration.
    const GameConfig::House house = *current;
    // Both are moved before the reload is asked for, so that whatever runs during the load already
    // finds the new house in them.
    RestaurantRoundInfo::Instance()->CurrentHouse = house.Name;
    PlayerData::Profile::Instance()->CurrentHouseIndex = house.HouseNum;

    const GameConfig::House* previous = ConfiguredHouse(houseNum - 1);
    if (previous && IsSanctuaryReloadRequired(*previous, house)) {
        GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
            GameState::AbstractGameState::LoadingModeType::Helicopter);
        // The loading screen gets a frame to come up. Tested at once, IsUp could still be false,
        // and the pan would go to the sanctuary being left.
        co_await EndOfFrame();
        co_await While(LoadingScreen::IsUp);
    }
    if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance()) {
        sanctuary->PanToHabitat(house.Name);
    }
    co_await CoNarrate(house.HouseIntroNarrative);
    NewHomePopup::Show(house);
    GetObject().Destroy();
}
