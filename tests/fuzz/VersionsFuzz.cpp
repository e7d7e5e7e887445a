// The list of content versions that the game fetches before anything else, and the version that it ships with. The
// list decides whether the player must update, and which folder of bundles to use; nothing in it may throw.

#include "engine/core/Strings.h"
#include "fuzz/support/FuzzInput.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = FuzzInput::Bytes(data, size);
    if (const std::optional<std::vector<Version>> versions = ConfigPlugin::GetVersionsFromCurrentVersionText(bytes);
        versions && versions->size() >= 2) {
        const bool mustUpdate = (*versions)[1] < (*versions)[0];
        (*versions)[0].ToString();
        (*versions)[1].ToString();
        static_cast<void>(mustUpdate);
    }
    GameConfig::Config config;
    config.SetVersionString(std::string(Strings::Trim(bytes)));
    return 0;
}
