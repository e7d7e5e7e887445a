#pragma once

#include "engine/assets/Json.h"

#include <map>
#include <string>

/// Hears the engagement service's push notifications; one that the player tapped to open the game passes its action
/// on.
class SwrvePush final {
public:
    using Payload = std::map<std::string, Json::Raw>;

    void OnNotificationReceived(const Payload& /*payload*/) {}
    /// Runs the text under "_sd", when there is one.
    void OnOpenedFromPushNotification(const Payload& payload);
};
