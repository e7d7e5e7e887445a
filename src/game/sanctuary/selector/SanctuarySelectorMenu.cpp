/*
 * Turns a choice in the list into a trip: the scene name is looked up as a default house, that
 * house becomes the round's current one, and the switch to the sanctuary state follows.
 */
#include "game/sanctuary/selector/SanctuarySelectorMenu.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(SanctuarySelectorMenu);

void SanctuarySelectorMenu::Describe(Schema<SanctuarySelectorMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("SanctuarySelected", &SanctuarySelectorMenu::SanctuarySelected);
}

void SanctuarySelectorMenu::SanctuarySelected(std::string sceneName) {
    if (!_sanctuaryState) {
        _sanctuaryState = GameState::GameStateManager::Instance()->GetGameState<SanctuaryState>();
    }
    // No sanctuary state, or no default house for the scene, ends in an empty name, and then the
    // menu stays open and the round keeps its house.
    const std::string house = _sanctuaryState ? _sanctuaryState->GetDefaultHouseForSanctuary(sceneName) : "";
    if (house.empty()) {
        return;
    }
    Log::Info("Go to sanctuary {} House {}", sceneName, house);
    RestaurantRoundInfo::Instance()->CurrentHouse = house;
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::Helicopter);
    Hide();
}
