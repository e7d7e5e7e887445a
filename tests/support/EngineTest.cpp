/*
 * Launches and quits the engine around each test and moves it on frame by frame. Files added by a
 * test live in memory, in a store that is mounted again at each launch, and the date is carried
 * over in the platform options. Waiting is built on stepping, so the engine advances only when a
 * test asks.
 */
#include "support/EngineTest.h"

#include "engine/assets/Files.h"
#include "engine/platform/DeviceClock.h"

class EngineTest::AddedFiles final : public FileSource {
public:
    bool Exists(std::string_view path) const override { return texts.contains(path); }

    std::optional<std::string> Read(std::string_view path) const override {
        return Exists(path) ? std::optional(texts.find(path)->second) : std::nullopt;
    }

    // The slash keeps "templates" from matching "templates2/Row.xml". Files in deeper folders are
    // listed too.
    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> paths;
        for (const auto& [path, text] : texts) {
            if (path.starts_with(std::string(folder) + "/")) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    std::map<std::string, std::string, std::less<>> texts;
};

EngineOptions EngineTest::Options() const {
    return {.platform = _platform};
}

void EngineTest::Launch() {
    Quit();
    engine.emplace(Options());
    // Made only once, so a second launch mounts the files already added.
    if (!_files) {
        _files = std::make_shared<AddedFiles>();
    }
    Files::Mount(std::make_shared<FolderSource>(Engine::InstallFolder() / "test-data"));
    Files::Mount(_files);
}

void EngineTest::Quit() {
    // The clock is read while the engine still stands, and the next launch starts from that time.
    if (engine && DeviceClock::IsVirtual()) {
        _platform.virtualUtcNow = DeviceClock::UtcNow();
    }
    engine.reset();
}

void EngineTest::AddFile(std::string path, std::string text) {
    _files->texts[std::move(path)] = std::move(text);
}

// Writes over the same file each time, so a later call replaces the earlier text.
Ref<Scene> EngineTest::LoadScene(std::string_view objects) {
    AddFile("scenes/Test.xml", fmt::format("<Scene>{}</Scene>", objects));
    return Scenes::LoadNow("Test");
}

Object& EngineTest::Find(std::string_view nameOrPath) {
    const Ref<Object> active = Scenes::Find(nameOrPath);
    // Inactive objects are searched only after the active ones, so an active object wins where
    // both share a name.
    const Ref<Object> found = active ? active : Scenes::Find(nameOrPath, Include::Inactive);
    if (!found) {
        throw std::runtime_error(fmt::format("There is no object \"{}\"", nameOrPath));
    }
    return *found;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(Time::FixedFrame);
    }
}

// Rounds to whole frames: 2 seconds make 120, and less than half a frame makes none.
void EngineTest::Wait(float seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const Time::Ticks end = Time::RealNowTicks() + Time::ToTicks(seconds); !condition(); Step()) {
        if (Time::RealNowTicks() >= end) {
            return false;
        }
    }
    return true;
}
