/*
 * Opens a house by making its first restaurant available, so the state of that one restaurant
 * stands for the whole house. Done, refused and written are all decided on it, and the house's
 * other restaurants are neither read nor changed.
 */
#include "game/progression/tasks/HabitatUnlockTask.h"

#include "game/data/save/HouseData.h"
#include "game/foundation/localization/Localize.h"

using RestaurantState = PlayerData::RestaurantData::RestaurantState;

namespace {

const PlayerData::RestaurantData* FirstRestaurant(const PlayerData::HouseData& house) {
    return house.Restaurants.empty() ? nullptr : &house.Restaurants.front();
}

} // namespace

// Does not call Task::IsValid, so these two checks are the whole test; 0 is accepted for both
// numbers.
bool HabitatUnlockTask::IsValid() const {
    return NumStarsToComplete >= 0 && HouseNum >= 0;
}

std::string HabitatUnlockTask::GetItemNameText() const {
    return Utils::Localize(HouseName() + "_Name");
}

std::string HabitatUnlockTask::GetTaskButtonText() const {
    return ButtonText("TaskButton_HabitatUnlock", GetItemNameText());
}

bool HabitatUnlockTask::IsDone(const PlayerData::HouseData& house) const {
    const PlayerData::RestaurantData* first = FirstRestaurant(house);
    // A house without restaurants is never done.
    return first && first->State != RestaurantState::Unavailable;
}

std::optional<std::string> HabitatUnlockTask::Refusal(const PlayerData::HouseData& house) const {
    const PlayerData::RestaurantData* first = FirstRestaurant(house);
    if (!first) {
        return fmt::format("House {} has no restaurant to open", HouseNum);
    }
    if (first->State == RestaurantState::Available) {
        return fmt::format("House {} already unlocked", HouseNum);
    }
    return std::nullopt;
}

void HabitatUnlockTask::Write(PlayerData::HouseData& house) {
    // Needs at least one restaurant, since front() on an empty list is undefined; Refusal answers
    // that case with a message.
    house.Restaurants.front().State = RestaurantState::Available;
}
