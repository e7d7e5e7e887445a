/*
 * Collects the length of each frame while a driven game runs, then judges the spread. A component
 * on the state manager calls `Note` as a frame begins, which takes the difference between the
 * driver's running sums and those of the call before. The result goes into one of two lists, by
 * whether the loading screen was up. `Check` sorts copies of both, but holds only the frames
 * outside the loading screen to limits.
 */
#include "bench/FrameTimes.h"

#include "bench/Frames.h"
#include "engine/scene/Schema.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/states/GameStateManager.h"

namespace {

// 65536 frames, about 18 minutes at 60 a second. Reserving them up front keeps the list from
// growing in the middle of a frame that is being timed.
constexpr std::size_t ExpectedFrames = 1 << 16;

} // namespace

/// Lives on the state manager, which lasts as long as the launch, and hears every frame begin.
class FrameClock final : public Component {
public:
    // Not owned. It is null until the constructor of `FrameTimes` has set it, and again once the
    // destructor has let go.
    FrameTimes* times = nullptr;

    void OnUpdate() override {
        if (times) {
            times->Note();
        }
    }
};

REGISTER_COMPONENT(FrameClock);

FrameTimes::FrameTimes(Driver& game) : _game(game) {
    _seconds.reserve(ExpectedFrames);
    _clock = GameState::GameStateManager::Instance()->GetObject().AddComponent<FrameClock>();
    _clock->times = this;
}

FrameTimes::~FrameTimes() {
    // The clock is touched only while the game runs and still has it. Its pointer is cleared
    // before the removal, so an update that still came would not reach a destroyed object.
    if (_game.IsRunning() && _clock) {
        _clock->times = nullptr;
        _clock->Remove();
    }
}

void FrameTimes::Note() {
    // Within a frame the driver's sums stand still, so each frame sees the whole of the one before it.
    const Driver::Costs& costs = _game.FrameCosts();
    const bool loading = LoadingScreen::IsUp();
    // Only a step of exactly one frame can be timed. From 41 frames and 2.00 s to 42 and 2.02 s it
    // notes 0.02 s, while a count set back to 0 notes nothing and only renews the last values.
    if (costs.frames == _lastFrames + 1) {
        const auto seconds = static_cast<float>(costs.seconds - _lastSeconds);
        // It counts as behind the loading screen if the screen was up as it began or as it ended.
        (loading || _lastLoading ? _loadingSeconds : _seconds).push_back(seconds);
    }
    _lastFrames = costs.frames;
    _lastSeconds = costs.seconds;
    _lastLoading = loading;
}

// Takes its own copy, so sorting leaves the recorded order alone. No frames give all zeros, which
// pass both limits in `Check`.
FrameTimes::Spread FrameTimes::SpreadOf(std::vector<float> seconds) {
    Spread spread{.frames = seconds.size()};
    if (seconds.empty()) {
        return spread;
    }
    std::ranges::sort(seconds);
    // The index is rounded down: of 200 values the median is number 99 and the 99% mark number
    // 197, counted from 0.
    const auto at = [&seconds](double share) {
        return seconds[static_cast<std::size_t>(share * static_cast<double>(seconds.size() - 1))];
    };
    spread.median = at(0.5);
    spread.p99 = at(0.99);
    spread.longest = seconds.back();
    spread.rough = static_cast<std::size_t>(std::ranges::count_if(seconds, [](float s) { return s > SmoothSeconds; }));
    return spread;
}

void FrameTimes::Check(benchmark::State& state, bool smooth) const {
    const Spread spread = SpreadOf(_seconds);
    const Spread loading = SpreadOf(_loadingSeconds);
    state.counters["p50_ms"] = spread.median * 1000;
    state.counters["p99_ms"] = spread.p99 * 1000;
    state.counters["max_ms"] = spread.longest * 1000;
    if (loading.frames > 0) {
        state.counters["loading_max_ms"] = loading.longest * 1000;
    }
    fmt::print("  frames {:.2f} ms at the middle, {:.2f} ms at 99%, {:.2f} ms at most, {} of {} over {:.1f} ms",
               spread.median * 1000, spread.p99 * 1000, spread.longest * 1000, spread.rough, spread.frames,
               SmoothSeconds * 1000);
    if (loading.frames > 0) {
        fmt::print("; {} behind the loading screen, at most {:.2f} ms", loading.frames, loading.longest * 1000);
    }
    fmt::print("\n");

    // The limit on a single frame comes first, and at most one failure is reported. For the share,
    // 10 rough frames of 1000 pass and 11 fail.
    if (spread.longest > MostSeconds) {
        Frames::FailOnTime(state,
                           fmt::format("A frame outside the loading screen took {:.1f} ms, where {:.0f} ms are allowed",
                                       spread.longest * 1000, MostSeconds * 1000));
    } else if (smooth && static_cast<double>(spread.rough) > RoughShare * static_cast<double>(spread.frames)) {
        Frames::FailOnTime(state, fmt::format("{} of {} frames took longer than {:.1f} ms, where {:.0f}% may",
                                              spread.rough, spread.frames, SmoothSeconds * 1000, RoughShare * 100));
    }
}
