/*
 * Destroys leftover root objects and clears the statics that last until a reset, then counts
 * frames and loads the init scene.
 */
#include "game/foundation/states/ResetGame.h"

#include "engine/core/Statics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ResetGame);

void ResetGame::OnStart() {
    Log::Info("<color=red>GAME RESET</color>");
    for (const Ref<Object>& root : Scenes::Roots()) {
        // Its own object is spared because OnUpdate still has to load the next scene.
        if (root && root.Get() != &GetObject() && root->Name() != "Main Camera") {
            root->Destroy();
        }
    }
    // The round context and the player's save go with this.
    Statics::Clear(Lifetime::UntilReset);
    Scenes::FreeUnusedAssets();
}

void ResetGame::OnUpdate() {
    // Equality makes the request once, even if more updates come before the scene changes.
    if (++_counter == 2) {
        Scenes::Load("__INIT__", LoadMode::Single);
    }
}
