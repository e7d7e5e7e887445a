#include "game/services/social/AppleSignInPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(AppleSignInPlugin);
