/*
 * Reports the result of a plug-in's start to the subscribers of InitCompleteEvent, once at most.
 */
#include "game/foundation/plugins/BasePlugin.h"

#include "engine/scene/Schema.h"

void BasePlugin::Describe(Schema<BasePlugin>& schema) {
    schema.Required("pluginName", &BasePlugin::_pluginName);
}

void BasePlugin::NotifyInitComplete(State state) {
    // A result without a subscriber leaves the flag unset, so a later one can still count.
    if (!_didNotifyInitComplete && InitCompleteEvent.HasSubscribers()) {
        _didNotifyInitComplete = true;
        InitCompleteEvent.Raise(state);
    }
}
