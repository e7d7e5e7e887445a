/*
 * Registers the state, which adds nothing to its base class.
 */
#include "game/foundation/states/TestState.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(TestState);
