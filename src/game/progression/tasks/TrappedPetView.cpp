/*
 * Runs the picture of a pet's trap through its taps and its rescue. Setup builds the scene and
 * points its camera at a texture that the picture shows. A tap enlarges the picture and starts a
 * narration, whose completion handler moves it to the centre and decides whether another tap is
 * allowed; Close shrinks it and starts the round over. ShowRescue starts the animation instead and
 * keeps its callback until PetRescueAnimationComplete reports the end. The flags for narration,
 * clue and rescue carry the state between these calls.
 */
#include "game/progression/tasks/TrappedPetView.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "game/worldmap/StoryCluePopUp.h"

REGISTER_COMPONENT(TrappedPetView);

namespace {

constexpr Int2 PictureSize{700, 426};
constexpr float PictureAspect = 1.388f;

NarrationList NarrationOf(const std::string& key) {
    return NarrativeManager::MakeLocalizedListFromItem({.Key = key}, LocalizationManager::NarrationTable);
}

} // namespace

void TrappedPetView::Describe(Schema<TrappedPetView>& schema) {
    schema.Required("blocker", &TrappedPetView::_blocker);
    schema.Required("pictureButton", &TrappedPetView::_pictureButton);
    schema.Required("trappedPetRawImage", &TrappedPetView::_trappedPetRawImage);
    schema.Required("pictureRoot", &TrappedPetView::_pictureRoot);
    schema.Field("tweenDuration", &TrappedPetView::_tweenDuration);
    schema.Required("popupPos", &TrappedPetView::_popupPos);
    schema.Required("upperPos", &TrappedPetView::_upperPos);
    schema.Required("centerPos", &TrappedPetView::_centerPos);
    schema.Required("savedRoot", &TrappedPetView::_savedRoot);
    schema.Handler("Selected", &TrappedPetView::Selected);
}

// May be called again for another pet: config, scene and texture are all replaced. The config
// pointers stay null when the house or pet is unknown, and the later steps check for that.
void TrappedPetView::Setup(SanctuaryPet& pet) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    _house = config ? config->GetHouse(pet.HouseId()) : nullptr;
    _petConfig = _house ? _house->GetPet(pet.PetId()) : nullptr;
    _blocker->GetObject().SetActive(false);

    // A pet without a save record counts as Unavailable, which here means still trapped.
    const PlayerData::PetData* saved = pet.GetHouseData() ? pet.GetHouseData()->GetPet(pet.PetId()) : nullptr;
    const auto state = saved ? saved->State : PlayerData::PetData::PetState::Unavailable;
    const bool trapped = state == PlayerData::PetData::PetState::Unavailable;

    // Goes before the prefab check, so a pet without a trap prefab leaves no scene, animator or
    // texture from the one before.
    Cleanup();
    if (pet.TrappedPetPrefab()) {
        _trapScene = pet.TrappedPetPrefab().Instantiate();
        _trapScene->SetPosition(Vec3(0));
        _trapScene->SetRotation(0);
        // A pet that is no longer trapped leaves its trap scene without the first skeleton found
        // in it.
        if (!trapped) {
            if (const auto skeletons = _trapScene->GetComponentsInChildren<SkeletonRenderer>(); !skeletons.empty()) {
                skeletons.front()->GetObject().SetActive(false);
            }
        }
        // The camera and the picture share this one texture: the first draws into it, the second
        // shows it.
        _renderTexture = std::make_shared<Texture>(PictureSize);
        if (const auto cameras = _trapScene->GetComponentsInChildren<Camera>(); !cameras.empty()) {
            cameras.front()->SetTarget(_renderTexture);
            cameras.front()->SetAspect(PictureAspect);
        }
        _trappedPetRawImage->SetTexture(_renderTexture);
        if (const auto animators = _trapScene->GetComponentsInChildren<Animator>(); !animators.empty()) {
            _trapAnimator = animators.front();
            // A collected pet gets both flags at once, the same two that a played rescue sets one
            // after the other.
            if (state == PlayerData::PetData::PetState::Collected) {
                _trapAnimator->SetBool("Rescuing", true);
                _trapAnimator->SetBool("Rescued", true);
            }
        }
    }
    _pictureButton->SetInteractable(trapped);
    _savedRoot->SetActive(!trapped);
}

// The button stays off while the narration runs; the completion handlers decide when it comes
// back. The first tap finds _canShowStoryClue false and so tells the trapped narration; only the
// end of that one opens the way to the clue.
void TrappedPetView::Selected() {
    _pictureButton->SetInteractable(false);
    _showingNarration = true;
    Maximize();
    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    if (_canShowStoryClue && _house && _petConfig) {
        const GameConfig::Clue* clue = _house->GetClue(_petConfig->StoryClue);
        if (clue) {
            narration->DoNarrativeQueue(NarrativeManager::MakeLocalizedListFromItems(
                                            clue->BeforePopupNarration, LocalizationManager::NarrationTable),
                                        {this, &TrappedPetView::HandleClueNarrationComplete});
            return;
        }
    }
    narration->SetupNarration(narration->DefaultDialog());
    narration->DoNarrativeQueue(NarrationOf(_petConfig ? _petConfig->TrappedNarration : std::string()),
                                {this, &TrappedPetView::HandleTrappedNarrationComplete});
}

// Without a clue the button stays off here, and Close turns it on again.
void TrappedPetView::HandleTrappedNarrationComplete() {
    MoveTo(*_centerPos);
    _showingNarration = false;
    // A clue that its house does not know counts as none.
    if (_petConfig && _house && _house->GetClue(_petConfig->StoryClue)) {
        _canShowStoryClue = true;
        _pictureButton->SetInteractable(true);
    }
}

void TrappedPetView::HandleClueNarrationComplete() {
    MoveTo(*_centerPos);
    _showingNarration = false;
    const GameConfig::Clue* clue = _house && _petConfig ? _house->GetClue(_petConfig->StoryClue) : nullptr;
    const Ref<HouseAssetsRepo> art = HouseAssetsRepo::Instance();
    const HouseAssets* assets = art && _house ? art->GetAssetsForHouseId(_house->Name) : nullptr;
    const StoryClueInfo* clueArt = assets && clue ? assets->GetAssetsForStoryClueId(clue->Name) : nullptr;
    // A clue without art still opens its pop-up, with an empty template.
    if (clue) {
        StoryCluePopUp::Show(*clue, clueArt ? clueArt->Prefab : Template());
    }
    _pictureButton->SetInteractable(true);
}

void TrappedPetView::Close() {
    // A running narration still has a handler to come that moves the picture, so closing waits for
    // it.
    if (_showingNarration) {
        return;
    }
    _pictureButton->SetInteractable(true);
    _blocker->GetObject().SetActive(false);
    MoveTo(*_popupPos);
    Tween::Scale(*_pictureRoot, NormalScale, _tweenDuration);
    // Changes at once, while the shrinking goes on for _tweenDuration.
    _isMaximized = false;
    // The next tap begins with the trapped narration again.
    _canShowStoryClue = false;
}

void TrappedPetView::ShowRescue(Callback<> done) {
    _pictureButton->SetInteractable(false);
    Maximize();
    // Stored before the animation starts, so it is in place when the end is reported. Without an
    // animator no end would come, so the callback runs right away.
    _rescueDone = std::move(done);
    if (_trapAnimator) {
        _rescueInProgress = true;
        _trapAnimator->SetBool("Rescuing", true);
    } else if (_rescueDone) {
        _rescueDone();
    }
}

void TrappedPetView::PetRescueAnimationComplete() {
    // An end reported without a rescue started by ShowRescue is ignored.
    if (!_rescueInProgress) {
        return;
    }
    // Cleared before the callback, so a repeated report of the end stops at the check above and
    // the callback runs once for each rescue.
    _rescueInProgress = false;
    if (_trapAnimator) {
        _trapAnimator->SetBool("Rescued", true);
    }
    if (_rescueDone) {
        _rescueDone();
    }
}

// Runs both before a new setup and on destruction, so it copes with members that are already
// empty. The picture drops the texture before this view gives up its own share.
void TrappedPetView::Cleanup() {
    if (_trapScene) {
        _trapScene->Destroy();
    }
    _trapScene = nullptr;
    _trapAnimator = nullptr;
    if (_trappedPetRawImage) {
        _trappedPetRawImage->SetTexture(nullptr);
    }
    _renderTexture.reset();
}

void TrappedPetView::Maximize() {
    MoveTo(*_upperPos);
    Tween::Scale(*_pictureRoot, EnlargedScale, _tweenDuration).SetEase(Ease::InOutSine);
    Image& blocker = *_blocker;
    blocker.GetObject().SetActive(true);
    // Starts fully transparent so that the tint fades the blocker in.
    blocker.SetColor(Color::White().WithAlpha(0));
    Tween::Tint(blocker, Color::White(), _tweenDuration);
    _isMaximized = true;
}

void TrappedPetView::MoveTo(const Object& place) {
    Tween::Move(*_pictureRoot, place.Position(), _tweenDuration).SetEase(Ease::InOutSine);
}
