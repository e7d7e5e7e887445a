#include "content/check/ContentCheck.h"
#include "content/config/ConfigFaults.h"
#include "content/config/ConfigSources.h"
#include "engine/assets/Files.h"
#include "game/ads/AdNetworkDefinition.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "providers/settings/Settings.h"

#include <fmt/core.h>

namespace {

/// Reads the built configuration as the game does, and makes sure that its records fit together. Unknown names and
/// malformed values are found earlier, by the build, which still has the files and their lines.
class ConfigCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        namespace ConfigFile = GameConfig::ConfigFile;
        if (inspection.Covers(ConfigFile::Name)) {
            const auto config = ConfigFile::Unpack(Files::Read(ConfigFile::Name), Settings::Current());
            for (const std::string& fault : FindConfigFaults(*config)) {
                inspection.Report(fmt::format("{}: {}", ConfigSources::MainFile, fault));
            }
        }
        if (inspection.Covers(AdNetworksFile)) {
            try {
                Json::Parse<std::vector<AdNetworkDefinition>>(Files::Read(AdNetworksFile));
            } catch (const JsonError& error) {
                inspection.Report(fmt::format("{}: {}", AdNetworksFile, error.what()));
            }
        }
    }

private:
    static constexpr const char* AdNetworksFile = "adnetworks.json";
};

} // namespace

REGISTER_CONTENT_CHECK(ConfigCheck);
