/*
 * Fills a popup about one trapped pet in one of two modes that share their first steps: the name,
 * the panel's two resting places and a trap scene filmed by its own camera into a texture. The
 * normal mode plays the pet's narration, then offers its clue and lowers the panel; story clue
 * events move the panel from then on. The rescue mode starts the trap's animation and calls the
 * caller back when its end is reported. Moving out releases the scene, the texture and the event
 * subscriptions.
 */
#include "game/frontend/popups/TrappedPetPopup.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/StoryClueSanctuary.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

REGISTER_COMPONENT(TrappedPetPopup);

namespace {

constexpr std::string_view RenovationNames = "RenovationNames";
constexpr std::string_view NarrationTable = "Narration";
/// The picture of the trap scene, in pixels.
constexpr Int2 TrapPictureSize{700, 426};
/// How far below its first place the panel settles once the pet has spoken, in world units of the map.
constexpr float CentreDrop = 2;
/// At 1920x1080, a world unit of the map is this many canvas units.
constexpr float CanvasUnitsPerWorldUnit = 100;
constexpr float SlideSeconds = 0.35f;

} // namespace

void TrappedPetPopup::Describe(Schema<TrappedPetPopup>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("popupRoot", &TrappedPetPopup::_popupRoot);
    schema.Required("headerText", &TrappedPetPopup::_headerText);
    schema.Required("closeButton", &TrappedPetPopup::_closeButton);
    schema.Required("boxCol", &TrappedPetPopup::_boxCol);
    schema.Required("storyClue", &TrappedPetPopup::_storyClue);
    schema.Required("petPicture", &TrappedPetPopup::_petPicture);
}

void TrappedPetPopup::Show(LevelSelectNodePet& node) {
    // The callback keeps a Ref and tests it, so the popup stays unfilled if the node is gone by
    // the time it runs.
    Ref<LevelSelectNodePet> shown = node;
    Open([shown](TrappedPetPopup& popup) {
        if (shown) {
            popup.Setup(*shown);
        }
    });
}

void TrappedPetPopup::ShowRescue(LevelSelectNodePet& node, Callback<> onRescued) {
    Ref<LevelSelectNodePet> shown = node;
    Open([shown, onRescued](TrappedPetPopup& popup) {
        if (shown) {
            popup.SetupRescue(*shown, onRescued);
        }
    });
}

bool TrappedPetPopup::SetupCommon(LevelSelectNodePet& node) {
    _petNode = node;
    _upperPos = Vec2(_popupRoot->LocalPosition());
    // The drop is 2 * 100 = 200 canvas units: a panel that starts at y = 150 settles at y = -50.
    _centerPos = _upperPos - Vec2(0, CentreDrop * CanvasUnitsPerWorldUnit);
    _popupTweener = Tween::MoveLocal(*_popupRoot, Vec3(_upperPos, 0), SlideSeconds).SetEase(Ease::InOutSine);
    _headerText->SetText(Utils::LocalizeDict(node.Id() + "_Name", RenovationNames));

    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const GameConfig::House* house = node.HouseConfig();
    const Ref<Habitat> habitat = sanctuary && house ? sanctuary->GetHabitat(house->Name) : nullptr;
    const Ref<SanctuaryPet> pet = habitat ? habitat->GetPetForNumStars(node.LocationNum()) : nullptr;
    // Leaving here keeps the close button as it is, builds no scene and subscribes to no clue
    // events.
    if (!pet) {
        return false;
    }
    // Hidden while the pet speaks; NarrationComplete brings it back.
    _closeButton->SetActive(false);
    ShowTrapScene(*pet);
    SanctuaryEvents::OpenedStoryClueEvent.Subscribe(this, &TrappedPetPopup::OpenedStoryClue);
    SanctuaryEvents::ClosedStoryClueEvent.Subscribe(this, &TrappedPetPopup::ClosedStoryClue);
    return true;
}

void TrappedPetPopup::ShowTrapScene(const SanctuaryPet& pet) {
    if (!pet.TrappedPetPrefab()) {
        return;
    }
    _trappedPetGO = pet.TrappedPetPrefab().Instantiate();
    if (!_trappedPetGO) {
        return;
    }
    _trappedPetGO->SetPosition(Vec3(0));
    _trappedPetGO->SetLocalRotation(0);
    _trappedPetAnimator = _trappedPetGO->GetComponent<Animator>();
    // The scene's camera draws into this texture and the picture displays it, so the UI shows the
    // scene live. ReleaseTrapScene lets go of it.
    _renderTexture = std::make_shared<Texture>(TrapPictureSize);
    if (const Ref<Camera> camera = _trappedPetGO->GetComponentInChildren<Camera>()) {
        camera->SetTarget(_renderTexture);
    }
    _petPicture->SetTexture(_renderTexture);
    // A pet already collected gets both flags at once, with no rescue in progress, so
    // PetRescueAnimationComplete ignores whatever end its animation reports.
    if (pet.Data() && pet.Data()->State == PlayerData::PetData::PetState::Collected && _trappedPetAnimator) {
        _trappedPetAnimator->SetBool("Rescuing", true);
        _trappedPetAnimator->SetBool("Rescued", true);
    }
}

void TrappedPetPopup::Setup(LevelSelectNodePet& node) {
    // The result is not needed: the narration depends on the node's pet config, not on whether a
    // scene could be built.
    SetupCommon(node);
    _boxCol->SetInteractable(false);
    const GameConfig::Pet* config = node.PetConfig();
    if (!config || config->TrappedNarration.empty()) {
        // An empty key would begin every narration there is.
        NarrationComplete();
        return;
    }
    NarrativeManager& narration = *NarrativeManager::Instance();
    narration.SetupNarration(narration.DefaultDialog());
    narration.DoNarrativeQueue(
        NarrativeManager::MakeLocalizedListFromItem({.Key = config->TrappedNarration}, NarrationTable),
        {this, &TrappedPetPopup::NarrationComplete});
}

// Reached when the narration queue ends, or straight from Setup when there is nothing to say. The
// box becomes clickable only if the node has a clue, as Setup turned it off.
void TrappedPetPopup::NarrationComplete() {
    if (_petNode) {
        SanctuaryEvents::PetTappedNarrationComplete(*_petNode);
    }
    _closeButton->SetActive(true);
    if (_petNode && _petNode->HasClue()) {
        _boxCol->SetInteractable(true);
        _storyClue->SetUp(*_petNode);
    }
    MovePanel(_centerPos);
}

void TrappedPetPopup::SetupRescue(LevelSelectNodePet& node, Callback<> onRescued) {
    SetupCommon(node);
    _petRescueCallback = onRescued;
    // Without an animator no animation would ever report its end, so the caller is told at once
    // instead of waiting forever.
    if (_trappedPetAnimator) {
        _isRescueInProgress = true;
        _trappedPetAnimator->SetBool("Rescuing", true);
    } else {
        std::exchange(_petRescueCallback, nullptr)();
    }
}

void TrappedPetPopup::PetRescueAnimationComplete() {
    // The flag is cleared before the callback runs, so a repeated animation event does nothing.
    // Emptying the callback as it is called also keeps it from running twice.
    if (!_isRescueInProgress) {
        return;
    }
    _isRescueInProgress = false;
    if (_trappedPetAnimator) {
        _trappedPetAnimator->SetBool("Rescued", true);
    }
    std::exchange(_petRescueCallback, nullptr)();
}

void TrappedPetPopup::MovePanel(Vec2 to) {
    // A clue can open or close in mid-slide; the old tween has to stop or both would move the
    // panel at once.
    _popupTweener.Kill();
    _popupTweener = Tween::MoveLocal(*_popupRoot, Vec3(to, 0), SlideSeconds).SetEase(Ease::InOutSine);
}

void TrappedPetPopup::AnimMoveOutHandler() {
    ReleaseTrapScene();
    MenuBase::AnimMoveOutHandler();
}

// Copes with a popup that never had a scene. The picture drops the texture before the popup gives
// up its own share.
void TrappedPetPopup::ReleaseTrapScene() {
    if (_trappedPetGO) {
        _trappedPetGO->Destroy();
    }
    _trappedPetGO = nullptr;
    _trappedPetAnimator = nullptr;
    _popupTweener.Kill();
    SanctuaryEvents::OpenedStoryClueEvent.Unsubscribe(this);
    SanctuaryEvents::ClosedStoryClueEvent.Unsubscribe(this);
    _petPicture->SetTexture(nullptr);
    _renderTexture.reset();
}
