/*
 * Turns a ContentError from the read into a logged error and an empty optional; other exceptions
 * reach the caller.
 */
#include "game/foundation/utilities/ShippedText.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"

std::optional<std::string> Utils::GetTextFromStreamingAssets(std::string_view path) {
    try {
        return Files::Read(path);
    } catch (const ContentError&) {
        Log::Error("Couldn't fetch version file! path: \"{}\"", path);
        return std::nullopt;
    }
}
