// The tables that the game reads as it starts, and those that it downloads: the level list, the tasks, the difficulty
// and spicy-level patches of the levels, the allowed logins, and the tables of texts. Each input goes to all of them,
// into a small configuration of its own.

#include "engine/assets/ContentError.h"
#include "fuzz/support/FuzzInput.h"
#include "game/data/config/Config.h"
#include "game/data/config/overrides/DifficultyOverrides.h"
#include "game/data/config/overrides/SpicyLevelManager.h"
#include "game/foundation/localization/LocalizationDictionary.h"
#include "game/progression/tasks/TaskGroup.h"

namespace {

using GameConfig::Config;

void ReadLevelList(std::string_view bytes) {
    Config config;
    config.ParseLevelsCSV(bytes);
    config.GetLevel(config.GetNumLevels() - 1);
}

void ReadTasks(std::string_view bytes) {
    for (const std::unique_ptr<TaskGroup>& group : TaskGroupsFactory::CreateGroupsFromCSV(bytes)) {
        group->GetNumTasks();
    }
}

void PatchDifficulty(std::string_view bytes) {
    const std::unique_ptr<Config> config = FuzzInput::SmallConfig();
    GameConfig::DifficultyOverrides::UpdateConfig(*config, bytes, 'C', {.likesMin = 1, .likesMax = 2});
}

void MarkSpicyLevels(std::string_view bytes) {
    const std::unique_ptr<Config> config = FuzzInput::SmallConfig();
    GameConfig::SpicyLevelManager::UpdateConfig(*config, GameConfig::SpicyLevelManager::IsolateCsvColumn(bytes, 'b'));
}

void ReadTexts(std::string_view bytes) {
    FuzzInput::PutFile("text/Fuzz/fuzz.json", bytes);
    const auto dictionary = LocalizationDictionary::Load("Fuzz/English");
    for (const std::string& key : dictionary->Keys()) {
        dictionary->Find(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::StartEngine();
    const std::string_view bytes = FuzzInput::Bytes(data, size);
    // The shipped tables are read under a guard that logs whatever goes wrong, and the downloaded ones in routines,
    // which end at an exception and log it.
    for (void (*read)(std::string_view) : {ReadLevelList, ReadTasks, PatchDifficulty, MarkSpicyLevels}) {
        FuzzInput::Refusing<std::exception>([&] { read(bytes); });
    }
    return FuzzInput::Refusing<ContentError>([&] { ReadTexts(bytes); });
}
