#pragma once

#include "engine/core/Version.h"
#include "game/ads/AdNetworkDefinition.h"
#include "game/data/config/Config.h"
#include "game/data/config/FacebookLoginAllower.h"
#include "game/foundation/plugins/BasePlugin.h"

/// Reads the configuration and the other shipped tables at start-up, and finds the folder of the content endpoint
/// that fits this version of the game. Without either, the game does not start.
class ConfigPlugin final : public BasePlugin {
public:
    static Ref<ConfigPlugin> Instance() { return _instance; }
    /// The configuration of this run; null until it has been read, and again after a game reset.
    static GameConfig::Config* Current() { return _instance ? _instance->GetConfig() : nullptr; }

    /// The product's folder on the content endpoint, and the folder of the tables in it. Both end with "/".
    static std::string BaseOnlinePath();
    static std::string OnlineConfigsPath() { return BaseOnlinePath() + "_onlineConfigs/"; }

    /// The versions of a list whose lines hold a label, a tab and a version; none when it is malformed.
    static std::optional<std::vector<Version>> GetVersionsFromCurrentVersionText(std::string_view currentVersionText);

    GameConfig::Config* GetConfig() const { return _config.get(); }
    /// For tools and tests that need a configuration and no start-up.
    void UseConfig(std::unique_ptr<GameConfig::Config> config) { _config = std::move(config); }
    const std::vector<AdNetworkDefinition>& GetAdNetworks() const { return _adNetworks; }
    const FacebookLoginAllower& FBLoginAllower() const { return _facebookLoginAllower; }

    /// Points the bundle loader at this version's online folder.
    void InitializeSourceURL() const;

    void OnCreate() override { _instance = this; }
    void Init() override { StartRoutine(DownloadConfigs()); }

private:
    Routine DownloadConfigs();
    void ReadShippedFiles(const std::string& contentVersion);
    Routine CoSetPaths(std::string gameVersionString);
    Routine CoTryVersionFolder(Version version);
    void ShowUpdateRequired();
    bool IsLocalBundle(const std::string& bundle) const { return _config && _config->IsLocalAssetBundle(bundle); }
    void HandleAllowListLoaded(bool succeeded);

    static inline Ref<ConfigPlugin> _instance;

    std::unique_ptr<GameConfig::Config> _config;
    /// Empty until it has been found.
    std::string _onlinePath;
    std::vector<AdNetworkDefinition> _adNetworks;
    FacebookLoginAllower _facebookLoginAllower;
};
