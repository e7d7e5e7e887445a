#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/DisplayOptions.h"

#include <concepts>
#include <filesystem>

struct EngineOptions {
    std::filesystem::path ShippedFolder() const;

    /// The built content; by default the folder "data" beside the program's own.
    std::filesystem::path shippedFolder;
    PlatformOptions platform;
    DisplayOptions display;
    /// Whether to open the sound device. Sounds keep the same time without one.
    bool sound = false;
};

/// Brings up the engine's services, runs the frames, and takes everything down again. There is one at a time; after
/// it has gone, the next one starts as if in a new process.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The folder that holds "bin" and "data".
    static std::filesystem::path InstallFolder();

    /// Runs frames in real time until someone asks to quit.
    void Run();
    /// The same, but it also ends once the condition holds.
    void RunUntil(const std::function<bool()>& condition);
    /// Runs one frame that lasted this long in real time.
    void Step(Time::Ticks realTicks);
    /// Seconds would be cut down to whole ticks; `Time::ToTicks` converts them.
    void Step(std::floating_point auto realSeconds) = delete;

    static void RequestQuit();
    static bool IsQuitRequested();

    /// At most 60, which is also the default.
    static void SetTargetFrameRate(int framesPerSecond);

    /// A change is told to the events below and then to every component on an active object.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static bool IsFocused();

    static inline Event<bool> FocusChangedEvent;
    static inline Event<bool> PauseChangedEvent;
};
