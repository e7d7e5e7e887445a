/*
 * Registers the plugin, which reports success from within Init itself.
 */
#include "game/foundation/plugins/TweeningPlugin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(TweeningPlugin);

void TweeningPlugin::Init() {
    NotifyInitComplete(State::Success);
}
