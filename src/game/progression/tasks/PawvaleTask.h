#pragma once

#include "game/progression/tasks/RecordTask.h"

namespace PlayerData {
struct PetData;
}

/// Rescues a pet. It stays done once the pet has left its trap, also when the pet has died since.
class PawvaleTask final : public RecordTask<PlayerData::PetData> {
public:
    std::string_view TaskType() const override { return Type_Pawvale; }
    std::string GetItemNameText() const override;
    std::string GetTaskButtonText() const override;

private:
    PlayerData::PetData* FindRecord() const override;
    bool IsDone(const PlayerData::PetData& pet) const override;
    std::optional<std::string> Refusal(const PlayerData::PetData& pet) const override;
    void Write(PlayerData::PetData& pet) override;
    std::string_view KindName() const override { return "PawvaleTask"; }
};
