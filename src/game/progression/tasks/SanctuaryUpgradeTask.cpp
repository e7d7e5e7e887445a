/*
 * Binds a task to the crate that `ItemId` names in house `HouseNum`, so that the shared steps of
 * `RecordTask` can complete it by marking that crate collected.
 */
#include "game/progression/tasks/SanctuaryUpgradeTask.h"

#include "game/data/save/HouseData.h"
#include "game/foundation/localization/Localize.h"

using CrateState = PlayerData::CrateData::CrateState;

std::string SanctuaryUpgradeTask::GetItemNameText() const {
    return Utils::LocalizeDict(ItemId, "RenovationNames");
}

std::string SanctuaryUpgradeTask::GetTaskButtonText() const {
    return ButtonText("TaskButton_SanctuaryUpgrade", GetItemNameText());
}

PlayerData::CrateData* SanctuaryUpgradeTask::FindRecord() const {
    PlayerData::HouseData* house = FindHouse();
    return house ? house->GetCrate(std::string_view(ItemId)) : nullptr;
}

bool SanctuaryUpgradeTask::IsDone(const PlayerData::CrateData& crate) const {
    return crate.State == CrateState::Collected;
}

// Uses the same test as `IsDone`. Without it, a second completion would run `Write` again and put
// `AppliedOption` back to 0, whatever it holds by then.
std::optional<std::string> SanctuaryUpgradeTask::Refusal(const PlayerData::CrateData& crate) const {
    if (crate.State == CrateState::Collected) {
        return fmt::format("Upgrade '{}' already collected", ItemId);
    }
    return std::nullopt;
}

void SanctuaryUpgradeTask::Write(PlayerData::CrateData& crate) {
    crate.State = CrateState::Collected;
    crate.AppliedOption = 0;
}
