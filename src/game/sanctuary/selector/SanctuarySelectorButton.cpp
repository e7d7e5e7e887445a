/*
 * Shows the way to the map of sanctuaries once the second sanctuary is reached, and switches to
 * the map when pressed. Visibility is decided once, at start, by combining the sanctuary state's
 * entries with the player's saved houses.
 */
#include "game/sanctuary/selector/SanctuarySelectorButton.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuarySelectorState.h"
#include "game/foundation/states/SanctuaryState.h"

REGISTER_COMPONENT(SanctuarySelectorButton);

void SanctuarySelectorButton::Describe(Schema<SanctuarySelectorButton>& schema) {
    schema.Handler("ButtonSelected", &SanctuarySelectorButton::ButtonSelected);
}

bool SanctuarySelectorButton::SecondSanctuaryReached(const SanctuaryState* state) {
    // Entries count from zero, so 1 is the second sanctuary.
    const SanctuaryStateEntry* second = state ? state->GetSanctuaryEntry(1) : nullptr;
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    // A missing piece counts as not reached. The empty check also has to come before `front()`,
    // which needs at least one habitat.
    if (!second || second->HabitatsInSanctuary.empty() || !player) {
        return false;
    }
    PlayerData::HouseData* house = player->GetHouse(second->HabitatsInSanctuary.front());
    const PlayerData::RestaurantData* kitchen = house ? house->GetRestaurant(0) : nullptr;
    return kitchen && kitchen->State == PlayerData::RestaurantData::RestaurantState::Available;
}

void SanctuarySelectorButton::OnStart() {
    const Ref<SanctuaryState> state = GameState::GameStateManager::Instance()->GetGameState<SanctuaryState>();
    GetObject().SetActive(SecondSanctuaryReached(state.Get()));
}

void SanctuarySelectorButton::ButtonSelected() {
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuarySelectorState>(
        GameState::AbstractGameState::LoadingModeType::Helicopter);
}
