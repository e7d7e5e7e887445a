#pragma once

#include "engine/scene/Component.h"

namespace PlayerData {
struct PetData;
}

/// A pet that visits the restaurant while it is the next one of its house to be rescued.
class RestaurantPet final : public Component {
public:
    static void Describe(Schema<RestaurantPet>& schema);

    /// Null when the house has none left, or is unknown.
    static const PlayerData::PetData* GetNextUnavailablePet(const std::string& houseId);

    void OnStart() override;

private:
    std::string _houseId;
    std::string _petId;
};
