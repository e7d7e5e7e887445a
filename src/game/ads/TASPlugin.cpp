/*
 * Registers the plugin as a component; its static state is in the header.
 */
#include "game/ads/TASPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(TASPlugin);
