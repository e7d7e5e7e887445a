#include "game/services/analytics/AppsFlyerPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(AppsFlyerPlugin);
