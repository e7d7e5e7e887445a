#include "game/services/analytics/FirebaseAnalyticsPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FirebaseAnalyticsPlugin);
