#pragma once

#include <filesystem>
#include <string>

/// The addresses, ids and keys by which a build of the game meets the world. The shipped file has
/// them all, under the names below, with values that work on this machine alone; `--settings` overrides any of them.
/// Never log a key.
struct Settings {
    static constexpr const char* ShippedFile = "config/settings.json";

    /// Those of this run: the ones given to `Use`, or else the shipped ones. Main thread only.
    static const Settings& Current();
    static void Use(Settings settings);

    /// Reads a file that holds every setting. Throws `ContentError` with one line that names the file (or `shownAs`),
    /// the line and the fault.
    static Settings Read(const std::filesystem::path& file, const std::filesystem::path& shownAs = {});
    /// As `Read`, for a file that holds only the settings that differ.
    void Override(const std::filesystem::path& file, const std::filesystem::path& shownAs = {});

    /// Begins the ids of the store's products, as in `appId + ".starterpack"`.
    std::string appId;
    /// Begins the ids of the live events' products. Ends with ".".
    std::string eventProductIdPrefix;

    /// An http, https or file address that ends with "/"; the product folder "pawvale/" lies below it. The file may
    /// give a folder instead, which counts from the folder of the program.
    std::string contentEndpoint;
    std::string storePageUrl;
    /// Without a "/" at the end.
    std::string privacySiteUrl;
    std::string supportMailAddress;

    /// What "gameconfig.dat" is enciphered with. It can only be read with the values that it was built with.
    std::string configPassPhrase;
    std::string configSalt;
    std::string configInitialVector;

    std::string backEndTitleId;
    /// Signs the tokens of the social sign-in, which the back end checks with it.
    std::string socialSignInKey;
    std::string attributionDeveloperKey;
    int engagementAppId = 0;
    std::string engagementApiKey;

    /// For the ad network "ADN001".
    std::string adNetworkAppKeyAndroid;
    std::string adNetworkAppKeyIos;
    /// For the ad network "ADN002", on every store.
    std::string adMediationSdkKey;
    std::string offerWallAppId;
    std::string offerWallSecurityToken;

    /// The class path of the platform's helper that ends the application.
    std::string quitHelperClass;
};
