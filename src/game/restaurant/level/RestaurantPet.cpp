/*
 * Decides at scene start whether this pet's object shows: it is active only if its id is that of
 * the first pet, in the config's order for the house, whose saved state is Unavailable.
 */
#include "game/restaurant/level/RestaurantPet.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"

using PlayerData::PetData;
using PlayerData::Profile;

REGISTER_COMPONENT(RestaurantPet);

void RestaurantPet::Describe(Schema<RestaurantPet>& schema) {
    schema.Required("houseId", &RestaurantPet::_houseId);
    schema.Required("petId", &RestaurantPet::_petId);
}

const PetData* RestaurantPet::GetNextUnavailablePet(const std::string& houseId) {
    const GameConfig::House* house = ConfigPlugin::Current() ? ConfigPlugin::Current()->GetHouse(houseId) : nullptr;
    PlayerData::HouseData* savedHouse = house && Profile::Instance() ? Profile::Instance()->GetHouse(houseId) : nullptr;
    if (!savedHouse) {
        return nullptr;
    }
    for (const GameConfig::Pet& pet : house->Pets) {
        // A pet that the save doesn't hold is passed over, not counted as Unavailable, so the
        // search goes on to the next one in the config.
        if (const PetData* saved = savedHouse->GetPet(pet.Id);
            saved && saved->State == PetData::PetState::Unavailable) {
            return saved;
        }
    }
    return nullptr;
}

void RestaurantPet::OnStart() {
    const PetData* next = GetNextUnavailablePet(_houseId);
    GetObject().SetActive(next && next->Id == _petId);
}
