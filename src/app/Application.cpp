/*
 * Brings the game up in two stages. Before a window opens, the settings are read, the folders
 * checked and the account database opened, so that a failure there ends the start early. Then the
 * engine is made and the providers are registered through their Use calls, all before the first
 * scene loads. LineOf finds a provider's line by its place in Services, so the two lists must keep
 * the same order.
 */
#include "app/Application.h"

#include "engine/assets/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "providers/settings/Settings.h"

namespace {

constexpr const char* FirstScene = "__INIT__";
constexpr std::array<std::string_view, 6> Services = {"backend",   "social",       "engagement",
                                                      "analytics", "gameservices", "notifications"};

Settings ReadSettings(const ApplicationOptions& options) {
    Settings settings = Settings::Read(options.engine.ShippedFolder() / Settings::ShippedFile);
    if (!options.settingsFile.empty()) {
        settings.Override(options.settingsFile);
    }
    return settings;
}

/// A refusal is also noted at the end of the newest log, which may be another copy's, where it starts none of its own.
std::unique_ptr<AccountDatabase> OpenAccounts(const UserFolders& folders, bool writesLog) {
    try {
        return std::make_unique<AccountDatabase>(folders.data);
    } catch (const std::runtime_error& refusal) {
        if (writesLog) {
            LogOutput::AddToNewestFile(folders.logs, LogLevel::Error, refusal.what());
        }
        // Noting the refusal does not settle it: the same exception goes on and ends the
        // constructor.
        throw;
    }
}

} // namespace

Application::Application(const ApplicationOptions& options) : _notifications(options.notificationBus) {
    // What the user may have got wrong is looked at before a window opens.
    Settings settings = ReadSettings(options);
    // Stays null when the options name no folders; the database is then opened further down, once
    // the engine exists.
    std::unique_ptr<AccountDatabase> accounts;
    if (const std::optional<UserFolders>& folders = options.engine.platform.folders) {
        folders->CheckWritable();
        // A second copy of the game stops here, before it has touched the first one's log or preferences.
        accounts = OpenAccounts(*folders, options.writesLog);
        if (options.writesLog) {
            _logOutput.emplace(folders->logs);
        }
    }

    _engine.emplace(options.engine);
    Log::Info("Pawvale {} keeps its files in {}", Device::AppVersion(), Folders::Data().string());
    Settings::Use(std::move(settings));
    // The engine's constructor has mounted the shipped folder by now, so these folders come on top
    // of it.
    for (const std::filesystem::path& folder : options.contentFolders) {
        Files::Mount(std::make_shared<FolderSource>(folder));
    }

    _backEnd.emplace(accounts ? std::move(accounts) : std::make_unique<AccountDatabase>(Folders::Data()));
    BackEnd::Use(*_backEnd);
    EngagementService::Use(_engagement);
    _gameServices.emplace(GameServicesDatabase::OpenOrBeginAfresh(Folders::Data()));
    GameServices::Use(*_gameServices);
    // Handed over before any scene loads, so that the first scene already starts with it.
    if (!options.openingPush.empty()) {
        _engagement.OpenWithPush(options.openingPush);
    }
    _socialSignIn.emplace(Folders::Data());
    SocialSignIn::Use(*_socialSignIn);
    AnalyticsService::Use(_analytics);
    NotificationService::Use(_notifications);

    // A scene named in the options is loaded without asking whether it exists. The default one is
    // asked for first, and if it is absent no scene is loaded here.
    if (!options.firstScene.empty()) {
        Scenes::LoadNow(options.firstScene);
    } else if (Scenes::Exists(FirstScene)) {
        Scenes::LoadNow(FirstScene);
    }
}

std::span<const std::string_view> Application::ServiceNames() {
    return Services;
}

ServiceLine* Application::LineOf(std::string_view service) {
    // The place in this array must match the place in Services: "analytics" is found at 3, and the
    // entry at 3 is the line of _analytics. The optional providers are dereferenced whatever the
    // name, so they must have been filled first.
    const std::array<ServiceLine*, Services.size()> lines = {&_backEnd->Line(),      &_socialSignIn->Line(),
                                                             &_engagement.Line(),    &_analytics.Line(),
                                                             &_gameServices->Line(), &_notifications.Line()};
    const auto found = std::ranges::find(Services, service);
    return found == Services.end() ? nullptr : lines.at(std::size_t(found - Services.begin()));
}
