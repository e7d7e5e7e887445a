#include "game/services/social/FacebookPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FacebookPlugin);

void FacebookPlugin::LogOut() {
    _userId.clear();
    _accessToken.clear();
}
