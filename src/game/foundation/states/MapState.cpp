/*
 * Picks the sanctuary scene for the round's house on entry, and clears the currency award on
 * leaving.
 */
#include "game/foundation/states/MapState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_DATA_ASSET(MapState);

void MapState::ChooseScene() {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    const Ref<GameState::GameStateManager> states = GameState::GameStateManager::Instance();
    // Without a round or a manager the name comes out empty. With both, GetGameState throws if no
    // SanctuaryState is listed.
    const std::string scene =
        round && states ? states->GetGameState<SanctuaryState>()->GetSanctuarySceneForHabitat(round->CurrentHouse) : "";
    // An empty name must not reach SetMainScene, which would blank both the scene and the bundle
    // name.
    if (!scene.empty()) {
        SetMainScene(scene);
    }
}

void MapState::ExitState(GameState::GameStateManager& manager) {
    if (const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance()) {
        round->CurrencyAward = 0;
    }
    AbstractGameState::ExitState(manager);
}
