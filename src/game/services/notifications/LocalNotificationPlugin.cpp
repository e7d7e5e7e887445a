#include "game/services/notifications/LocalNotificationPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(LocalNotificationPlugin);
