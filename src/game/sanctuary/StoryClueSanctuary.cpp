/*
 * Resolves a pet's clue through the house's configuration and art in SetUp, and plays it from a
 * tap as a routine. SetUp overwrites every field, so the component can be bound again to another
 * pet.
 */
#include "game/sanctuary/StoryClueSanctuary.h"

#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/renovation/Narrate.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/worldmap/StoryCluePopUp.h"

REGISTER_COMPONENT(StoryClueSanctuary);

void StoryClueSanctuary::Describe(Schema<StoryClueSanctuary>&) {}

void StoryClueSanctuary::SetUp(LevelSelectNodePet& petNode) {
    _petNode = petNode;
    const GameConfig::House* house = petNode.HouseConfig();
    const GameConfig::Pet* pet = petNode.PetConfig();
    // Each lookup needs the one before it, so a missing house, repository, pet or art entry passes
    // null down the chain and ends with _hasClue false.
    const HouseAssets* art =
        house && HouseAssetsRepo::IsNotNull() ? HouseAssetsRepo::Instance()->GetAssetsForHouseId(house->Name) : nullptr;
    const StoryClueInfo* info = art && pet ? art->GetAssetsForStoryClueId(pet->StoryClue) : nullptr;
    _storyClue = info ? info->StoryClueId : "";
    _cluePrefab = info ? info->Prefab : Template();
    // A non-null info implies a house, since the art was looked up by its name.
    _clue = info ? house->GetClue(info->StoryClueId) : nullptr;
    _hasClue = _clue != nullptr;
}

void StoryClueSanctuary::OnPointerClick(const PointerEvent&) {
    if (_hasClue) {
        StartRoutine(CoShowClue());
    }
}

Routine StoryClueSanctuary::CoShowClue() {
    SanctuaryEvents::OpenedStoryClue();
    // The pop-up waits until the narration has finished.
    co_await CoNarrate(_clue->BeforePopupNarration);
    StoryCluePopUp::Show(*_clue, _cluePrefab);
}
