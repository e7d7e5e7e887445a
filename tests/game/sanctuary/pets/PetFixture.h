#pragma once

#include "game/sanctuary/SanctuaryFixture.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

class Habitat;

/// The first house with two pets, a Shiba Inu that offers play and training and a Beagle that offers play alone, in
/// a garden of two idle spots and a landing spot. The server's time is known.
class PetFixture : public SanctuaryFixture {
protected:
    using PetState = PlayerData::PetData::PetState;
    using InteractionType = PlayerData::PetInteractionData::InteractionType;
    using InteractionState = PlayerData::PetInteractionData::InteractionState;

    void SetUp() override;

    /// Loads the garden and binds both pets to it, from their records as they are then.
    void LoadGarden();
    SanctuaryPet& Shiba() const { return Find<SanctuaryPet>("Shiba"); }
    SanctuaryPet& Beagle() const { return Find<SanctuaryPet>("Beagle"); }
    PlayerData::PetData& Record(std::string_view petId) const;
    /// Sets the record's interaction recharging since that many minutes ago.
    void Recharging(std::string_view petId, InteractionType type, double minutesAgo) const;
    int RechargeMinutes() const;
    /// How often the house has been saved since the garden was loaded.
    int saves = 0;
    Owner listener;
};
