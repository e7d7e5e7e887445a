/*
 * Prepares a house with two pets, a player profile and a garden scene for the tests built on it.
 * SetUp writes the pets into the configuration before it makes the profile, then sets the server's
 * time and starts counting saves. Records that should shape how a pet begins have to be changed
 * between SetUp and LoadGarden.
 */
#include "game/sanctuary/pets/PetFixture.h"

#include "engine/platform/DeviceClock.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/Habitat.h"

namespace {

// The scene calls the Shiba's object "Shiba", while its record and configuration go by "ShibaInu",
// so a lookup by object and one by record need different names.
constexpr std::string_view Garden = R"(
    <Object name="Garden">
      <Habitat houseId="FirstHouse" graphName="Garden" chopperLandingSpot="Landing" defaultIdleSpots="Idle0, Idle1"
               pets="Shiba, Beagle"/>
      <PathGraph name="Garden" outline="-8 -6, 8 -6, 8 7, -8 7" cellSize="0.25"/>
      <Object name="Landing" position="5 5"/>
      <Object name="Idle0" position="-3 0"/><Object name="Idle1" position="3 -1"/>
      <Object name="Shiba" template="sanctuary/pets/ShibaInu"/>
      <Object name="Beagle" template="sanctuary/pets/Beagle"/>
    </Object>)";

GameConfig::House& FirstHouse() {
    return ConfigPlugin::Current()->Houses.at(0);
}

} // namespace

void PetFixture::SetUp() {
    SanctuaryFixture::SetUp();
    GameConfig::House& house = FirstHouse();
    house.Pets = {
        {.Id = "ShibaInu",
         .NumStars = 2,
         .Interactions = {{.Type = "basic", .Label = "Pet_Play_BellyRub"}, {.Type = "training"}}},
        {.Id = "Beagle", .NumStars = 5, .Interactions = {{.Type = "basic", .Label = "Pet_Play_Fetch"}}},
    };
    player = std::make_unique<PlayerData::Profile>("player");
    TimeManager::Instance()->SetServerTime(DeviceClock::UtcNow());
    player->HouseDataChangedEvent.Subscribe(&listener, [this](const PlayerData::HouseData&) { ++saves; });
}

void PetFixture::LoadGarden() {
    LoadScene(Garden);
    Habitat& habitat = Find<Habitat>("Garden");
    habitat.Init();
    // Saves made while the habitat initialises stay out of the count.
    saves = 0;
}

PlayerData::PetData& PetFixture::Record(std::string_view petId) const {
    return *player->GetHouse("FirstHouse")->GetPet(petId);
}

void PetFixture::Recharging(std::string_view petId, InteractionType type, double minutesAgo) const {
    // The pet's record must hold this type, since the result is dereferenced directly.
    PlayerData::PetInteractionData& interaction = *Record(petId).GetInteraction(type);
    interaction.State = InteractionState::Recharging;
    interaction.StateStartTime = TimeManager::Instance()->GetServerUTC().AddMinutes(-minutesAgo);
}

int PetFixture::RechargeMinutes() const {
    return FirstHouse().PetInteractionConfig.RechargeTime;
}
