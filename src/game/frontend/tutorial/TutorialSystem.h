#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/foundation/narration/NarrationList.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Animator;
class Camera;
class Image;
class ColliderRaycaster;
class CustomGraphicRaycaster;
class LevelSelectNodePet;
class MachineSlot;
class NarrativeDialog;
class Restaurant;
class Sprite;
class Task;
class Tutorial;
struct RestaurantInit;

namespace GameConfig {
class Config;
}

/// Runs the tutorials of the configuration. It turns what happens in the game into trigger names, which start
/// tutorials, and step events, which move them on; a step speaks through the narration dialog and may ring one
/// object, which is then the only thing that takes taps. Completed tutorials are kept in the player's save.
///
/// It lives for the whole run, and builds its tutorials once every plug-in has started: what happens before that
/// starts nothing.
class TutorialSystem final : public Component {
public:
    /// The tutorial's layer, "Tutorial": whatever is highlighted moves to it, and so do the tutorial's dialogs.
    static constexpr int TutorialLayerIndex = 10;

    /// What `ShowNarrative` put on screen: the dialog, the narration manager's number for the list, and where the
    /// dialog's template places it, from which each line's own position counts.
    struct ShownNarrative {
        Ref<NarrativeDialog> dialog;
        int list = 0;
        Vec2 home{0};
    };

    static void Describe(Schema<TutorialSystem>& schema);

    static Ref<TutorialSystem> Instance() { return _instance; }

    /// Food burns, and patience drains, only while these are set.
    static inline UntilReset<bool> BurningEnabled{true};
    static inline UntilReset<bool> WaitTimesEnabled{true};

    /// Whether any tutorial is running.
    static bool TutorialInProgress() { return _instance && !_instance->_activeTutorials.empty(); }

    /// Offers the trigger to every tutorial; true when one that was not running started.
    bool HandleTutorialTrigger(const std::string& trigger);
    /// Offers the step event to the running tutorials, the latest first.
    void HandleTutorialEvent(const std::string& event);
    void NarrationComplete() { HandleTutorialEvent("narrationComplete"); }
    /// Takes the tutorial off the running ones, and announces it.
    void TutorialComplete(const std::string& id);
    /// In the tutorial dialog of that object name, or the default one.
    ShownNarrative ShowNarrative(const NarrationList& list, const std::string& dialogName);

    /// Rings the object of that name or "/Root/Child" path as soon as it exists. A scale of 0 sizes the ring from
    /// the object's collider. The camera is the one that shows the object.
    void HighlightObject(const std::string& nameOrPath, float scaleX, float scaleY, const std::string& camera);
    /// Takes the ring away, forgets a highlight still waiting for its object, and gives input back.
    void HideHighlight();
    void WaitingToCook(bool show);

    /// Builds the tutorials from the configuration. Start-up calls it once.
    void Init();

    /// Null when none has that id.
    Tutorial* GetTutorial(std::string_view id) const;
    const std::vector<Tutorial*>& ActiveTutorials() const { return _activeTutorials; }
    /// Null while nothing is highlighted.
    Ref<Object> HighlightedObject() const { return _highlighted; }
    bool HighlightPending() const { return !_request.nameOrPath.empty(); }
    /// While a running tutorial speaks or rings something, nothing but what it points at takes input.
    static bool ShowsTheWay();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct HighlightRequest {
        std::string nameOrPath;
        std::string camera;
        Vec2 scale{1};
    };

    void Subscribe();
    void Unsubscribe();
    void HandleAllPluginsInittedEvent();
    void HandleStateChange();
    void DropGameplayTutorials();

    // The game's events, as triggers and step events.
    void HandleRestaurantLevelStarted(RestaurantInit& init);
    void HandleFoodOverCooked(Restaurant& restaurant, MachineSlot& slot);
    void HandleSanctuaryOpened();
    void HandleTaskComplete(Task& task);
    void HandlePetInteracted(const std::string& petId, const std::string& houseId,
                             SanctuaryEvents::InteractionType type, const PlayerData::PetInteractResult& result);
    void HandlePetNodeSelected(LevelSelectNodePet& node);
    void Trigger(const std::string& trigger) { HandleTutorialTrigger(trigger); }
    void Step(const std::string& event) { HandleTutorialEvent(event); }

    void CarryOutHighlight();
    void ReleaseHighlight();
    void RingTheWayBack();
    void NarrowInput();
    void PlaceRing();
    /// Round the object, or fitted to the spot that it keeps for its ring.
    void ShapeRing(const Object& object, Vec2 requested);
    Vec2 RingScale(const Object& object, const Camera* camera, Vec2 requested) const;
    /// How large a rectangle of the world that `camera` shows looks in the ring's own units.
    Vec2 SizeOnTheRing(const Rect& world, const Camera& camera) const;
    void UpdateWaitingToCook();

    static inline Ref<TutorialSystem> _instance;

    Ref<Camera> _tutorialCamera;
    Template _tutorialNarrativeDialog;
    std::vector<Template> _tutorialDialogs;
    Ref<Animator> _highlightAnimator;
    Ref<Image> _ringImage;
    /// For a spot much wider than tall, such as a wide button whose middle holds its caption.
    Asset<Sprite> _longRing;
    Asset<Sprite> _roundRing;
    Vec2 _roundRingSize{0};
    Ref<Object> _waitingToCookText;

    std::vector<std::unique_ptr<Tutorial>> _tutorials;
    std::vector<Tutorial*> _activeTutorials;
    const GameConfig::Config* _config = nullptr;

    HighlightRequest _request;
    /// What the ring is around, as it was asked for.
    HighlightRequest _shown;
    /// What was ringed until its menu closed; the ring goes back to it once it is shown again.
    std::optional<HighlightRequest> _awaitingReturn;
    Ref<Object> _highlighted;
    Ref<Camera> _highlightCamera;
    /// The layer of the highlighted object and of each object below it.
    std::vector<std::pair<Ref<Object>, int>> _highlightedLayers;
    std::vector<std::pair<Ref<ColliderRaycaster>, LayerMask>> _physics2DRaycasterLayerMasks;
    std::vector<std::pair<Ref<CustomGraphicRaycaster>, LayerMask>> _graphicRaycasterLayerMasks;
};
