/*
 * Reads single attributes of an engagement resource and checks their shape before they become part
 * of an address, a bundle's name or a column choice.
 */
#include "game/data/config/overrides/ResourceValues.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "providers/engagement/EngagementResources.h"

std::string GameConfig::GetPlainName(const EngagementResource& resource, std::string_view key) {
    std::string name = resource.GetText(key);
    // Two dots are refused anywhere, so "a..b" counts as empty although it has no slash.
    if (name.find_first_of("/\\?#") != std::string::npos || Strings::Contains(name, "..")) {
        Log::Error("The resource attribute \"{}\" is ignored, since \"{}\" is not a plain name", key, name);
        return "";
    }
    return name;
}

char GameConfig::GetLetter(const EngagementResource& resource, std::string_view key) {
    const std::string text = resource.GetText(key, ".");
    if (text.size() != 1) {
        throw FormatError(text, "one character");
    }
    return text.front();
}
