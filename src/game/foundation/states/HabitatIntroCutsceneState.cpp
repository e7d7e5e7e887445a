/*
 * Registers the state, whose loading and unloading come from AbstractGameState.
 */
#include "game/foundation/states/HabitatIntroCutsceneState.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(HabitatIntroCutsceneState);
