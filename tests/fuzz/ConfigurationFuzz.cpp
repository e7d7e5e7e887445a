// The configuration as it reaches the game: the build's settings, which a player may override with a file of their
// own, and the tuning, which ships enciphered and is read as XML once deciphered. Each input goes to all three, since
// each refuses what is meant for the others at its first byte.

#include "engine/assets/ContentError.h"
#include "engine/platform/TemporaryFolder.h"
#include "fuzz/support/FuzzInput.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "providers/settings/Settings.h"

#include <fstream>

namespace {

void ReadSettings(std::string_view bytes) {
    static const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    Settings settings = Settings::Read(file);
    settings.Override(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = FuzzInput::Bytes(data, size);
    FuzzInput::Refusing<ContentError>([&] { ReadSettings(bytes); });
    FuzzInput::Refusing<ContentError>([&] { GameConfig::Config::CreateFromXml(bytes); });
    // The game reads the shipped file under a guard that logs whatever goes wrong.
    return FuzzInput::Refusing<std::exception>([&] { GameConfig::ConfigFile::Unpack(bytes, Settings::Current()); });
}
