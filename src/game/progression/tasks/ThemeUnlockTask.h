/*
 * Declares the task that moves a restaurant's saved state to available, filling in the hooks of
 * RecordTask: which record, whether it is done, why it may be refused and what to write.
 */
#pragma once

#include "game/progression/tasks/RecordTask.h"

namespace PlayerData {
struct RestaurantData;
}

/// Opens a restaurant of a house. It counts as done once the restaurant is no longer unavailable.
class ThemeUnlockTask final : public RecordTask<PlayerData::RestaurantData> {
public:
    std::string_view TaskType() const override { return Type_ThemeUnlock; }
    void SetupFromCSV(const Csv::Row& row) override;
    /// Needs no item.
    bool IsValid() const override;
    std::string GetItemNameText() const override;
    std::string GetTaskButtonText() const override;

    // Stays at -1 until it is set, which IsValid rejects; 0 is a valid number.
    int ThemeNum = -1;

private:
    PlayerData::RestaurantData* FindRecord() const override;
    bool IsDone(const PlayerData::RestaurantData& restaurant) const override;
    // The text says why the restaurant cannot be opened; nullopt means there is no objection.
    std::optional<std::string> Refusal(const PlayerData::RestaurantData& restaurant) const override;
    void Write(PlayerData::RestaurantData& restaurant) override;
    std::string_view KindName() const override { return "ThemeUnlockTask"; }
    std::string_view KeyName() const override { return "ThemeNum"; }
    std::string KeyValue() const override { return std::to_string(ThemeNum); }
};
