#pragma once

#include "app/Application.h"
#include "drive/Hands.h"
#include "drive/WriteLog.h"
#include "engine/core/DateTime.h"
#include "engine/core/Owner.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Object.h"

#include <mutex>

class AnalyticSystem;

struct DriverOptions {
    /// Where the player's files go; empty for a temporary folder that lasts as long as the driver.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::uint64_t seed = 1;
    Int2 screenSize{1280, 720};
    /// Another device's id, to play as a second device over the same back end; empty for the data folder's own.
    std::string deviceId;
    /// The device's language setting, such as `es_ES.UTF-8`, which a new player's game starts in.
    std::string locale = "C";
    /// `Offscreen` draws every frame, as a device would; otherwise only a shot is drawn.
    DisplayMode display = DisplayMode::None;
    /// Empty for the game's own start.
    std::string firstScene;
    /// Mounted over the game's content, the last on top.
    std::vector<std::filesystem::path> contentFolders;
    /// Prints every write to the back end as it is sent and as it is answered; see `WriteLog`.
    bool logsWrites = false;
    /// Where `look` draws the screen and lists its faults; empty to check the screen without drawing it.
    std::filesystem::path looksFolder;
};

/// Plays the real game without a display, on a fixed step and a virtual clock, so that the same actions always give
/// the same run. Whatever cannot be done throws `DriveError`. Objects are named as for `Sight::Find`.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    /// In game time, for something to appear or go.
    static constexpr float DefaultTimeout = 30;
    /// How long a tap waits for its target to come within reach and to rest, as a player would.
    static constexpr float TapPatience = 3;

    static int FramesIn(float seconds);

    /// Launches the game and runs its first frame.
    explicit Driver(DriverOptions options);

    /// Quits as a player would. Nothing but `Relaunch` works afterwards. The game is quit too when it asks to be.
    void Quit();
    /// Quits and launches again, with the same files and with the clock where it stood.
    void Relaunch();
    bool IsRunning() const { return _application.has_value(); }
    /// Of the present launch: every relaunch draws from the next one.
    std::uint64_t Seed() const { return *_launch.engine.platform.seed; }
    /// As launched, whatever the game was resized to since.
    Int2 ScreenSize() const { return _launch.engine.display.size; }
    /// Of the present launch, for its providers.
    Application& GetApplication();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false when it still does not after that many seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = DefaultTimeout);
    /// Moves the device's date and time, while no frames run.
    void AdvanceClock(TimeSpan span);

    /// Waits until the object can be seen.
    Object& Until(std::string_view name, float seconds = DefaultTimeout);
    void UntilGone(std::string_view name, float seconds = DefaultTimeout);

    /// Waits, for `patience` at most, until a tap would reach the object, and answers where.
    Vec2 Aim(std::string_view name, float patience = TapPatience);
    void Tap(std::string_view name) { hands.Tap(Aim(name)); }

    /// Draws the present frame to a PNG file. No other frame is drawn.
    void Shot(const std::filesystem::path& file);
    const std::filesystem::path& LooksFolder() const { return _looksFolder; }

    /// From now on, logged errors that hold this text are expected.
    void AllowError(std::string text);
    /// Takes back one `AllowError` of this text.
    void DisallowError(std::string_view text);
    /// From now on, the game's report of a call that the back end was made to fail (`fail`, and the monkey's faults) is
    /// expected, when it is the whole of an error line; an error that only quotes the refusal is not.
    void AllowRefusals(bool allowed = true);
    /// How many errors have been logged that were not.
    int UnexpectedErrorCount() const;

    /// What the game's own frames have cost since the last `ResetCosts`, without the driver's work between them.
    struct Costs {
        int frames = 0;
        double seconds = 0;
        int mostDrawCalls = 0;
    };
    const Costs& FrameCosts() const { return _costs; }
    void ResetCosts() { _costs = {}; }

    Hands hands{[this] { Step(); }};

private:
    void Launch();
    void RequireRunning() const;
    void NoteLogLine(LogLevel level, std::string_view line);
    /// Tells each analytics event of the game as it is reported, once the game's analytics have started.
    void ListenToAnalytics();

    TemporaryFolder _temporaryFolder;
    ApplicationOptions _launch;
    std::filesystem::path _looksFolder;

    /// Any thread may log.
    mutable std::mutex _errorsMutex;
    std::vector<std::string> _allowedErrors;
    bool _refusalsAllowed = false;
    int _unexpectedErrors = 0;
    LogSink _sink;

    Costs _costs;

    // Before the application, since the game still saves while it shuts down, and one for every launch, so that the
    // writes are numbered on.
    std::optional<WriteLog> _writeLog;
    std::optional<Application> _application;
    /// The game's analytics as heard now: a reset of the game starts them anew.
    Ref<AnalyticSystem> _analytics;
    std::optional<Owner> _listener;
};
