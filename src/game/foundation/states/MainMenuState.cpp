/*
 * Registers the title state, which adds nothing to AbstractGameState.
 */
#include "game/foundation/states/MainMenuState.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(MainMenuState);
