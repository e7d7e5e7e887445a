#pragma once

#include "game/progression/tasks/RecordTask.h"

namespace PlayerData {
struct CrateData;
}

/// Hands the player the crate of one renovation, which they then open in the sanctuary.
class SanctuaryUpgradeTask final : public RecordTask<PlayerData::CrateData> {
public:
    std::string_view TaskType() const override { return Type_SanctuaryUpgrade; }
    std::string GetItemNameText() const override;
    std::string GetTaskButtonText() const override;

private:
    PlayerData::CrateData* FindRecord() const override;
    bool IsDone(const PlayerData::CrateData& crate) const override;
    std::optional<std::string> Refusal(const PlayerData::CrateData& crate) const override;
    /// With the first of its styles applied.
    void Write(PlayerData::CrateData& crate) override;
    std::string_view KindName() const override { return "SanctuaryUpgradeTask"; }
};
