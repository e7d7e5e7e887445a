/*
 * Runs an engine in fixed steps and holds its steady frames to their limits. Both measuring
 * methods first step through the settling frames, so that one-off work stays out of the figures.
 * Failures go through `Fail`, whose static flag outlasts the single benchmark and decides the
 * program's exit code.
 */
#include "bench/Frames.h"

#include "bench/Allocations.h"
#include "engine/assets/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <chrono>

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
        _engine.Step(Time::FixedFrame);
    }

    std::size_t allocations = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // The counter never goes back, so the difference is what this step allocated. It counts
        // the calling thread only.
        const std::size_t before = AllocationCount();
        _engine.Step(Time::FixedFrame);
        allocations += AllocationCount() - before;
        // Keeps the worst frame, since one frame over the limit must fail the benchmark.
        drawCalls = std::max(drawCalls, Screen::DrawCalls());
    }

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = drawCalls;
    // The library multiplies this by the iterations and divides by the time: 600 frames in 2
    // seconds give 5.
    state.counters["timesRealTime"] = {FrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
    // Without a limit the count is compared with itself and passes, so the limit is read below
    // only when there is one.
    if (drawCalls > limits.drawCalls.value_or(drawCalls)) {
        Fail(state, fmt::format("{} draw calls, where {} are allowed", drawCalls, *limits.drawCalls));
    } else if (allocations > 0) {
        Fail(state, fmt::format("{} allocations in {} steady frames", allocations, state.iterations()));
    }
}

void Frames::FillScreenThreeTimes() {
    Scenes::LoadNow("bench/Empty");
    for (int layer = 0; layer < 3; ++layer) {
        Object& object = *Scenes::Find("Stage")->CreateChild("Layer");
        const Asset<Sprite> sprite = Assets::Load<Sprite>("drawing/Flag");
        const Ref<SpriteRenderer> renderer = object.AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetColor(Color::White().WithAlpha(0.5f));
        // Stretches the sprite to the screen on each axis: one a tenth as wide as the screen gets
        // an x scale of 10.
        object.SetLocalScale(Screen::ReferenceSize / sprite->Size());
    }
}

// `frames` must be above zero, as the total is divided by it.
double Frames::MeanFrameSeconds(int frames) {
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        _engine.Step(Time::FixedFrame);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        _engine.Step(Time::FixedFrame);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void Frames::Fail(benchmark::State& state, const std::string& reason) {
    _allLimitsHeld = false;
    state.SkipWithError(reason.c_str());
}

void Frames::FailOnTime(benchmark::State& state, const std::string& reason) {
    // Unlike `Fail`, this leaves the exit code alone when times are only reported.
    if (_holdsTimes) {
        Fail(state, reason);
    } else {
        fmt::print("  not held to its time: {}\n", reason);
    }
}
