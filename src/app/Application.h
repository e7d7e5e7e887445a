#pragma once

#include "engine/Engine.h"
#include "engine/platform/LogOutput.h"
#include "providers/backend/local/LocalBackEnd.h"
#include "providers/engagement/local/LocalEngagementService.h"
#include "providers/social/local/LocalSocialSignIn.h"

#include <optional>

struct ApplicationOptions {
    EngineOptions engine;
    /// Holds the settings that differ from the shipped ones; empty for none.
    std::filesystem::path settingsFile;
    /// Empty for the game's own start.
    std::string firstScene;
    /// Mounted over the shipped content, the last on top.
    std::vector<std::filesystem::path> contentFolders;
    /// To the terminal and to a file in the log folder.
    bool writesLog = false;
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
    LocalSocialSignIn& GetSocialSignIn() { return *_socialSignIn; }

private:
    std::optional<LogOutput> _logOutput;
    std::optional<LocalBackEnd> _backEnd;
    LocalEngagementService _engagement;
    std::optional<LocalSocialSignIn> _socialSignIn;
    // Last, so that it goes first: the game still logs and saves while it shuts down.
    std::optional<Engine> _engine;
};
