#include "engine/platform/Platform.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/UrlOpener.h"

namespace {

UntilQuit<bool> waitsForBackgroundWork{false};

constexpr Time::Ticks FrameTicksPerDateTick = Time::TicksPerSecond / TimeSpan::TicksPerSecond;
static_assert(FrameTicksPerDateTick * TimeSpan::TicksPerSecond == Time::TicksPerSecond);

/// The date moves on by the ticks of 100 ns that the real frame clock has passed, so that however the frames fall,
/// the date stays with the frame clock: sixty frames of 1/60 s are one second on both.
TimeSpan RealFrameOnDateTicks() {
    const Time::Ticks now = Time::RealNowTicks();
    const Time::Ticks before = now - Time::RealDeltaTicks();
    return TimeSpan::FromTicks(now / FrameTicksPerDateTick - before / FrameTicksPerDateTick);
}

} // namespace

PlatformOptions PlatformOptions::ForPlayer(const std::filesystem::path& dataFolder) {
    return {
        .folders = dataFolder.empty() ? UserFolders::Standard() : UserFolders::Below(dataFolder),
        .locale = Device::SystemLocale(),
        .opensUrls = true,
    };
}

PlatformOptions PlatformOptions::Reproducible(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    const DateTime ordinaryNoon(2025, 3, 4, 12, 0, 0, DateTimeKind::Utc);
    return {
        .folders = dataFolder.empty() ? std::nullopt : std::optional(UserFolders::Below(dataFolder)),
        .seed = seed,
        .virtualUtcNow = ordinaryNoon,
        .waitsForBackgroundWork = true,
    };
}

void Platform::Start(const PlatformOptions& options) {
    // First, so that the folders are the last to go.
    Folders::Use(options.folders);
    Device::SetLocale(options.locale);
    Device::UseId(options.deviceId);
    if (options.opensUrls) {
        UrlOpener::UseDesktop();
    }
    Random::Shared() = Random(options.seed.value_or(Random::UnpredictableSeed()));
    DeviceClock::UseReal();
    if (options.virtualUtcNow) {
        DeviceClock::UseVirtual(*options.virtualUtcNow);
    }
    *waitsForBackgroundWork = options.waitsForBackgroundWork;
}

void Platform::BeginFrame() {
    if (DeviceClock::IsVirtual()) {
        DeviceClock::Advance(RealFrameOnDateTicks());
    }
    if (*waitsForBackgroundWork) {
        BackgroundWork::WaitUntilFinished();
    }
    BackgroundWork::Deliver();
}
