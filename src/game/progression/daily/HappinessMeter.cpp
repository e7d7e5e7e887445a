/*
 * Shows the living share of the player's pets as a bar and one of three faces. Nothing is polled:
 * the graveyard's killed and revived events each lead to UpdateAppearance, which works the share
 * out afresh from the save data and the graveyard's count of the dead.
 */
#include "game/progression/daily/HappinessMeter.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/progression/daily/DailyRewards.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"

REGISTER_COMPONENT(HappinessMeter);

namespace {

constexpr float VerySadBelow = 0.4f;
constexpr float SadBelow = 0.6f;

/// Pets rescued or on their way, living or dead, in every configured house.
int PetsHeld() {
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    int held = 0;
    for (const GameConfig::House& house : ConfigPlugin::Current()->Houses) {
        if (const PlayerData::HouseData* record = player.GetHouse(house.Name)) {
            // Dead pets stay in this count, because Happiness divides the dead by it. A house the
            // player has no record of adds nothing.
            held += static_cast<int>(std::ranges::count_if(record->Pets, [](const PlayerData::PetData& pet) {
                return pet.State != PlayerData::PetData::PetState::Unavailable;
            }));
        }
    }
    return held;
}

} // namespace

void HappinessMeter::Describe(Schema<HappinessMeter>& schema) {
    schema.Required("meterFill", &HappinessMeter::_meterFill);
    schema.Required("iconImage", &HappinessMeter::_iconImage);
    schema.Required("happySprite", &HappinessMeter::_happySprite);
    schema.Required("sadSprite", &HappinessMeter::_sadSprite);
    schema.Required("verySadSprite", &HappinessMeter::_verySadSprite);
}

void HappinessMeter::OnStart() {
    AnimalGraveyard::AnimalKilledEvent.Subscribe(this, [this](const std::string&) { UpdateAppearance(); });
    AnimalGraveyard::AnimalRevivedEvent.Subscribe(this, [this](const std::string&) { UpdateAppearance(); });
    AnimalGraveyard::AllAnimalsRevivedEvent.Subscribe(this, &HappinessMeter::UpdateAppearance);
    // The events only report changes, so the first look has to be drawn here.
    UpdateAppearance();
}

float HappinessMeter::Happiness() {
    const int held = PetsHeld();
    // Guards the division below, which would otherwise divide by zero.
    if (held == 0) {
        return 1;
    }
    const int dead = AnimalGraveyard::Instance()->NumDeadAnimals();
    // Both counts become floats first, since whole-number division would drop the fraction. With
    // 10 held and 3 dead the result is 0.7.
    return 1 - static_cast<float>(dead) / static_cast<float>(held);
}

void HappinessMeter::UpdateAppearance() {
    const bool on = DailyRewards::IsFeatureOn();
    GetObject().SetActive(on);
    if (!on) {
        return;
    }
    const float happiness = Happiness();
    _meterFill->SetFillAmount(happiness);
    // Very sad is tested first because such a value is below both limits. A share of 0.3 is very
    // sad, 0.5 is sad and 0.7 is happy.
    _iconImage->SetSprite(happiness < VerySadBelow ? _verySadSprite : happiness < SadBelow ? _sadSprite : _happySprite);
}
