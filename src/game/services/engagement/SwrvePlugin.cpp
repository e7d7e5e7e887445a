#include "game/services/engagement/SwrvePlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SwrvePlugin);
