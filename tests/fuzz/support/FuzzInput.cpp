/*
 * Gives the fuzzing programs one shared engine and puts their bytes where the game's readers look
 * for content. The engine and its single in-memory file are built together by the first call of
 * `StartEngine` or `PutFile`, so neither has to come before the other, and later calls reuse them.
 * `PutFile` swaps the path and the bytes of that one file, so what an earlier input put there is
 * gone. `TextsByKey` and `SmallConfig` build a new result at each call.
 */
#include "fuzz/support/FuzzInput.h"

#include "engine/Engine.h"
#include "engine/assets/Files.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/data/config/Config.h"
#include "game/data/config/LevelInfo.h"

#include <memory>
#include <optional>

namespace {

/// One file whose bytes change with each input.
class InputFile final : public FileSource {
public:
    bool Exists(std::string_view path) const override { return path == _path; }

    std::optional<std::string> Read(std::string_view path) const override {
        return Exists(path) ? std::optional(_bytes) : std::nullopt;
    }

    std::vector<std::string> List(std::string_view folder) const override {
        // The slash keeps a folder from matching a longer name: `plug` does not list
        // `plugins/a.xml`, but `plugins` does. A file in a deeper folder is listed too, by its
        // whole path.
        if (_path.starts_with(std::string(folder) + "/")) {
            return {_path};
        }
        return {};
    }

    void Put(std::string path, std::string_view bytes) {
        _path = std::move(path);
        _bytes = bytes;
    }

private:
    std::string _path;
    std::string _bytes;
};

/// Whatever a reader logs about the input is expected, and thousands of lines a second would only slow the search.
const LogSink Silence([](LogLevel, std::string_view) {});

struct Running {
    Running() : engine(EngineOptions{.platform = PlatformOptions::Reproducible(folder.Path())}) { Files::Mount(input); }

    // Declared before `engine`, because members are built in this order and the engine's options
    // take the folder's path.
    TemporaryFolder folder;
    Engine engine;
    std::shared_ptr<InputFile> input = std::make_shared<InputFile>();
};

Running& Started() {
    // Kept until the program ends: libFuzzer never returns from its loop.
    static Running* running = new Running();
    return *running;
}

} // namespace

void FuzzInput::StartEngine() {
    Started();
}

void FuzzInput::PutFile(std::string path, std::string_view bytes) {
    Started().input->Put(std::move(path), bytes);
}

std::map<std::string, std::string> FuzzInput::TextsByKey(std::string_view json) {
    std::optional<std::map<std::string, std::string>> texts = Json::Parse<std::map<std::string, std::string>>(json);
    // An empty result becomes an exception as well, so that callers have a single kind of refusal
    // to hand to `Refusing`.
    if (!texts) {
        throw std::invalid_argument("no object of texts");
    }
    return *std::move(texts);
}

std::unique_ptr<GameConfig::Config> FuzzInput::SmallConfig() {
    constexpr std::string_view Restaurant = R"(<restaurant><levels>
        <level><sublevel wait="20"><target type="likes" count="5"/></sublevel></level>
        <level><sublevel wait="30"><target type="dishes" count="8"/></sublevel><sublevel/></level>
      </levels></restaurant>)";
    // `{0}{0}` puts the same restaurant in twice, which makes the two kitchens.
    std::unique_ptr<GameConfig::Config> config = GameConfig::Config::CreateFromXml(
        fmt::format(R"(<root><houses><house name="Farm">{0}{0}</house></houses></root>)", Restaurant));
    std::string levels = "Level\n";
    for (const Utilities::LevelInfo& address : Utilities::LevelInfo::All(*config)) {
        levels += address.ToString() + "\n";
    }
    config->ParseLevelsCSV(levels);
    return config;
}
