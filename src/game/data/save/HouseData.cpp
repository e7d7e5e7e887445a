#include "game/data/save/HouseData.h"

#include "game/data/config/records/Lookup.h"

namespace PlayerData {

RestaurantData* HouseData::GetRestaurant(int position) {
    return GameConfig::FindAt(Restaurants, position);
}

int HouseData::GetLastLevelUnlocked() const {
    int position = -1;
    for (const RestaurantData& restaurant : Restaurants) {
        position += restaurant.NumUnlockedLevels();
    }
    return position;
}

} // namespace PlayerData
