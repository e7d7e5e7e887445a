#include "game/services/engagement/SwrvePush.h"

#include "engine/core/Log.h"
#include "game/services/engagement/SwrveDeeplinkHandler.h"

void SwrvePush::OnOpenedFromPushNotification(const Payload& payload) {
    const auto found = payload.find("_sd");
    // Only a JSON text counts: a number or a table there is not an action.
    if (found == payload.end() || !found->second.text.starts_with('"')) {
        return;
    }
    try {
        SwrveDeeplinkHandler::HandleCustomAction(Json::Parse<std::string>(found->second.text).value_or(""));
    } catch (const JsonError& error) {
        Log::Warning("A push's action is malformed: {}", error.what());
    }
}
