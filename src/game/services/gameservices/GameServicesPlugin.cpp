#include "game/services/gameservices/GameServicesPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(GameServicesPlugin);
