/*
 * Ties the destruction of its object to the title state's loaded event.
 */
#include "game/foundation/states/DestroyOnMainMenuStateLoad.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/MainMenuState.h"

REGISTER_COMPONENT(DestroyOnMainMenuStateLoad);

void DestroyOnMainMenuStateLoad::OnStart() {
    const Ref<MainMenuState> title = GameState::GameStateManager::Instance()->GetGameState<MainMenuState>();
    // The state raises this just after telling the loading screen to hide, so the object stays
    // until then.
    title->AllScenesLoadedEvent.Subscribe(this, [this] { GetObject().Destroy(); });
}
