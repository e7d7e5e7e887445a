#include "bench/Frames.h"

#include "bench/Allocations.h"
#include "engine/assets/Files.h"
#include "engine/render/Screen.h"

#include <fmt/core.h>

namespace {

constexpr float FrameSeconds = 1.0f / 60;
/// Long enough for every loop of a scene to come round, so that all lists have grown and all shaders are built.
constexpr int SettlingFrames = 300;

} // namespace

Frames::Frames(DisplayMode mode) : _engine({.platform = {.seed = 1}, .display = {.mode = mode}}) {
    Files::Mount(std::make_shared<FolderSource>(Engine::InstallFolder() / "test-data"));
}

void Frames::Measure(benchmark::State& state, const FrameLimits& limits) {
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        _engine.Step(FrameSeconds);
    }

    std::size_t allocations = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = AllocationCount();
        _engine.Step(FrameSeconds);
        allocations += AllocationCount() - before;
        drawCalls = std::max(drawCalls, Screen::DrawCalls());
    }

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = drawCalls;
    state.counters["timesRealTime"] = {FrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
    if (drawCalls > limits.drawCalls.value_or(drawCalls)) {
        Fail(state, fmt::format("{} draw calls, where {} are allowed", drawCalls, *limits.drawCalls));
    } else if (allocations > 0) {
        Fail(state, fmt::format("{} allocations in {} steady frames", allocations, state.iterations()));
    }
}

void Frames::Fail(benchmark::State& state, const std::string& reason) {
    _allLimitsHeld = false;
    state.SkipWithError(reason.c_str());
}
