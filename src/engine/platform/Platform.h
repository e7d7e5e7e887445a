#pragma once

#include "engine/core/DateTime.h"
#include "engine/platform/Folders.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the engine takes from the machine that it runs on. The defaults touch nothing of the player's.
struct PlatformOptions {
    /// For real play: the player's language and browser, and their own folders unless another is given.
    static PlatformOptions ForPlayer(const std::filesystem::path& dataFolder = {});
    /// For tests and the play driver: with a fixed step, the same input then gives the same run on any machine.
    static PlatformOptions Reproducible(const std::filesystem::path& dataFolder, std::uint64_t seed = 1);

    /// None for temporary folders that go with the engine.
    std::optional<UserFolders> folders;
    std::string locale = "C";
    bool opensUrls = false;

    /// Of `Random::Shared()`.
    std::optional<std::uint64_t> seed;
    /// Makes the device clock a virtual one that starts here and moves with the frames. To carry it over a relaunch,
    /// give the next engine the last one's `DeviceClock::UtcNow()`.
    std::optional<DateTime> virtualUtcNow;
    /// Each frame first waits for the jobs and requests that are under way, so every answer takes exactly one frame.
    bool waitsForBackgroundWork = false;
    /// Of `Device::UniqueId`, for a second device over the same folders; empty for the kept one.
    std::string deviceId;
};

/// The platform services' share of the engine's start and of its frame.
class Platform {
public:
    static void Start(const PlatformOptions& options);
    /// Moves a virtual clock on by the frame's real length, and hands over the answers to background work.
    static void BeginFrame();
};
