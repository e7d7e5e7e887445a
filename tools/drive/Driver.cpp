/*
 * Runs the game inside this process and moves it on frame by frame. The launch options are kept,
 * so that the game can be quit and started again from them. Waiting of every kind goes through
 * Step, which measures each frame and notices when the game wants to quit. Meanwhile log lines
 * arrive at NoteLogLine, which counts the errors that nobody allowed; the count and the allowances
 * are guarded by one mutex.
 */
#include "drive/Driver.h"

#include "drive/DriveError.h"
#include "drive/Sight.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/Screen.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"

#include <chrono>
#include <regex>

namespace {

/// Pixels a frame. A menu that slides in is faster than this; a pet that walks is not.
constexpr float RestingSpeed = 2;

} // namespace

int Driver::FramesIn(float seconds) {
    // Rounds to the nearest frame, so less than half a frame is no wait at all.
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

// The log sink is in place before Launch, so errors while the game starts are counted too.
Driver::Driver(DriverOptions options)
    : _sink([this](LogLevel level, std::string_view line) { NoteLogLine(level, line); }) {
    // The temporary folder belongs to the driver and not to one run, so a relaunched game gets the
    // same folder again.
    const std::filesystem::path& dataFolder = options.dataFolder.empty() ? _temporaryFolder.Path() : options.dataFolder;
    // This replaces all the platform options, so locale and device id must be set after it.
    _launch.engine.platform = PlatformOptions::Reproducible(dataFolder, options.seed);
    _launch.engine.platform.locale = std::move(options.locale);
    _launch.engine.platform.deviceId = std::move(options.deviceId);
    _launch.engine.display.size = options.screenSize;
    _launch.engine.display.mode = options.display;
    _launch.settingsFile = std::move(options.settingsFile);
    _launch.firstScene = std::move(options.firstScene);
    _launch.contentFolders = std::move(options.contentFolders);
    if (options.logsWrites) {
        _writeLog.emplace();
    }
    _looksFolder = std::move(options.looksFolder);
    Launch();
}

void Driver::Launch() {
    _application.emplace(_launch);
    if (_writeLog) {
        // Each run has a back end of its own, so this is repeated at every launch. The log learns
        // where to pass calls before it takes the back end's place.
        _writeLog->PassTo(_application->GetBackEnd());
        BackEnd::Use(*_writeLog);
    }
    // One frame runs before anyone can ask the new game for anything.
    Step();
}

void Driver::Quit() {
    if (IsRunning()) {
        // The next run takes up the clock where this one leaves it, so it is read before the
        // application goes.
        _launch.engine.platform.virtualUtcNow = DeviceClock::UtcNow();
        // The listener is subscribed to a part of the game, so it goes first.
        _listener.reset();
        _application.reset();
    }
}

void Driver::Relaunch() {
    // Does nothing if the game has already quit, so relaunching works then as well.
    Quit();
    // With the same draws again, what should be new and unique would repeat the last run's.
    ++*_launch.engine.platform.seed;
    Launch();
}

Application& Driver::GetApplication() {
    RequireRunning();
    return *_application;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Checked before every frame, because the one before may have ended the game.
        RequireRunning();
        const auto start = std::chrono::steady_clock::now();
        // Game time moves by a fixed amount, however long the frame takes to compute; only this
        // call is timed.
        _application->GetEngine().Step(Time::FixedFrame);
        _costs.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        _costs.mostDrawCalls = std::max(_costs.mostDrawCalls, Screen::DrawCalls());
        ++_costs.frames;
        // Analytics may not be there from the first frame, so they are looked for after each one
        // until found.
        if (Engine::IsQuitRequested()) {
            Quit();
        } else if (!_analytics) {
            ListenToAnalytics();
        }
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 10 frames mean
    // up to 11 tests, and 0 seconds mean one test without a step.
    for (int framesLeft = FramesIn(seconds);; --framesLeft, Step()) {
        RequireRunning();
        if (condition()) {
            return true;
        }
        if (framesLeft <= 0) {
            return false;
        }
    }
}

void Driver::AdvanceClock(TimeSpan span) {
    RequireRunning();
    DeviceClock::Advance(span);
}

Object& Driver::Until(std::string_view name, float seconds) {
    Ref<Object> found;
    if (!StepUntil([&] { return bool(found = Sight::Find(name)); }, seconds)) {
        throw DriveError("After {} s, {}", seconds, Sight::WhyNotFound(name));
    }
    // The local reference ends here, so the result is valid only as long as the game keeps the
    // object.
    return *found;
}

void Driver::UntilGone(std::string_view name, float seconds) {
    if (!StepUntil([&] { return !Sight::Find(name); }, seconds)) {
        // It can still be found, since no frame has passed after the last test.
        throw DriveError("After {} s, {} is still there", seconds, Sight::Find(name)->Path());
    }
}

Vec2 Driver::Aim(std::string_view name, float patience) {
    Sight::Reach reach;
    const auto isAtRest = [&] {
        // Compares with the test one frame earlier, so the first can never succeed. A move from
        // 100 to 101.5 counts as rest, one from 100 to 110 does not.
        const std::optional<Vec2> before = std::exchange(reach, Sight::FindReach(name)).point;
        return before && reach.point && glm::distance(*before, *reach.point) <= RestingSpeed;
    };
    // What never rests is tapped on the move.
    if (!StepUntil(isAtRest, patience) && !reach.point) {
        throw DriveError("Cannot tap \"{}\": {}", name, reach.obstacle);
    }
    // There is a point here: rest requires one, and without rest the check above has made sure of
    // it.
    return *reach.point;
}

void Driver::Shot(const std::filesystem::path& file) {
    RequireRunning();
    Screen::Capture().SavePng(file);
}

void Driver::RequireRunning() const {
    if (!IsRunning()) {
        throw DriveError("The game has quit");
    }
}

void Driver::AllowError(std::string text) {
    const std::scoped_lock lock(_errorsMutex);
    _allowedErrors.push_back(std::move(text));
}

void Driver::DisallowError(std::string_view text) {
    const std::scoped_lock lock(_errorsMutex);
    // Removes one entry, so a text that was allowed twice must be disallowed twice.
    if (const auto found = std::ranges::find(_allowedErrors, text); found != _allowedErrors.end()) {
        _allowedErrors.erase(found);
    }
}

void Driver::AllowRefusals(bool allowed) {
    const std::scoped_lock lock(_errorsMutex);
    _refusalsAllowed = allowed;
}

int Driver::UnexpectedErrorCount() const {
    const std::scoped_lock lock(_errorsMutex);
    return _unexpectedErrors;
}

void Driver::ListenToAnalytics() {
    _analytics = PluginManager::GetPlugin<AnalyticSystem>();
    if (!_analytics) {
        return;
    }
    if (!_listener) {
        // The listener's address identifies the subscription, so it has to stay in place until
        // Quit.
        _listener.emplace();
    }
    _analytics->OnEventTriggered.Subscribe(&*_listener, [](const std::string& name, const AnalyticParameters& values) {
        Log::Info("Analytics: {} {}", name, values.ToJson());
    });
}

void Driver::NoteLogLine(LogLevel level, std::string_view line) {
    // Nothing below may write to the log: that line would come back here while the lock is held.
    const std::scoped_lock lock(_errorsMutex);
    // As the game's back-end plugin reports an error, and as the back end words a refusal that it was asked for.
    static const std::regex refusal(
        R"(SERVER ERROR:\n/Client/\w+: The call was made to fail \(\w+, code \d+, HTTP status \d+\))");
    const auto isInLine = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
    // The whole line must match, so an error that merely contains a refusal still counts. For
    // allowed texts it is enough to occur somewhere in the line.
    const bool isRefusal = _refusalsAllowed && std::regex_match(line.begin(), line.end(), refusal);
    if (level == LogLevel::Error && !isRefusal && std::ranges::none_of(_allowedErrors, isInLine)) {
        ++_unexpectedErrors;
    }
}
