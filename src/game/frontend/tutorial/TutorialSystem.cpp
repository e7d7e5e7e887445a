/*
 * Turns events of the game into strings that start tutorials or move them on, and carries out what
 * their steps ask for: a dialog with narration, and a ring around the one object that may be
 * tapped. Init builds the tutorials once the plugins are ready; _tutorials owns them and
 * _activeTutorials points to those running. A highlight is first only a request, which OnUpdate
 * carries out when the object can be found. While it is shown, the object sits on the tutorial
 * layer and the raycasters accept only that layer, so their former values are kept and must be
 * given back by ReleaseHighlight.
 */
#include "game/frontend/tutorial/TutorialSystem.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Format.h"
#include "engine/input/Collider.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/input/CustomGraphicRaycaster.h"
#include "game/foundation/localization/LocalizedText.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/time/TimeManager.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"
#include "game/frontend/tutorial/Tutorial.h"
#include "game/progression/tasks/Task.h"
#include "game/progression/upgrades/UpgradeScreenEvents.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/worldmap/WorldMapEvents.h"

#include <ranges>
#include <utility>

REGISTER_COMPONENT(TutorialSystem);

namespace {

constexpr std::string_view DrawnCircleState = "DrawnCircle";
constexpr std::string_view GameplayCamera = "GameplayCamera";
// Tutorials whose trigger begins with this belong to a level and are dropped when the restaurant
// state is left.
constexpr std::string_view GameplayTriggerPrefix = "gameplay_";
/// How far the waiting-to-cook label sits above the ring, in the tutorial camera's units.
constexpr float WaitingToCookHeight = 1.58f;
/// What the ring adds around an object that it is sized from, in shares of the ring.
constexpr float RingMargin = 0.6f;
/// A ringed object's child of this name is where its ring goes, while the tap still goes to the object. A spot with a
/// size gives the ring that size, and the long ring when it is this many times wider than tall.
constexpr std::string_view RingSpot = "RingSpot";
// A spot of 200 by 100 gets the long ring, as 200 is more than 180; one of 180 by 100 still gets
// the round one.
constexpr float LongRingAspect = 1.8f;

/// "/Root/Child/Slot"
std::string HierarchyPath(const Object& object) {
    // Built from the object up to its root, each name going in front: "/Slot", then "/Child/Slot",
    // then "/Root/Child/Slot".
    std::string path;
    for (const Object* each = &object; each; each = each->Parent().Get()) {
        path.insert(0, "/" + each->Name());
    }
    return path;
}

// Cameras that are disabled are passed over even if the name fits. Null leaves the highlight
// without a visible ring, though input is still narrowed to the object.
Ref<Camera> EnabledCameraNamed(std::string_view name) {
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() && camera->GetObject().Name() == name) {
            return camera;
        }
    }
    return nullptr;
}

// Takes the object and its whole subtree, since SetLayerWithChildren changes them all and the
// children may have come from different layers.
void RememberLayers(Object& object, std::vector<std::pair<Ref<Object>, int>>& layers) {
    layers.emplace_back(object, object.Layer());
    for (int index = 0; index < object.ChildCount(); ++index) {
        RememberLayers(object.Child(index), layers);
    }
}

} // namespace

void TutorialSystem::Describe(Schema<TutorialSystem>& schema) {
    schema.Required("tutorialCamera", &TutorialSystem::_tutorialCamera);
    schema.Required("tutorialNarrativeDialog", &TutorialSystem::_tutorialNarrativeDialog);
    // The one binding that is not required: ShowNarrative falls back to _tutorialNarrativeDialog
    // when a named dialog is not among these.
    schema.Field("tutorialDialogs", &TutorialSystem::_tutorialDialogs);
    schema.Required("highlightAnimator", &TutorialSystem::_highlightAnimator);
    schema.Required("ringImage", &TutorialSystem::_ringImage);
    schema.Required("longRing", &TutorialSystem::_longRing);
    schema.Required("waitingToCookText", &TutorialSystem::_waitingToCookText);
}

// Setting up

void TutorialSystem::OnCreate() {
    _instance = this;
    _highlightAnimator->GetObject().SetActive(false);
    // Taken before any highlight, because ShapeRing changes both the sprite and the size of the
    // ring and needs the originals to go back to.
    _roundRing = _ringImage->GetSprite();
    _roundRingSize = _highlightAnimator->GetObject().Size();
}

void TutorialSystem::OnStart() {
    _waitingToCookText->SetActive(false);
    if (const Ref<PluginManager> plugins = PluginManager::Instance()) {
        // The tutorials are built from the configuration, so Init waits until the plugins have
        // been set up.
        plugins->AllPluginsInittedEvent.Subscribe(this, &TutorialSystem::HandleAllPluginsInittedEvent);
    }
    // Events may arrive before Init has run; until then there are no tutorials for them to reach.
    Subscribe();
}

void TutorialSystem::OnDestroy() {
    Unsubscribe();
}

void TutorialSystem::HandleAllPluginsInittedEvent() {
    PluginManager::Instance()->AllPluginsInittedEvent.Unsubscribe(this);
    Init();
}

void TutorialSystem::Init() {
    _config = ConfigPlugin::Current();
    // Cleared before _tutorials, since it holds plain pointers to the tutorials owned there.
    _activeTutorials.clear();
    _tutorials.clear();
    if (!_config) {
        return;
    }
    for (const GameConfig::Tutorial& config : _config->Tutorials) {
        // A step without an event could not be ended by one and would hold its tutorial up for
        // good. This is also true for an empty list of steps, which is why that is tested
        // separately below.
        const bool stepsEnd =
            std::ranges::none_of(config.Steps, [](const GameConfig::TutorialStep& step) { return step.Event.empty(); });
        if (config.Id.empty() || config.Trigger.empty() || config.Steps.empty() || !stepsEnd) {
            Log::Warning("Tutorial \"{}\" needs an id, a trigger and steps that each end with an event; skipped",
                         config.Id);
            continue;
        }
        _tutorials.push_back(std::make_unique<Tutorial>(config));
    }
    for (const std::unique_ptr<Tutorial>& tutorial : _tutorials) {
        tutorial->UpdateState();
    }
}

Tutorial* TutorialSystem::GetTutorial(std::string_view id) const {
    for (const std::unique_ptr<Tutorial>& tutorial : _tutorials) {
        if (tutorial->Id() == id) {
            return tutorial.get();
        }
    }
    return nullptr;
}

// Running

bool TutorialSystem::HandleTutorialTrigger(const std::string& trigger) {
    // True only when a tutorial has newly joined the active ones. One that was already running and
    // restarts gives false, and callers such as HandleRestaurantLevelStarted then go on to their
    // next trigger.
    bool started = false;
    // The whole list is walked even after a match, as several tutorials may share a trigger.
    for (const std::unique_ptr<Tutorial>& tutorial : _tutorials) {
        const bool activated = tutorial->HandleTutorialTrigger(trigger);
        // Looked for only now: the first step's actions may have changed the list.
        const auto running = std::ranges::find(_activeTutorials, tutorial.get());
        if (activated) {
            if (running == _activeTutorials.end()) {
                // Added only after its first step has been activated, so a tutorial that starts
                // does not hear events raised by its own start actions.
                _activeTutorials.push_back(tutorial.get());
                started = true;
            }
        } else if (running != _activeTutorials.end() && tutorial->GetState() != Tutorial::State::Active) {
            // Its trigger came again once it may no longer run, as when its suppressor has completed meanwhile: it
            // must not stay in the way with its highlight and dialog.
            _activeTutorials.erase(running);
            tutorial->Abandon();
        }
    }
    return started;
}

void TutorialSystem::HandleTutorialEvent(const std::string& event) {
    // From the last to the first: one that completes leaves behind the index, and one that starts meanwhile is
    // appended beyond it and does not hear this event.
    for (int index = static_cast<int>(_activeTutorials.size()) - 1; index >= 0; --index) {
        // Tested again at each turn, because handling an event can remove more than one tutorial.
        // With three active, if index 2 completes and index 1 goes with it, index 1 is now out of
        // range and is passed over.
        if (index < static_cast<int>(_activeTutorials.size())) {
            _activeTutorials[index]->HandleTutorialEvent(event);
        }
    }
}

void TutorialSystem::TutorialComplete(const std::string& id) {
    const auto found = std::ranges::find_if(_activeTutorials, [&](const Tutorial* each) { return each->Id() == id; });
    if (found == _activeTutorials.end()) {
        return;
    }
    // Removed before the announcement, which may start a following tutorial that is then appended
    // to this same list. It also means that a tutorial is announced once for each run.
    _activeTutorials.erase(found);
    SanctuaryEvents::TutorialComplete(id);
}

TutorialSystem::ShownNarrative TutorialSystem::ShowNarrative(const NarrationList& list, const std::string& dialogName) {
    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    if (!narration) {
        // The empty result has no dialog and list number 0, which the step takes as nothing to
        // listen to.
        return {};
    }
    const Template* dialog = &_tutorialNarrativeDialog;
    if (!dialogName.empty()) {
        const auto named = std::ranges::find_if(
            _tutorialDialogs, [&](const Template& each) { return each.Prototype().Name() == dialogName; });
        // An unknown name is no error; the narration then appears in the default dialog.
        if (named != _tutorialDialogs.end()) {
            dialog = &*named;
        }
    }
    narration->SetupNarration(*dialog);
    const int number = narration->DoNarrativeQueue(list);
    // The home position comes from the prototype, because the step moves the live dialog by the
    // offsets of its lines.
    return {narration->Dialog(), number, dialog->Prototype().AnchoredPosition()};
}

// Leaving a level

void TutorialSystem::HandleStateChange() {
    const Ref<GameState::GameStateManager> states = GameState::GameStateManager::Instance();
    // Only the state just left matters here, whatever the new one is.
    if (states && states->LastState() && states->LastState().As<RestaurantState>()) {
        DropGameplayTutorials();
    }
}

/// What a level taught ends with it, and may start again the next time the level does.
void TutorialSystem::DropGameplayTutorials() {
    // From the last to the first, so that erasing an entry does not shift those still to be
    // visited.
    for (int index = static_cast<int>(_activeTutorials.size()) - 1; index >= 0; --index) {
        if (index >= static_cast<int>(_activeTutorials.size())) {
            continue;
        }
        // Refers to the tutorial itself, which _tutorials owns, and so stays valid after its entry
        // is erased from the active list.
        Tutorial& tutorial = *_activeTutorials[index];
        if (tutorial.Config().Trigger.starts_with(GameplayTriggerPrefix)) {
            _activeTutorials.erase(_activeTutorials.begin() + index);
            tutorial.Abandon();
        }
    }
    *BurningEnabled = true;
    *WaitTimesEnabled = true;
    // Abandoned steps do not run their end actions, so burning, wait times and the label are put
    // back here; otherwise a lesson cut short would leave them switched off for the next level.
    WaitingToCook(false);
}

// Highlight

void TutorialSystem::HighlightObject(const std::string& nameOrPath, float scaleX, float scaleY,
                                     const std::string& camera) {
    // A step without a highlight changes nothing, not even a request that is still waiting.
    if (nameOrPath.empty()) {
        return;
    }
    // Only noted here, so the object need not exist yet, as when its menu is still opening. A
    // later request before the next update replaces this one.
    _request = {nameOrPath, camera, {scaleX, scaleY}};
    // A new request overrules a ring that was waiting to return to an earlier object.
    _awaitingReturn.reset();
}

void TutorialSystem::HideHighlight() {
    _request = {};
    _awaitingReturn.reset();
    ReleaseHighlight();
}

// Gives back everything that CarryOutHighlight and NarrowInput changed. Calling it with nothing
// highlighted only hides the ring, as the lists are empty. Objects and raycasters that have been
// destroyed meanwhile are passed over. The request is kept, which CarryOutHighlight relies on.
void TutorialSystem::ReleaseHighlight() {
    _highlightAnimator->GetObject().SetActive(false);
    for (const auto& [object, layer] : _highlightedLayers) {
        if (object) {
            object->SetLayer(layer);
        }
    }
    _highlightedLayers.clear();
    _highlighted = nullptr;
    _highlightCamera = nullptr;
    _shown = {};
    // Without this the raycasters would go on accepting only the tutorial layer, and the rest of
    // the game could not be tapped.
    for (const auto& [raycaster, mask] : _physics2DRaycasterLayerMasks) {
        if (raycaster) {
            raycaster->SetEventMask(mask);
        }
    }
    for (const auto& [raycaster, mask] : _graphicRaycasterLayerMasks) {
        if (raycaster) {
            raycaster->SetBlockingMask(mask);
        }
    }
    _physics2DRaycasterLayerMasks.clear();
    _graphicRaycasterLayerMasks.clear();
}

void TutorialSystem::OnUpdate() {
    if (_awaitingReturn && Scenes::Find(_awaitingReturn->nameOrPath)) {
        // Empties _awaitingReturn in the same step, so the return is requested once and not at
        // each update.
        _request = *std::exchange(_awaitingReturn, std::nullopt);
    }
    if (HighlightPending()) {
        CarryOutHighlight();
    } else if (!_highlightedLayers.empty() && (!_highlighted || !_highlighted->IsActiveInTree())) {
        // The remembered layers tell that something was ringed even when the object has been
        // destroyed and _highlighted no longer refers to it.
        RingTheWayBack();
    } else if (_highlighted && _highlightCamera) {
        // A menu that scales as it moves in takes the ring's spot along.
        PlaceRing();
        ShapeRing(*_highlighted, _shown.scale);
    }
    UpdateWaitingToCook();
}

/// What was ringed has gone with its menu while its step still runs: nothing else could be tapped, and the line
/// would point at nothing. The ring goes to what the step before rang, which opens the menu again, and comes back
/// once the object is shown again.
void TutorialSystem::RingTheWayBack() {
    // Copied first, because ReleaseHighlight clears _shown.
    const HighlightRequest gone = _shown;
    ReleaseHighlight();
    // The tutorial started last is asked first. If no current step asked for this object, the ring
    // simply stays away.
    for (const Tutorial* tutorial : std::views::reverse(_activeTutorials)) {
        const std::vector<GameConfig::TutorialStep>& steps = tutorial->Config().Steps;
        const int current = tutorial->CurrentStep();
        if (steps[current].Highlight != gone.nameOrPath) {
            continue;
        }
        // If step 1 rang a shop button and step 2 an item in the shop, closing the shop sends the
        // ring back to the button. A first step has nothing before it and only waits for its
        // object.
        if (current > 0 && !steps[current - 1].Highlight.empty()) {
            const GameConfig::TutorialStep& before = steps[current - 1];
            HighlightObject(before.Highlight, std::max(before.ScaleX, 0.0f), std::max(before.ScaleY, 0.0f),
                            before.Camera);
        }
        // Set after HighlightObject, which clears it.
        _awaitingReturn = gone;
        return;
    }
}

void TutorialSystem::CarryOutHighlight() {
    const Ref<Object> object = Scenes::Find(_request.nameOrPath);
    if (!object) {
        // The request stays pending and is tried again at the next update.
        return;
    }
    // A highlight already shown gives its layers and masks back first, or they would be taken for the originals.
    ReleaseHighlight();
    _highlighted = object;
    // Must come before the next line, which overwrites the layers.
    RememberLayers(*object, _highlightedLayers);
    object->SetLayerWithChildren(TutorialLayerIndex);

    _highlightCamera = EnabledCameraNamed(_request.camera);
    if (_highlightCamera) {
        _highlightAnimator->GetObject().SetActive(true);
        PlaceRing();
        _highlightAnimator->Play(DrawnCircleState);
        const Vec3 ring = _highlightAnimator->GetObject().Position();
        // The label is placed once, at the ring's first position: with the ring at a height of 2
        // it sits at 3.58. It shows only if WaitingToCook has switched it on.
        _waitingToCookText->SetPosition(Vec3(ring.x, ring.y + WaitingToCookHeight, ring.z));
    }
    NarrowInput();
    ShapeRing(*object, _request.scale);
    // Emptying the request ends the pending state, and _shown keeps its name and scale for the
    // updates that follow and for RingTheWayBack.
    _shown = std::exchange(_request, {});
}

// Call it only after ReleaseHighlight: a second call in a row would remember the narrowed event
// masks as the ones to restore.
void TutorialSystem::NarrowInput() {
    const LayerMask tutorialOnly = LayerMask::Only(TutorialLayerIndex);
    // Inactive raycasters are included, or a menu that is hidden now could take taps beside the
    // ring once it opens.
    for (const Ref<ColliderRaycaster>& raycaster : Scenes::FindComponents<ColliderRaycaster>(Include::Inactive)) {
        _physics2DRaycasterLayerMasks.emplace_back(raycaster, raycaster->EventMask());
        raycaster->SetEventMask(tutorialOnly);
    }
    for (const Ref<CustomGraphicRaycaster>& raycaster :
         Scenes::FindComponents<CustomGraphicRaycaster>(Include::Inactive)) {
        _graphicRaycasterLayerMasks.emplace_back(raycaster, raycaster->OriginalBlockingMask());
        raycaster->SetBlockingMask(tutorialOnly);
    }
}

void TutorialSystem::PlaceRing() {
    if (!_highlighted || !_highlightCamera) {
        return;
    }
    const Ref<Object> spot = _highlighted->Find(RingSpot);
    // The object and the ring are seen by different cameras, so the position goes through the
    // viewport they share: an object in the middle of its camera's view puts the ring in the
    // middle of the tutorial camera's.
    const Vec2 viewport = _highlightCamera->WorldToViewport(Vec2((spot ? *spot : *_highlighted).Position()));
    _highlightAnimator->GetObject().SetPosition(Vec3(_tutorialCamera->ViewportToWorld(viewport), 0));
}

// Runs at each update while the ring is shown, so it sets size, sprite and scale anew from fixed
// values and does not build on the last result.
void TutorialSystem::ShapeRing(const Object& object, Vec2 requested) {
    Object& ring = _highlightAnimator->GetObject();
    const Ref<Object> spot = object.Find(RingSpot);
    const Vec2 fitted = spot && _highlightCamera ? SizeOnTheRing(spot->WorldRect(), *_highlightCamera) : Vec2(0);
    // A spot without a width or a height only moves the ring; its size then comes from the
    // object's collider or the requested scale.
    const bool isFitted = fitted.x > 0 && fitted.y > 0;
    // Must come before RingScale, which divides by the size the ring has at that moment.
    ring.SetSize(isFitted ? fitted : _roundRingSize);
    _ringImage->SetSprite(isFitted && fitted.x > LongRingAspect * fitted.y ? _longRing : _roundRing);
    // A fitted ring already has the right size, so its scale is 1 unless the step asks for
    // another.
    ring.SetLocalScale(isFitted && requested.x <= 0 ? Vec2(1) : RingScale(object, _highlightCamera.Get(), requested));
}

/// The requested scale, or one that leaves a margin around the object's collider, as the object's camera shows it.
Vec2 TutorialSystem::RingScale(const Object& object, const Camera* camera, Vec2 requested) const {
    // The horizontal scale alone decides: above 0, both values are used as configured.
    if (requested.x > 0) {
        return requested;
    }
    // At least 1 each way, so that the division below cannot be by zero.
    const Vec2 ringSize = glm::max(_highlightAnimator->GetObject().Size(), Vec2(1));
    // Without a collider or a camera the object counts as large as the ring, which gives a scale
    // of 1 + 0.6 = 1.6.
    Vec2 objectSize = ringSize;
    if (const Ref<Collider> collider = object.GetComponent<Collider>(); collider && camera) {
        objectSize = SizeOnTheRing(collider->Bounds(), *camera);
    }
    // For a ring 100 wide, a collider 50 wide gives 0.5 + 0.6 = 1.1. One 20 wide gives 0.8, which
    // is raised to 1, so that small objects do not shrink the ring.
    return glm::max(objectSize / ringSize + RingMargin, Vec2(1));
}

Vec2 TutorialSystem::SizeOnTheRing(const Rect& world, const Camera& camera) const {
    const Ref<Object> parent = _highlightAnimator->GetObject().Parent();
    const Vec2 low = _tutorialCamera->ViewportToWorld(camera.WorldToViewport(world.min));
    const Vec2 high = _tutorialCamera->ViewportToWorld(camera.WorldToViewport(world.max));
    // Measured in the space of the ring's parent, where the ring's own size applies. The absolute
    // value keeps the size positive if an axis is turned round on the way.
    return glm::abs(parent ? Vec2(parent->ToLocal(high)) - Vec2(parent->ToLocal(low)) : high - low);
}

// Waiting to cook

void TutorialSystem::WaitingToCook(bool show) {
    _waitingToCookText->SetActive(show);
    if (show) {
        // Set again at each showing, so that the label follows a change of language.
        for (const Ref<LocalizedText>& text : _waitingToCookText->GetComponentsInChildren<LocalizedText>()) {
            text->SetLocaltext();
        }
    }
}

void TutorialSystem::UpdateWaitingToCook() {
    // With nothing ringed yet the label stays, since the highlight may still be waiting for its
    // object or for the last line of narration.
    if (!_waitingToCookText->IsActive() || !_highlighted) {
        return;
    }
    const Ref<FoodConverterSlot> slot = _highlighted->GetComponent<FoodConverterSlot>();
    // The label goes when the ringed slot has finished cooking, and also when the ring has moved
    // to something that does not cook.
    if (!slot || slot->GetState() == CookingSlot::State::Complete) {
        _waitingToCookText->SetActive(false);
    }
}

// The game's events

void TutorialSystem::Subscribe() {
    // The strings made below are compared whole with the triggers and events of the configuration,
    // so changing one here silences the tutorials that name it.
    if (const Ref<GameState::GameStateManager> states = GameState::GameStateManager::Instance()) {
        states->OnStateChangeEvent.Subscribe(
            this, [this](const GameState::GameStateManager::StateRef&) { HandleStateChange(); });
    }

    RestaurantEvents::RestaurantLevelStartedEvent.Subscribe(this, &TutorialSystem::HandleRestaurantLevelStarted);
    RestaurantEvents::FoodOverCookedEvent.Subscribe(this, &TutorialSystem::HandleFoodOverCooked);
    // Tapping an item with the id "bun" gives "gameplay_tap_bun".
    RestaurantEvents::ItemTappedEvent.Subscribe(this, [this](const std::string& id) { Step("gameplay_tap_" + id); });
    RestaurantEvents::FoodSentToTrashEvent.Subscribe(this, [this] { Step("usedTrash"); });

    WorldMapEvents::OpenedEvent.Subscribe(this, [this](const std::string& house, int level, int sublevel) {
        Trigger(Format("planner_{0}_{1}_{2}", house, level, sublevel));
    });
    WorldMapEvents::OpenedLevelStartMenuEvent.Subscribe(
        this, [this](const std::string& house, int restaurant, int level) {
            Step(Format("openedLevelStartMenu_{0}_{1}_{2}", house, restaurant, level));
        });
    WorldMapEvents::LetterPopUpClosedEvent.Subscribe(this, [this] {
        // The name depends on whether the world map is in use, so that each variant can have its
        // own tutorial.
        Trigger(GameConfig::Config::UseWorldMap() ? "letterPopUpClosed" : "letterPopUpClosed_noWorldMap");
    });
    WorldMapEvents::LifeLostEvent.Subscribe(this, [this] { Trigger("planner_lostlife"); });

    using Events = SanctuaryEvents;
    Events::SanctuaryOpenedEvent.Subscribe(this, &TutorialSystem::HandleSanctuaryOpened);
    Events::LevelSelectMenuOpenedEvent.Subscribe(this, [this](const std::string& house, int level, int sublevel) {
        Trigger(Format("levelSelectMenuOpened_{0}_{1}_{2}", house, level, sublevel));
    });
    Events::PetTappedNarrationCompleteEvent.Subscribe(
        this, [this](LevelSelectNodePet& node) { Trigger("levelselect_pet_tapped_narration_complete_" + node.Id()); });
    Events::PetRescueMenuClosedEvent.Subscribe(this, [this] {
        Trigger(*GameConfig::Config::TutorialLeaveSanctuary ? "petRescueMenuClosed" : "petRescueMenuClosedABTest");
    });
    Events::SanctuaryIntroCompleteEvent.Subscribe(this, [this] { Step("sanctuaryIntroNarrationComplete"); });
    Events::CrateTutorialEvent.Subscribe(
        this, [this](const std::string& house, const std::string& crate) { Trigger(house + "_" + crate); });
    // Lets one tutorial follow another: completing "intro" gives the trigger
    // "tutorial_complete_intro".
    Events::TutorialCompleteEvent.Subscribe(this,
                                            [this](const std::string& id) { Trigger("tutorial_complete_" + id); });
    Events::FirstUpgradeEvent.Subscribe(this, [this] { Trigger("first_upgrade"); });
    Events::PetNodeSelectedEvent.Subscribe(this, &TutorialSystem::HandlePetNodeSelected);
    Events::PetInteractionMenuOpenedEvent.Subscribe(
        this, [this](const std::string& petId) { Step("openedPetInteractionMenu_" + petId); });
    Events::PetInteractedEvent.Subscribe(this, &TutorialSystem::HandlePetInteracted);
    Events::PlayButtonEvent.Subscribe(this, [this] { Step("playButton"); });
    Events::PetInteractionAnimEvent.Subscribe(this, [this] { Step("waitForAnimPetInteraction"); });
    Events::TutorialCrateOpenEvent.Subscribe(this, [this](const std::string& house, const std::string& crate) {
        Step("openedCrate_" + house + "_" + crate);
    });
    Events::TaskSystemOpenedEvent.Subscribe(this, [this] { Step("tasks_window_open"); });
    Events::TaskCompleteEvent.Subscribe(this, &TutorialSystem::HandleTaskComplete);
    Events::CoreLoopClosedEvent.Subscribe(this, [this] { Step("coreloop_closed"); });
    Events::DailyRewardsOpenEvent.Subscribe(this, [this] { Step("daily_rewards_open"); });
    Events::AnimalsFedEvent.Subscribe(this, [this] { Step("animals_fed"); });
    Events::GraveyardOpenEvent.Subscribe(this, [this] { Step("graveyard_open"); });
    Events::AnimalRevivedEvent.Subscribe(this, [this](const std::string&) { Step("animal_revived"); });

    ChooseTutorialCharMenu::Events::CharacterTutorialCompleteEvent.Subscribe(
        this, [this] { Step("characterTutoiralComplete"); });

    UpgradeScreenEvents::OpenedEvent.Subscribe(this, [this](const std::string& house, int restaurant) {
        Step(Format("upgrade_open_{0}_{1}", house, restaurant));
    });
    UpgradeScreenEvents::ItemSelectedEvent.Subscribe(
        this, [this](const std::string& upgrade) { Step("upgrade_select_" + upgrade); });
    UpgradeScreenEvents::ItemPurchasedEvent.Subscribe(
        this, [this](const std::string& upgrade) { Step("upgrade_purchase_" + upgrade); });
}

// An event added to those of the restaurant, world map, sanctuary, character menu or upgrade
// screen in Subscribe needs its line here too.
void TutorialSystem::Unsubscribe() {
    RestaurantEvents::RestaurantLevelStartedEvent.Unsubscribe(this);
    RestaurantEvents::FoodOverCookedEvent.Unsubscribe(this);
    RestaurantEvents::ItemTappedEvent.Unsubscribe(this);
    RestaurantEvents::FoodSentToTrashEvent.Unsubscribe(this);
    WorldMapEvents::OpenedEvent.Unsubscribe(this);
    WorldMapEvents::OpenedLevelStartMenuEvent.Unsubscribe(this);
    WorldMapEvents::LetterPopUpClosedEvent.Unsubscribe(this);
    WorldMapEvents::LifeLostEvent.Unsubscribe(this);
    using Events = SanctuaryEvents;
    Events::SanctuaryOpenedEvent.Unsubscribe(this);
    Events::LevelSelectMenuOpenedEvent.Unsubscribe(this);
    Events::PetTappedNarrationCompleteEvent.Unsubscribe(this);
    Events::PetRescueMenuClosedEvent.Unsubscribe(this);
    Events::SanctuaryIntroCompleteEvent.Unsubscribe(this);
    Events::CrateTutorialEvent.Unsubscribe(this);
    Events::TutorialCompleteEvent.Unsubscribe(this);
    Events::FirstUpgradeEvent.Unsubscribe(this);
    Events::PetNodeSelectedEvent.Unsubscribe(this);
    Events::PetInteractionMenuOpenedEvent.Unsubscribe(this);
    Events::PetInteractedEvent.Unsubscribe(this);
    Events::PlayButtonEvent.Unsubscribe(this);
    Events::PetInteractionAnimEvent.Unsubscribe(this);
    Events::TutorialCrateOpenEvent.Unsubscribe(this);
    Events::TaskSystemOpenedEvent.Unsubscribe(this);
    Events::TaskCompleteEvent.Unsubscribe(this);
    Events::CoreLoopClosedEvent.Unsubscribe(this);
    Events::DailyRewardsOpenEvent.Unsubscribe(this);
    Events::AnimalsFedEvent.Unsubscribe(this);
    Events::GraveyardOpenEvent.Unsubscribe(this);
    Events::AnimalRevivedEvent.Unsubscribe(this);
    ChooseTutorialCharMenu::Events::CharacterTutorialCompleteEvent.Unsubscribe(this);
    UpgradeScreenEvents::OpenedEvent.Unsubscribe(this);
    UpgradeScreenEvents::ItemSelectedEvent.Unsubscribe(this);
    UpgradeScreenEvents::ItemPurchasedEvent.Unsubscribe(this);
}

void TutorialSystem::HandleRestaurantLevelStarted(RestaurantInit& init) {
    // From the particular to the general: first this very level, as in "gameplay_farm_1_3_0", then
    // its target, then its limit. The first that starts a tutorial ends the search, so a level
    // does not teach two things at once.
    bool started = HandleTutorialTrigger(
        Format("gameplay_{0}_{1}_{2}_{3}", init.HouseId, init.RestaurantNum, init.LevelNum, init.SublevelIndex));
    if (!started) {
        started = HandleTutorialTrigger("gameplay_target_" + init.Target);
    }
    if (!started && !init.Limit.empty()) {
        started = HandleTutorialTrigger("gameplay_limit_" + init.Limit);
    }
    if (!started) {
        // The flag is left as it came when a tutorial started, and cleared otherwise; the caller
        // sees this because init is passed by reference.
        init.NewGoal = false;
    }
}

void TutorialSystem::HandleFoodOverCooked(Restaurant& restaurant, MachineSlot& slot) {
    const Ref<RestaurantLevelRunner> runner = restaurant.LevelRunner();
    const std::string limit = runner ? runner->LevelLimit() : "";
    // In levels with one of these limits, burnt food does not start the lesson about burnt items.
    if (limit == "not_overcook" || limit == "dont_use_trash") {
        return;
    }
    if (HandleTutorialTrigger("gameplay_burnt_item")) {
        // A full path and not a name, since several slots may share a name. The zero scale fits
        // the ring to the slot. It is requested after the tutorial has started, so it replaces a
        // ring that the first step may have asked for.
        HighlightObject(HierarchyPath(slot.GetObject()), 0, 0, std::string(GameplayCamera));
    }
}

void TutorialSystem::HandleSanctuaryOpened() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (!profile) {
        return;
    }
    // Comes before the checks below, so that it is tried even where daily rewards are off or not
    // yet reached.
    HandleTutorialTrigger(Format("sanctuary_open_level_{0}", profile->LevelIndex()));
    PlayerData::DailyRewardsData& daily = profile->DailyRewards();
    // Leaves before the graveyard too, so its lesson also waits for the level at which daily
    // rewards start.
    if (!_config || !daily.IsFeatureEnabled() || profile->LevelIndex() < _config->General.DailyRewardsStart) {
        return;
    }
    const Ref<TimeManager> time = TimeManager::Instance();
    // Ready once no time remains; without a time manager it counts as not ready.
    const bool rewardReady = time && daily.GetTimeRemainingToCollect(time->GetServerUTC()).Ticks() <= 0;
    // A day's reward is taught first. Once it has been, a pet lost meanwhile is taught on the same visit: a player
    // back after days away has both waiting, and one who comes once a day would never hear of the graveyard.
    if (rewardReady && (HandleTutorialTrigger("daily_reward_trigger") || TutorialInProgress())) {
        return;
    }
    if (AnimalGraveyard::IsNotNull() && AnimalGraveyard::Instance()->NumDeadAnimals() > 0) {
        HandleTutorialTrigger("animal_died");
    }
}

void TutorialSystem::HandleTaskComplete(Task& task) {
    // A task of type "feed" for the item "hay" gives "task_complete_feed_hay".
    HandleTutorialEvent("task_complete_" + std::string(task.TaskType()) + "_" + task.ItemId);
}

void TutorialSystem::HandlePetInteracted(const std::string& petId, const std::string& /*houseId*/,
                                         SanctuaryEvents::InteractionType type,
                                         const PlayerData::PetInteractResult& /*result*/) {
    // Other kinds of interaction do not move a tutorial on.
    if (type == SanctuaryEvents::InteractionType::Basic) {
        HandleTutorialEvent("pet_" + petId);
    }
}

void TutorialSystem::HandlePetNodeSelected(LevelSelectNodePet& node) {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // At level index 0, selecting a pet is not passed on.
    if (profile && profile->LevelIndex() > 0) {
        HandleTutorialEvent("levelselect_pet_tapped_" + node.Id());
    }
}

bool TutorialSystem::ShowsTheWay() {
    // Past this point _instance is used without a check, so a tutorial must be reported as in
    // progress only while the system exists.
    if (!TutorialInProgress()) {
        return false;
    }
    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    // A ring still waiting for its object shows nothing, as when its scene has been left for another.
    return (_instance->_highlighted && _instance->_highlighted->IsActiveInTree()) ||
           (narration && narration->InProgress());
}
