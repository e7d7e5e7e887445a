/*
 * Reads a food upgrade from a table row, finds the matching upgrade record in the player's save,
 * and sets its level. The theme number picks the restaurant within the house, and the item id
 * picks the record within the restaurant. Names and icons also depend on the restaurant's variant,
 * which is looked up in the current configuration on each call and is empty without one.
 */
#include "game/progression/tasks/FoodUpgradeTask.h"

#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/localization/LocalizationManager.h"

namespace {

constexpr size_t ThemeColumn = 5;
constexpr size_t LevelColumn = 6;
constexpr std::string_view ItemNamesTable = "ItemNames";

bool ItemNameExists(const std::string& key) {
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    return localization && localization->DoesKeyExist(key, ItemNamesTable);
}

} // namespace

void FoodUpgradeTask::SetupFromCSV(const Csv::Row& row) {
    Task::SetupFromCSV(row);
    ThemeNum = IntField(row, ThemeColumn, ThemeNum);
    // A 3 in the table becomes ItemLevel 2. A 0 leaves ItemLevel as it was, initially -1, which
    // IsValid rejects.
    if (const int level = IntField(row, LevelColumn, 0); level != 0) {
        ItemLevel = level - 1;
    }
}

bool FoodUpgradeTask::IsValid() const {
    return Task::IsValid() && ThemeNum >= 0 && ItemLevel >= 0;
}

std::string FoodUpgradeTask::GetIconName() const {
    return IconName + Variant();
}

std::string FoodUpgradeTask::GetItemNameText() const {
    return GetLocalizedNameForUpgradeLevel(ItemLevel);
}

std::string FoodUpgradeTask::GetTaskButtonText() const {
    return ButtonText("TaskButton_FoodUpgrade", GetItemNameText());
}

std::string FoodUpgradeTask::GetLocalizedNameForUpgradeLevel(int level) const {
    return LocalizedUpgradeName(HouseName(), ThemeNum, Variant(), ItemId, level);
}

std::string FoodUpgradeTask::LocalizedUpgradeName(std::string_view house, int themeNum, std::string_view variant,
                                                  std::string_view itemId, int level) {
    // Tried in order, and the first existing key wins. For house "Zoo", theme 2, variant "B", item
    // "Grill" and level 1 they are "Zoo2B_Grill1", "Zoo2B_Grill" and "Zoo2_Grill1", with
    // "Zoo2_Grill" as the fallback, which is used without checking that it exists.
    const std::string keys[] = {
        fmt::format("{}{}{}_{}{}", house, themeNum, variant, itemId, level),
        fmt::format("{}{}{}_{}", house, themeNum, variant, itemId),
        fmt::format("{}{}_{}{}", house, themeNum, itemId, level),
    };
    std::string key = fmt::format("{}{}_{}", house, themeNum, itemId);
    for (const std::string& candidate : keys) {
        if (ItemNameExists(candidate)) {
            key = candidate;
            break;
        }
    }
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    // Without a localization manager no candidate is found either, so the caller gets the plain
    // fallback key as text.
    return localization ? localization->GetLocalization(key, ItemNamesTable) : key;
}

// Gives null as soon as the house, the restaurant or the upgrade is not found.
PlayerData::UpgradeData* FoodUpgradeTask::FindRecord() const {
    PlayerData::HouseData* house = FindHouse();
    PlayerData::RestaurantData* restaurant = house ? house->GetRestaurant(ThemeNum) : nullptr;
    return restaurant ? restaurant->GetUpgrade(ItemId) : nullptr;
}

bool FoodUpgradeTask::IsDone(const PlayerData::UpgradeData& upgrade) const {
    return upgrade.Level >= ItemLevel;
}

std::optional<std::string> FoodUpgradeTask::Refusal(const PlayerData::UpgradeData& upgrade) const {
    if (upgrade.Level >= ItemLevel) {
        return fmt::format("Food '{}' already at level {}", ItemId, upgrade.Level);
    }
    return std::nullopt;
}

void FoodUpgradeTask::Write(PlayerData::UpgradeData& upgrade) {
    // Has to be saved before the next line overwrites it.
    PreviousLevel = upgrade.Level;
    upgrade.Level = ItemLevel;
}

std::string FoodUpgradeTask::Variant() const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->GetVariant(HouseName(), ThemeNum) : std::string();
}
