#pragma once

#include "drive/Hands.h"
#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <functional>

/// Runs an engine without a display on a fixed step, with the game's content and tests/content mounted over it.
/// An error in the log fails the test unless it is claimed with `log.TakeError`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    void SetUp() override { Launch(); }
    void TearDown() override { Quit(); }

    /// What the engine is launched with: a fixed seed, a virtual clock, and background work that takes one frame.
    virtual EngineOptions Options() const;
    /// Launching again quits first, and keeps the files that were added, the player's folders and the date.
    void Launch();
    void Quit();

    /// Adds a content file, such as "templates/Row.xml", for this test.
    void AddFile(std::string path, std::string text);
    /// Loads a scene named "Test" that holds these `<Object>` elements.
    Ref<Scene> LoadScene(std::string_view objects);

    /// The object at this name or path, active or not, or its component. Both throw when there is none.
    static Object& Find(std::string_view nameOrPath);

    template <class T>
    static T& Find(std::string_view nameOrPath) {
        return *Find(nameOrPath).GetComponent<T>();
    }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the condition did not come to hold within that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    LogWatch log;
    TemporaryFolder dataFolder;
    std::optional<Engine> engine;
    /// Taps, drags and typing. They reach handlers only in a scene that has an `<EventSystem/>`.
    Hands hands{[this] { Step(); }};

private:
    class AddedFiles;

    std::shared_ptr<AddedFiles> _files;
    PlatformOptions _platform = PlatformOptions::Reproducible(dataFolder.Path());
};
