#pragma once

#include "game/progression/tasks/RecordTask.h"

/// Opens a whole house, by opening its first restaurant.
class HabitatUnlockTask final : public RecordTask<PlayerData::HouseData> {
public:
    std::string_view TaskType() const override { return Type_HabitatUnlock; }
    /// Needs no item.
    bool IsValid() const override;
    std::string GetItemNameText() const override;
    std::string GetTaskButtonText() const override;

private:
    PlayerData::HouseData* FindRecord() const override { return FindHouse(); }
    bool IsDone(const PlayerData::HouseData& house) const override;
    /// Also for a house without restaurants, which nothing could open.
    std::optional<std::string> Refusal(const PlayerData::HouseData& house) const override;
    void Write(PlayerData::HouseData& house) override;
    std::string_view KindName() const override { return "HabitatUnlockTask"; }
    std::string_view KeyName() const override { return "HouseNum"; }
    std::string KeyValue() const override { return std::to_string(HouseNum); }
};
