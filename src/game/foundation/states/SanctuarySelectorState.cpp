/*
 * Registers the state as a data asset; the header holds its behaviour.
 */
#include "game/foundation/states/SanctuarySelectorState.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(SanctuarySelectorState);
