/*
 * Dresses a grave from a pet's record and plays the ghost's departure. Init must come first, as it
 * supplies the id and the picture that Resurrect animates. The grave changes nothing in the save
 * itself; it reports the end of the fade through a callback.
 */
#include "game/sanctuary/graveyard/AnimalGrave.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/utilities/RandomController.h"

REGISTER_COMPONENT(AnimalGrave);

void AnimalGrave::Describe(Schema<AnimalGrave>& schema) {
    schema.Required("petName", &AnimalGrave::_petName);
    schema.Required("petImage", &AnimalGrave::_petImage);
    schema.Required("shovelRoot", &AnimalGrave::_shovelRoot);
    schema.Required("lanternRoot", &AnimalGrave::_lanternRoot);
}

void AnimalGrave::Init(PlayerData::PetData& pet, Asset<Sprite> ghost) {
    _petData = &pet;
    _petId = pet.Id;
    _petName->SetText(pet.DisplayName);
    // Tested before the sprite is moved out of the parameter below.
    if (!ghost) {
        // A pet without a ghost of its own keeps its stone, and no blank picture floats above it.
        _petImage->SetColor(Color::Clear());
    }
    _petImage->SetSprite(std::move(ghost));
    _petImage->SetNativeSize();
    // Two separate draws against 0.7: each item shows on about 30 percent of graves, and both
    // together on about 9 percent.
    _shovelRoot->SetActive(RandomController::GetFloat(1) > DecorationThreshold);
    _lanternRoot->SetActive(RandomController::GetFloat(1) > DecorationThreshold);
}

void AnimalGrave::Resurrect(Callback<> onComplete) {
    if (_isResurrected) {
        return;
    }
    SoundPicker::PlaySound(Sounds::RevivePet);
    // Set at the start of the animation, so a second call during the fade is dropped too.
    _isResurrected = true;
    // The callback hangs on the fade; the rise below runs beside it for the same two seconds.
    Tween::Tint(*_petImage, Color::White().WithAlpha(0), ResurrectSeconds).OnComplete(std::move(onComplete));
    Object& ghost = _petImage->GetObject();
    Tween::MoveLocalY(ghost, ghost.LocalPosition().y + GhostRise, ResurrectSeconds);
}
