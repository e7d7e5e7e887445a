/*
 * Registers the plugin as a component; its behaviour is all in the header.
 */
#include "game/ads/FyberAdPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FyberAdPlugin);
