/*
 * Binds a task to the pet that `ItemId` names in house `HouseNum`, so that the shared steps of
 * `RecordTask` can complete it by marking that pet collected.
 */
#include "game/progression/tasks/PawvaleTask.h"

#include "game/data/save/HouseData.h"
#include "game/foundation/localization/Localize.h"

using PetState = PlayerData::PetData::PetState;

std::string PawvaleTask::GetItemNameText() const {
    return Utils::LocalizeDict(ItemId + "_Name", "RenovationNames");
}

std::string PawvaleTask::GetTaskButtonText() const {
    return ButtonText("TaskButton_Pawvale", GetItemNameText());
}

PlayerData::PetData* PawvaleTask::FindRecord() const {
    PlayerData::HouseData* house = FindHouse();
    return house ? house->GetPet(ItemId) : nullptr;
}

// Were this a test for Collected, a pet in another later state would reopen its task and
// `RefreshState` would stop counting its cost.
bool PawvaleTask::IsDone(const PlayerData::PetData& pet) const {
    return pet.State != PetState::Unavailable;
}

std::optional<std::string> PawvaleTask::Refusal(const PlayerData::PetData& pet) const {
    if (pet.State == PetState::Collected) {
        return fmt::format("Pet '{}' already collected", ItemId);
    }
    return std::nullopt;
}

void PawvaleTask::Write(PlayerData::PetData& pet) {
    pet.State = PetState::Collected;
}
