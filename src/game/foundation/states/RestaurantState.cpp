/*
 * Builds the scene name of the round's restaurant, and turns the back key into a request to the
 * pause menu, unless a tutorial is leading the player.
 */
#include "game/foundation/states/RestaurantState.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/PauseMenu.h"

REGISTER_DATA_ASSET(RestaurantState);

namespace {

constexpr float QuitQuestionDelay = 0.1f;

} // namespace

std::string RestaurantState::SceneOfRound() {
    const RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    // The round counts from zero and scene names from one: house 0 and restaurant 2 give
    // "House1Restaurant3", followed by the variant if there is a configuration. The configuration
    // may be null, but the round must exist.
    return fmt::format("House{}Restaurant{}{}", round.HouseNumber + 1, round.RestaurantNumber + 1,
                       config ? config->GetVariant(round.CurrentHouse, round.RestaurantNumber) : "");
}

void RestaurantState::OnBackPressed() {
    // The pause menu would open under the tutorial's lines and ring, where nothing in it can be tapped.
    if (TutorialSystem::ShowsTheWay()) {
        Log::Info("Back ignored while a tutorial shows the way");
        return;
    }
    RestaurantEvents::BackPressedEvent.Raise();
    if (const Ref<PauseMenu> menu = PauseMenu::Instance()) {
        // The delay puts this call after whatever the event's listeners do at once.
        Routines::CallAfter(QuitQuestionDelay, {menu.Get(), &PauseMenu::SelectBackToMapButton});
    } else {
        Log::Warning("RestaurantState expected PauseMenu to exist in order to process the back button");
    }
}
