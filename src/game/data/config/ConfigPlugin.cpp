/*
 * Runs the data start-up as one coroutine: the shipped tables are read, a version list from the
 * content endpoint decides the online folder, and then the bundle manifest and the login allow
 * list are loaded. The steps share _config and _onlinePath. An empty path ends the run early,
 * while a missing config lets it go on and fails it at the last step. CoSetPaths tells the player
 * what went wrong; DownloadConfigs and HandleAllowListLoaded report the outcome.
 */
#include "game/data/config/ConfigPlugin.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigFile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/bundles/AssetBundleManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/utilities/ShippedText.h"
#include "game/foundation/utilities/Utils.h"
#include "game/progression/tasks/TaskSystem.h"
#include "providers/settings/Settings.h"

#include <climits>

REGISTER_COMPONENT(ConfigPlugin);

namespace {

using AssetBundles::AssetBundleManager;

/// Holds the version list and a folder for each content version.
std::string VersionPath() {
    return ConfigPlugin::BaseOnlinePath() + "googleplay/live/";
}

/// A file that is missing or malformed is logged, and the start-up goes on without it.
template <class Use>
void ReadShipped(const char* file, Use use) {
    if (const std::optional<std::string> text = Utils::GetTextFromStreamingAssets(file)) {
        Guarded(fmt::format("the reading of {}", file), [&] { use(*text); });
    }
}

void ShowBlocker(std::string id, std::string_view messageKey) {
    AlertPop::ShowBlocker(std::move(id), Utils::Localize("Error_GeneralHeader"), Utils::Localize(messageKey));
}

} // namespace

// Nothing is put between the two parts, so contentEndpoint has to bring its own trailing slash.
std::string ConfigPlugin::BaseOnlinePath() {
    return Settings::Current().contentEndpoint + "pawvale/";
}

// The label is ignored and order is kept: "live", tab, "1.4.0" followed by "old", tab, "1.3.0"
// gives 1.4.0 and 1.3.0. A line without exactly two fields, or with an empty second one, is
// skipped, so the result can hold fewer than two versions. One version that does not parse rejects
// the whole list.
std::optional<std::vector<Version>>
ConfigPlugin::GetVersionsFromCurrentVersionText(std::string_view currentVersionText) {
    const std::vector<std::string> lines = Strings::Split(currentVersionText, '\n');
    if (lines.size() < 2) {
        return std::nullopt;
    }
    std::vector<Version> versions;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Strings::Split(line, '\t');
        if (fields.size() != 2 || fields[1].empty()) {
            continue;
        }
        const std::optional<Version> version = Version::TryParse(fields[1]);
        if (!version) {
            return std::nullopt;
        }
        versions.push_back(*version);
    }
    return versions;
}

void ConfigPlugin::InitializeSourceURL() const {
    AssetBundleManager::SetSourceAssetBundleURL(_onlinePath + "AssetBundles/");
}

Routine ConfigPlugin::DownloadConfigs() {
    // Without a version file the game counts as 0.0.0, so any higher current version in the list
    // demands an update.
    const std::string version(Strings::Trim(Utils::GetTextFromStreamingAssets("version.txt").value_or("0.0.0")));
    ReadShippedFiles(version);

    co_await CoSetPaths(version);
    Log::Info("ONLINE PATH: {}", _onlinePath);
    if (_onlinePath.empty()) {
        NotifyInitComplete(State::Failed);
        co_return;
    }

    // The URL is built from _onlinePath, so this has to wait until CoSetPaths has found the
    // folder.
    InitializeSourceURL();
    const AssetBundleManager::Operation manifest = AssetBundleManager::Initialize(
        [self = Ref(this)](const std::string& bundle) { return self && self->IsLocalBundle(bundle); });
    co_await *manifest;

    _facebookLoginAllower.Load(*this, {this, &ConfigPlugin::HandleAllowListLoaded});
}

void ConfigPlugin::ReadShippedFiles(const std::string& contentVersion) {
    ReadShipped(GameConfig::ConfigFile::Name, [this](const std::string& text) {
        _config = GameConfig::ConfigFile::Unpack(text, Settings::Current());
    });
    // Levels are parsed into the config, so it has to be read first. The tasks and ad networks
    // below do not depend on it.
    if (_config) {
        ReadShipped("Levels.csv", [this](const std::string& text) { _config->ParseLevelsCSV(text); });
        _config->SetVersionString(contentVersion);
    }
    ReadShipped("Tasks.csv", [](const std::string& text) {
        if (const Ref<TaskSystem> tasks = TaskSystem::Instance()) {
            tasks->CreateTaskGroupsFromCSV(text);
        }
    });
    ReadShipped("adnetworks.json", [this](const std::string& text) {
        // Text that does not parse leaves the list as it was.
        _adNetworks = Json::Parse<std::vector<AdNetworkDefinition>>(text).value_or(_adNetworks);
    });
}

// Leaves _onlinePath unset on failure, after showing a blocker or the update alert. The version
// string is taken by value, since the coroutine still needs it after the download has suspended
// it.
Routine ConfigPlugin::CoSetPaths(std::string gameVersionString) {
    // The query only defeats caches.
    const std::string address =
        fmt::format("{}versionInfo.txt?t={}", VersionPath(), Random::Shared().Range(INT_MIN, INT_MAX));
    Log::Info("Grabbing versionInfo.txt from: {}", address);
    const HttpRequest request = HttpClient::Get(*this, address);
    co_await request;
    if (!request.Response().Succeeded()) {
        Log::Error("NetworkError: {}", request.Response().error);
        ShowBlocker("currentVersionWWW_fail", "Error_Connection");
        co_return;
    }

    const std::optional<std::vector<Version>> versions = GetVersionsFromCurrentVersionText(request.Response().body);
    if (!versions || versions->size() < 2) {
        ShowBlocker("currentVersionWWW_fail2", "Error_Version");
        co_return;
    }
    // Position decides, not the label. With 1.4.0 first and 1.3.0 second, game 1.3.9 must update,
    // 1.4.0 goes straight to the 1.3.0 folder, and 1.5.0 tries its own folder before that of
    // 1.3.0.
    const Version& current = (*versions)[0];
    const Version& fallback = (*versions)[1];
    const Version game = Version::Parse(gameVersionString);
    Log::Info("Current version: {}", current.ToString());
    Log::Info("Fallback version: {}", fallback.ToString());
    Log::Info("Game version: {}", game.ToString());
    if (game < current) {
        ShowUpdateRequired();
        co_return;
    }

    if (game > current) {
        co_await CoTryVersionFolder(game);
    }
    if (_onlinePath.empty()) {
        co_await CoTryVersionFolder(fallback);
    }
    if (_onlinePath.empty()) {
        ShowBlocker("no_config", "Error_Config");
    }
}

// Fetches a small file to learn whether the folder exists. A failed probe changes nothing and
// shows nothing, so the caller can try another folder.
Routine ConfigPlugin::CoTryVersionFolder(Version version) {
    const std::string folder = VersionPath() + version.ToString() + "/";
    const HttpRequest probe = HttpClient::Get(*this, folder + "dummy.txt");
    co_await probe;
    if (probe.Response().Succeeded()) {
        _onlinePath = folder;
    }
}

void ConfigPlugin::ShowUpdateRequired() {
    const auto leaveForStore = [] {
        UrlOpener::Open(Settings::Current().storePageUrl);
        Utils::QuitApp();
    };
    AlertPop::ShowAlert("update_required", Utils::Localize("Update_Header"), Utils::Localize("Update_Msg"),
                        {this, leaveForStore}, /*priority=*/true);
}

// Last step of a start-up that found its folder; a config that could not be read earlier turns
// into a failure here.
void ConfigPlugin::HandleAllowListLoaded(bool succeeded) {
    NotifyInitComplete(succeeded && _config ? State::Success : State::Failed);
}
