/*
 * Looks up resources by id and turns their text attributes into the type that the caller asks for.
 * A missing key and a text that does not parse both end in the caller's fallback.
 */
#include "providers/engagement/EngagementResources.h"

#include "engine/core/Strings.h"

template <class T>
T EngagementResource::GetAttribute(std::string_view key, T fallback) const {
    const auto found = attributes.find(key);
    if (found == attributes.end()) {
        return fallback;
    }
    // Chosen at compile time, so that each type compiles only its own branch.
    if constexpr (std::is_same_v<T, int>) {
        return Strings::TryParseInt(found->second).value_or(fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return Strings::TryParseFloat(found->second).value_or(fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Strings::TryParseBool(found->second).value_or(fallback);
    } else {
        return found->second;
    }
}

// The template's body is in this file alone, so a further type needs its own line here, or its
// callers will not link.
template int EngagementResource::GetAttribute(std::string_view, int) const;
template float EngagementResource::GetAttribute(std::string_view, float) const;
template bool EngagementResource::GetAttribute(std::string_view, bool) const;
template std::string EngagementResource::GetAttribute(std::string_view, std::string) const;

std::string EngagementResource::GetText(std::string_view key, std::string_view fallback) const {
    return GetAttribute(key, std::string(fallback));
}

const EngagementResource* EngagementResources::GetResource(std::string_view id) const {
    const auto found = resources.find(id);
    return found == resources.end() ? nullptr : &found->second;
}
