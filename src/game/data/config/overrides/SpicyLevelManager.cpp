/*
 * Downloads a table, takes one column of it and sets the Spicy flag on the sublevels that its
 * cells stand for. The routine holds its own copy of the settings and a Ref to the caller, because
 * it continues after ApplySpicyLevels has returned. The whole column is isolated before
 * UpdateConfig starts, so a row that is too short stops the work with no sublevel marked.
 */
#include "game/data/config/overrides/SpicyLevelManager.h"

#include "engine/core/Csv.h"
#include "engine/core/Strings.h"
#include "engine/platform/HttpClient.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"

namespace GameConfig {
namespace {

constexpr std::size_t MaxColumns = 15;

} // namespace

void SpicyLevelManager::ApplySpicyLevels(Component& caller, const SpicyConfig& settings) {
    caller.StartRoutine(CoApplySpicyLevels(caller, settings));
}

Routine SpicyLevelManager::CoApplySpicyLevels(Ref<Component> caller, SpicyConfig settings) {
    if (settings.CsvFilename.empty()) {
        co_return;
    }
    const HttpRequest request = HttpClient::Get(*caller, GetOnlinePath() + Strings::EscapeUrl(settings.CsvFilename));
    co_await request;
    UpdateConfig(*ConfigPlugin::Current(), IsolateCsvColumn(request.Response().body, settings.Column));
}

std::vector<std::string> SpicyLevelManager::IsolateCsvColumn(std::string_view csv, char letter) {
    // Either case works: 'c' and 'C' both give 67 - 65 = 2, the third column.
    const int column = Strings::ToUpper({&letter, 1}).front() - 'A';
    std::vector<std::string> cells;
    for (const Csv::Row& row : Csv::Parse(csv, {.maxColumns = MaxColumns})) {
        const std::string* cell = FindAt(row, column);
        if (!cell) {
            throw std::runtime_error(fmt::format("a row of the spicy-level table has no column {}", letter));
        }
        cells.push_back(*cell);
    }
    // Erasing from an empty vector is undefined, so a table without rows must skip the step.
    if (!cells.empty()) {
        cells.erase(cells.begin());
    }
    return cells;
}

void SpicyLevelManager::UpdateConfig(Config& config, const std::vector<std::string>& levelIndices) {
    for (const std::string& entry : levelIndices) {
        const std::optional<int> index = Strings::TryParseInt(entry);
        if (!index) {
            continue;
        }
        const std::optional<Utilities::LevelInfo> address = Utilities::LevelInfo::Parse(config.GetLevel(*index));
        if (!address) {
            throw std::runtime_error(fmt::format("the spicy level {} is not in the level list", *index));
        }
        // An address without an editable sublevel is passed over silently, unlike an unknown
        // index.
        if (Sublevel* sublevel = config.EditSublevel(*address)) {
            sublevel->Spicy = true;
        }
    }
}

std::string SpicyLevelManager::GetOnlinePath() {
    return ConfigPlugin::OnlineConfigsPath() + "spicyLevels/";
}

} // namespace GameConfig
