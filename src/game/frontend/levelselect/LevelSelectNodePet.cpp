/*
 * Ties a node to a configured pet, found by house and star count, and to the player's record of
 * that pet. The location must be set, by Setup or by the scene, before InitNode follows the chain
 * from configuration to saved record to the habitat's pet, which supplies the rig and skin.
 * InitNode stops at the first of these that is missing; the story clue and the marks come after
 * them. A rescue is handed over to a pop-up.
 */
#include "game/frontend/levelselect/LevelSelectNodePet.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

REGISTER_COMPONENT(LevelSelectNodePet);

using PetState = PlayerData::PetData::PetState;

void LevelSelectNodePet::Describe(Schema<LevelSelectNodePet>& schema) {
    schema.Field("petSpine", &LevelSelectNodePet::_petSpine);
    schema.Field("clueSprite", &LevelSelectNodePet::_clueSprite);
    schema.Field("exclamationMark", &LevelSelectNodePet::_exclamationMark);
    schema.Field("checkMark", &LevelSelectNodePet::_checkMark);
    schema.Field("houseId", &LevelSelectNodePet::_houseId);
    schema.Field("locationNum", &LevelSelectNodePet::_locationNum);
}

void LevelSelectNodePet::Setup(int location, bool isNextToBeRescued) {
    _locationNum = location;
    _isNextToBeRescued = isNextToBeRescued;
}

const GameConfig::House* LevelSelectNodePet::HouseConfig() const {
    // The base class's house wins; the id from the scene is only a fallback, and an empty id is
    // not looked up.
    if (const GameConfig::House* house = LevelSelectNodeBase::HouseConfig()) {
        return house;
    }
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config && !_houseId.empty() ? config->GetHouse(_houseId) : nullptr;
}

const GameConfig::Pet* LevelSelectNodePet::PetConfig() const {
    const GameConfig::House* house = HouseConfig();
    return house ? house->GetPetForNumStars(_locationNum) : nullptr;
}

std::string LevelSelectNodePet::Id() const {
    const GameConfig::Pet* pet = PetConfig();
    return pet ? pet->Id : "";
}

bool LevelSelectNodePet::HasClue() const {
    const GameConfig::Pet* pet = PetConfig();
    return pet && !pet->StoryClue.empty();
}

void LevelSelectNodePet::InitNode() {
    // Hidden up front, so the mark and the clue stay hidden if one of the returns below is taken.
    if (_exclamationMark) {
        _exclamationMark->SetActive(false);
    }
    if (_clueSprite) {
        _clueSprite->GetObject().SetActive(false);
    }
    const GameConfig::Pet* config = PetConfig();
    _petData = config ? GetHouseData()->GetPet(config->Id) : nullptr;
    if (!_petData) {
        return;
    }
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    // HouseConfig cannot be null here, since PetConfig found a pet and it finds none without a
    // house.
    const Ref<Habitat> habitat = sanctuary ? sanctuary->GetHabitat(HouseConfig()->Name) : nullptr;
    const Ref<SanctuaryPet> pet = habitat ? habitat->GetPetForNumStars(_locationNum) : nullptr;
    if (!pet || !pet->SkeletonDataForPopup() || !_petSpine) {
        return;
    }
    Skeleton& skeleton = _petSpine->GetSkeleton();
    skeleton.SetRig(pet->SkeletonDataForPopup());
    // HasSkin asks about the rig set just above, so the rig has to come first. A skin name the rig
    // lacks is passed over.
    if (skeleton.HasSkin(pet->GetPopupSkinName())) {
        skeleton.SetSkin(pet->GetPopupSkinName());
    }
    skeleton.SetToSetupPose();
    const bool collected = _petData->State == PetState::Collected;
    Loop(collected ? CollectedAnimation : WaitingAnimation);

    const HouseAssets* art =
        HouseAssetsRepo::IsNotNull() ? HouseAssetsRepo::Instance()->GetAssetsForHouseId(HouseConfig()->Name) : nullptr;
    // Null both for a pet without a clue and for a clue without art, so HasClue, which reads only
    // the configuration, can be true while StoryClue returns null.
    _storyClue = art && !config->StoryClue.empty() ? art->GetAssetsForStoryClueId(config->StoryClue) : nullptr;
    if (_storyClue && _clueSprite) {
        _clueSprite->SetSprite(_storyClue->Sprite);
        _clueSprite->GetObject().SetActive(true);
    }
    if (_exclamationMark) {
        // The exclamation mark needs a pet not yet collected and the tick needs a collected one,
        // so this pass never turns on both.
        _exclamationMark->SetActive(!collected && _isNextToBeRescued);
    }
    if (_checkMark) {
        _checkMark->SetActive(collected);
    }
}

// Uses _petSpine without a check, so callers test it first, as InitNode and PrepareToBeRescued do.
void LevelSelectNodePet::Loop(const char* animation) {
    // A rig without the animation keeps its setup pose.
    Skeleton& skeleton = _petSpine->GetSkeleton();
    if (skeleton.HasAnimation(animation)) {
        skeleton.Play(animation, Playback::Loop);
    }
}

void LevelSelectNodePet::HandleClick() {
    // Only a pet whose record says Unavailable reports a tap; a collected one, or a node without a
    // record, ignores it.
    if (_petData && _petData->State == PetState::Unavailable) {
        SanctuaryEvents::PetNodeSelected(*this);
    }
}

void LevelSelectNodePet::PrepareToBeRescued() {
    if (_petSpine) {
        Loop(WaitingAnimation);
    }
}

void LevelSelectNodePet::RescuePet(Callback<> onRescued) {
    // The member takes its copy before the move on the next line, after which the parameter may be
    // empty.
    _petRescueCallback = onRescued;
    TrappedPetPopup::ShowRescue(*this, std::move(onRescued));
    SoundPicker::PlaySound(Sounds::RescueAnimal);
}
