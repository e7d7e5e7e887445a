/*
 * Holds what the kinds of task share: reading a table row, finding the player's record of a house
 * and saving it. `SetupFromCSV` fills the fields from fixed columns, and `IsValid` turns down a
 * row whose cost or house kept its initial -1. `RefreshState` lets the kind set `State`, then adds
 * the cost of a done task to a counter common to the tasks.
 */
#include "game/progression/tasks/Task.h"

#include "engine/core/Strings.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"

namespace {

constexpr size_t CostColumn = 2;
constexpr size_t ItemColumn = 3;
constexpr size_t HouseColumn = 4;
constexpr size_t IconColumn = 7;

} // namespace

void Task::SetupFromCSV(const Csv::Row& row) {
    NumStarsToComplete = IntField(row, CostColumn, NumStarsToComplete);
    ItemId = Field(row, ItemColumn);
    HouseNum = IntField(row, HouseColumn, HouseNum);
    IconName = Field(row, IconColumn);
}

bool Task::IsValid() const {
    return NumStarsToComplete >= 0 && !ItemId.empty() && HouseNum >= 0;
}

// Adds on each call, so a second pass without `ResetNumStarsUsed` in between counts a done task
// twice: a cost of 3 would stand as 6.
void Task::RefreshState() {
    UpdateState();
    if (State == Tasks::TaskState::Complete) {
        *_numStarsUsed += NumStarsToComplete;
    }
}

void Task::Save() const {
    if (!AutoSave()) {
        return;
    }
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // Without a profile or a house nothing is stored, and the caller is not told.
    if (PlayerData::HouseData* house = profile ? profile->GetHouse(HouseNum) : nullptr) {
        profile->SetHouse(*house);
    }
}

Ref<PlayerData::Profile> Task::CurrentSave() {
    return PlayerData::Profile::Instance();
}

PlayerData::HouseData* Task::FindHouse() const {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    return profile ? profile->GetHouse(HouseNum) : nullptr;
}

std::string Task::HouseName() const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(HouseNum) : nullptr;
    return house ? house->Name : std::string();
}

std::string Task::Field(const Csv::Row& row, size_t column) {
    return column < row.size() ? std::string(Strings::Trim(row[column])) : std::string();
}

int Task::IntField(const Csv::Row& row, size_t column, int fallback) {
    return Strings::TryParseInt(Field(row, column)).value_or(fallback);
}

std::string Task::ButtonText(std::string_view key, const std::string& itemName) {
    return Utils::Localize(key, {itemName});
}
