#pragma once

#include "engine/Engine.h"
#include "engine/platform/LogOutput.h"
#include "providers/analytics/local/LocalAnalyticsService.h"
#include "providers/backend/local/LocalBackEnd.h"
#include "providers/engagement/local/LocalEngagementService.h"
#include "providers/gameservices/local/LocalGameServices.h"
#include "providers/notifications/local/LocalNotificationService.h"
#include "providers/social/local/LocalSocialSignIn.h"

#include <optional>
#include <span>

struct ApplicationOptions {
    EngineOptions engine;
    /// Holds the settings that differ from the shipped ones; empty for none.
    std::filesystem::path settingsFile;
    /// Empty for the game's own start.
    std::string firstScene;
    /// Mounted over the shipped content, the last on top.
    std::vector<std::filesystem::path> contentFolders;
    /// The push notification that the player tapped to start the game; empty for none.
    std::string openingPush;
    /// To the terminal and to a file in the log folder.
    bool writesLog = false;
    /// The message bus of the desktop's notification service; empty for none, when notifications are only recorded.
    std::string notificationBus;
};

/// One run of the game: its settings, its providers, the engine and the first scene. There is one at a time, and
/// making another after it has gone is a relaunch.
class Application {
public:
    /// Throws, with one line for the user, when the settings, the data folder, the saved game or the first scene will
    /// not do.
    explicit Application(const ApplicationOptions& options);

    /// `Run` it, or `Step` it frame by frame.
    Engine& GetEngine() { return *_engine; }
    LocalBackEnd& GetBackEnd() { return *_backEnd; }
    LocalEngagementService& GetEngagement() { return _engagement; }
    LocalGameServices& GetGameServices() { return *_gameServices; }
    LocalSocialSignIn& GetSocialSignIn() { return *_socialSignIn; }
    LocalAnalyticsService& GetAnalytics() { return _analytics; }
    LocalNotificationService& GetNotifications() { return _notifications; }
    /// The way to each outside service, by the service's name: "backend", "social", "engagement", "analytics",
    /// "gameservices" or "notifications". Null for another name.
    ServiceLine* LineOf(std::string_view service);
    static std::span<const std::string_view> ServiceNames();

private:
    std::optional<LogOutput> _logOutput;
    std::optional<LocalBackEnd> _backEnd;
    LocalEngagementService _engagement;
    std::optional<LocalGameServices> _gameServices;
    std::optional<LocalSocialSignIn> _socialSignIn;
    LocalAnalyticsService _analytics;
    LocalNotificationService _notifications;
    // Last, so that it goes first: the game still logs and saves while it shuts down.
    std::optional<Engine> _engine;
};
