/*
 * Registers WorldMap as a component, so that scenes can hold it.
 */
#include "game/worldmap/WorldMap.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(WorldMap);
