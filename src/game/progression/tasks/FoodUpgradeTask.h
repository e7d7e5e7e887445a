#pragma once

#include "game/progression/tasks/RecordTask.h"

namespace PlayerData {
struct UpgradeData;
}

/// Raises a food or machine of one restaurant to a level. The table counts levels from 1; `ItemLevel` from 0.
class FoodUpgradeTask final : public RecordTask<PlayerData::UpgradeData> {
public:
    std::string_view TaskType() const override { return Type_FoodUpgrade; }
    void SetupFromCSV(const Csv::Row& row) override;
    bool IsValid() const override;
    /// The icon of the restaurant's variant.
    std::string GetIconName() const override;
    std::string GetItemNameText() const override;
    std::string GetTaskButtonText() const override;

    /// The food's name at a level counted from 0, as the upgrade screen names it too.
    std::string GetLocalizedNameForUpgradeLevel(int level) const;
    /// The name of a restaurant's food or machine at a level counted from 0, from the most particular key that the
    /// table "ItemNames" has: with the variant and the level, with the variant, with the level, or with neither.
    static std::string LocalizedUpgradeName(std::string_view house, int themeNum, std::string_view variant,
                                            std::string_view itemId, int level);

    int ThemeNum = -1;
    int ItemLevel = -1;
    /// The level before the last completion.
    int PreviousLevel = 0;

private:
    PlayerData::UpgradeData* FindRecord() const override;
    bool IsDone(const PlayerData::UpgradeData& upgrade) const override;
    /// Also at a level above `ItemLevel`, which ads may have raised it to: completing must never lower it.
    std::optional<std::string> Refusal(const PlayerData::UpgradeData& upgrade) const override;
    void Write(PlayerData::UpgradeData& upgrade) override;
    std::string_view KindName() const override { return "FoodUpgradeTask"; }

    std::string Variant() const;
};
