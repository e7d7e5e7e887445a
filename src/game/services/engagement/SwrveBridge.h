#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Statics.h"
#include "providers/engagement/EngagementResources.h"

/// Stands between the engagement service's resources and the game.
class SwrveBridge {
public:
    /// Stores the attribute in `value`, unless it is missing, malformed or equal to `ignoreValue`.
    template <class T>
    static void FetchValue(const EngagementResource& resource, std::string_view key,
                           std::type_identity_t<T> ignoreValue, T& value) {
        if (T read = resource.GetAttribute(key, ignoreValue); read != ignoreValue) {
            value = std::move(read);
        }
    }

    /// The attribute read as JSON; none when it is missing, empty, "null" or malformed.
    template <class T>
    static std::optional<T> DeserializeObject(const EngagementResource& resource, std::string_view key) {
        try {
            return Json::Parse<T>(resource.GetText(key));
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    /// Set once the service has reported resources after its start.
    static inline UntilQuit<bool> HaveResourcesBeenReceived{false};
};
