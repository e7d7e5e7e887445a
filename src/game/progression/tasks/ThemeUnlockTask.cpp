/*
 * Supplies the shared record task with what it needs to open one restaurant: its number from the
 * CSV row, its save record found through the house, and the test and write of that record's state.
 * The number is used as it stands for the lookup but raised by one for the name's localization
 * key.
 */
#include "game/progression/tasks/ThemeUnlockTask.h"

#include "game/data/save/HouseData.h"
#include "game/foundation/localization/Localize.h"

namespace {

constexpr size_t ThemeColumn = 5;

}

using RestaurantState = PlayerData::RestaurantData::RestaurantState;

void ThemeUnlockTask::SetupFromCSV(const Csv::Row& row) {
    Task::SetupFromCSV(row);
    ThemeNum = IntField(row, ThemeColumn, ThemeNum);
}

bool ThemeUnlockTask::IsValid() const {
    // Zero passes in all three, so a task may cost no stars; a number still at -1 fails.
    return NumStarsToComplete >= 0 && HouseNum >= 0 && ThemeNum >= 0;
}

std::string ThemeUnlockTask::GetItemNameText() const {
    // With HouseName() giving `Cafe`, ThemeNum 0 asks for `CafeTheme1Name`.
    return Utils::Localize(fmt::format("{}Theme{}Name", HouseName(), ThemeNum + 1));
}

std::string ThemeUnlockTask::GetTaskButtonText() const {
    return ButtonText("TaskButton_ThemeUnlock", GetItemNameText());
}

PlayerData::RestaurantData* ThemeUnlockTask::FindRecord() const {
    PlayerData::HouseData* house = FindHouse();
    return house ? house->GetRestaurant(ThemeNum) : nullptr;
}

bool ThemeUnlockTask::IsDone(const PlayerData::RestaurantData& restaurant) const {
    return restaurant.State != RestaurantState::Unavailable;
}

std::optional<std::string> ThemeUnlockTask::Refusal(const PlayerData::RestaurantData& restaurant) const {
    if (restaurant.State == RestaurantState::Available) {
        return fmt::format("Theme '{}' already unlocked", ThemeNum);
    }
    return std::nullopt;
}

void ThemeUnlockTask::Write(PlayerData::RestaurantData& restaurant) {
    restaurant.State = RestaurantState::Available;
}
