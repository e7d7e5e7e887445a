#include "game/sanctuary/StoryClueSanctuary.h"

#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/worldmap/StoryCluePopUp.h"

REGISTER_COMPONENT(StoryClueSanctuary);

namespace {

constexpr std::string_view NarrationTable = "Narration";

} // namespace

void StoryClueSanctuary::Describe(Schema<StoryClueSanctuary>&) {}

void StoryClueSanctuary::SetUp(LevelSelectNodePet& petNode) {
    _petNode = petNode;
    const GameConfig::House* house = petNode.HouseConfig();
    const GameConfig::Pet* pet = petNode.PetConfig();
    const HouseAssets* art =
        house && HouseAssetsRepo::IsNotNull() ? HouseAssetsRepo::Instance()->GetAssetsForHouseId(house->Name) : nullptr;
    const StoryClueInfo* info = art && pet ? art->GetAssetsForStoryClueId(pet->StoryClue) : nullptr;
    _storyClue = info ? info->StoryClueId : "";
    _cluePrefab = info ? info->Prefab : Template();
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
    NarrativeManager& narration = *NarrativeManager::Instance();
    narration.SetupNarration(narration.DefaultDialog());
    narration.DoNarrativeQueue(
        NarrativeManager::MakeLocalizedListFromItems(_clue->BeforePopupNarration, NarrationTable));
    co_await While([&narration] { return narration.InProgress(); });
    StoryCluePopUp::Show(*_clue, _cluePrefab);
}
