#include "engine/Engine.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/assets/Files.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Statics.h"
#include "engine/input/Collider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/layout/Layout.h"

#include <malloc.h>

#include <chrono>
#include <thread>

namespace {

constexpr int MaxFrameRate = 60;

struct State {
    int frameRate = MaxFrameRate;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

UntilQuit<State> state;

} // namespace

std::filesystem::path EngineOptions::ShippedFolder() const {
    return shippedFolder.empty() ? Engine::InstallFolder() / "data" : shippedFolder;
}

Engine::Engine(const EngineOptions& options) {
    // Pictures are decoded into buffers of many megabytes that live only until they are uploaded, and the graphics
    // driver's own texture storage comes and goes with the scenes. Left to itself the C library raises the size from
    // which it maps such buffers on their own after the first is freed, and the next ones then leave holes in the
    // heap that it never gives back. Keeping the threshold at its starting value stops that, for the whole process.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Platform::Start(options.platform);
    Files::Mount(std::make_shared<FolderSource>(options.ShippedFolder()));
    Screen::Open(options.display);
    if (options.sound) {
        AudioDevice::Open();
    }
}

Engine::~Engine() {
    SetFocused(false);
    Scenes::CloseAll();
    Lifecycle::ReleaseDestroyed();
    Statics::Clear(Lifetime::UntilQuit);
}

std::filesystem::path Engine::InstallFolder() {
    return Folders::Program().parent_path();
}

void Engine::Run() {
    RunUntil([] { return false; });
}

void Engine::RunUntil(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    using TickDuration = std::chrono::duration<Time::Ticks, std::ratio<1, Time::TicksPerSecond>>;
    const Clock::time_point start = Clock::now();
    Clock::time_point due = start;
    Time::Ticks counted = 0;
    while (!IsQuitRequested() && !condition()) {
        // Counting from the start, each frame gets the ticks that the last one left over.
        const Time::Ticks total = std::chrono::duration_cast<TickDuration>(Clock::now() - start).count();
        Step(total - std::exchange(counted, total));

        // Counting from when the frame was due keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / state->frameRate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::Step(Time::Ticks realTicks) {
    Time::Advance(realTicks);
    Audio::Update();
    if (Screen::HasWindow()) {
        EventPump::Pump();
    }
    Input::BeginFrame();
    Platform::BeginFrame();
    Scenes::Update();

    // Whatever was made since the last stage is started before the next one.
    Lifecycle::RunStarts();
    Collider::UpdateTriggers();
    EventSystem::Update();

    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Routines::Update();
    Tween::Update();
    Animator::UpdateAll();

    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();

    // Those who waited for the end of the frame see it settled, and may unsettle it again.
    Layout::SettleAll();
    Routines::EndFrame();
    Lifecycle::RunStarts();
    Layout::SettleAll();
    Screen::DrawFrame();

    Lifecycle::ReleaseDestroyed();
}

void Engine::RequestQuit() {
    state->quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return state->quitRequested;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    state->frameRate = std::clamp(framesPerSecond, 1, MaxFrameRate);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(state->focused, focused) != focused) {
        if (!focused) {
            Input::QueueFocusLoss();
        }
        FocusChangedEvent.Raise(focused);
        Lifecycle::NotifyFocus(focused);
        Preferences::Save();
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(state->paused, paused) != paused) {
        PauseChangedEvent.Raise(paused);
        Lifecycle::NotifyPause(paused);
    }
}

bool Engine::IsFocused() {
    return state->focused;
}
