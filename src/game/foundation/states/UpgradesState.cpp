/*
 * Derives the upgrade screen's scene and bundle from the round's restaurant, and leaves for the
 * map or the sanctuary.
 */
#include "game/foundation/states/UpgradesState.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/foundation/states/WorldMapState.h"

REGISTER_DATA_ASSET(UpgradesState);

void UpgradesState::ChooseScene() {
    const std::string restaurant = RestaurantState::SceneOfRound();
    // A restaurant scene named "Diner" would give the scene "DinerUpgrade" and the bundle "diner";
    // the suffix belongs to the scene alone, as the bundle is the restaurant's own.
    SetMainScene(restaurant + "Upgrade");
    SetAssetBundleName(Strings::ToLower(restaurant));
}

void UpgradesState::OnBackPressed() {
    Leave();
}

void UpgradesState::Leave() {
    GameState::GameStateManager& states = *GameState::GameStateManager::Instance();
    if (GameConfig::Config::UseWorldMap()) {
        states.SwitchStateTo<WorldMapState>(LoadingModeType::Normal);
    } else {
        states.SwitchStateTo<SanctuaryState>(LoadingModeType::Normal);
    }
}
