#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/renovation/yard/CharacterActionTrigger.h"
#include "game/renovation/yard/PathNode.h"

#include <string>
#include <string_view>
#include <vector>

class AnimationEventHandler;
class Animator;
class CharacterPathController;
class ParticleSystem;
class Prop;
class Renderer;
class SkeletonRenderer;
class SpriteRenderer;

/// The animation states of a yard character; the animator's trigger of a state is its name.
enum class CharacterState {
    None,
    Walk,
    Run,
    SitDown,
    Watering,
    Hammer,
    Talk,
    Grabbed,
    PickUpTrash,
    DropObject,
    Throw,
    KickBall,
    PickUpPoop,
    Poop,
    Dance,
    FillBirdSeed,
    KnockOver,
    Shrug,
    PullWeeds,
    Drone,
    KickTires,
    DogHouse,
    FlipTurtle,
    CatchBugs,
    Salute,
    Rake,
    Pee,
    CheckFire,
    WipeTable,
    WipeWindows,
    LayOnBed,
    LayOnSofa,
    BuryBone,
    Shovel,
    Admire,
    Shiver,
    SitBack,
};

/// The two events that animation clips send to a yard character.
enum class AnimationEventType { ActionComplete, DoAction };

/// An animation state of a yard character, as an animator is drawn up: whether it has a view from behind, and how
/// often it is picked among its variants.
struct StateInfo {
    std::string Name;
    bool HasBackState = false;
    float Weight = 1;
};

/// The presentation side of a yard character: its animation state, facing, drawing depth, the prop in its hands,
/// and being lifted and dropped by the player. Where it walks is `CharacterPathController`'s business.
///
/// The animator sees a state's trigger only when the state changes.
class CharacterStateController final : public Component {
public:
    /// Mansion draws every depth in the layer of depth 1.
    enum class CharacterMode { House, Mansion };

    /// The sorting layer of a held character.
    static constexpr std::string_view GrabbedLayer = "GrabbedCharacter";
    /// Sorting order that `DoDepth` gives a character standing in a dog house.
    static constexpr int DogHouseOrder = 12;
    /// Sorting order of a toy in the character's hands, above the character.
    static constexpr int HeldToyOrder = 1006;
    /// A rake's third stroke gathers the leaves.
    static constexpr int RakeStrokes = 3;

    static void Describe(Schema<CharacterStateController>& schema);

    /// "HouseDepth" followed by the depth.
    static std::string DepthLayerName(int depth);
    /// The state that plays an action at a prop; Shrug for an action with no state of its own.
    static std::string StateOf(CharacterAction action);

    void SetState(CharacterState state);
    void SetState(std::string_view state);
    void SetState(CharacterState state, CharacterDirection direction);
    void SetState(std::string_view state, CharacterDirection direction);
    void SetDirection(CharacterDirection direction);

    /// The cell's depth layer on every renderer of the character, orders untouched.
    void DoDepth(int depth);
    /// The depth layer, and orders counting up from the given one, underlay first.
    void DoDepth(int layerDepth, int order);
    /// The layer on everything but the main renderer.
    void DoDepth(std::string_view layerName);
    void DoDepth() {}

    void DoIdle(int variant);
    void Dance();
    void Dance(int variant);
    void DontDance(bool reapplyState);
    void TriggerAnimation(std::string_view trigger);

    /// Idle, Shrug and Wave; any other action does nothing.
    void DoAction(CharacterAction action);
    /// Plays the trigger's action at its prop; the trigger is in use from now on.
    void DoAction(CharacterActionTrigger& trigger);
    /// Stops the sound that would end a playing action, and ends the action now.
    void InterruptSoundEndAction();
    /// Plays the action and waits while it is under way.
    Routine TriggerActionAndWait(CharacterAction action);

    /// What the clips send through the relay: "ActionComplete" or "DoAction".
    void HandleAnimationEvent(std::string_view event);

    void EndAction();
    void ClearAction();
    /// A ball put back on its cell is played again.
    void ResumeAction(Prop& prop);
    /// The callback runs when the current action ends.
    void SetActionEnd(Callback<> callback) { _actionEndAction = std::move(callback); }
    bool WillDo(CharacterAction action) const;
    bool ShouldIgnore(CharacterAction action) const;
    bool IsCarrying() const;
    void CompleteTrashGrab();

    /// Lifts the character into the player's hand, or lets it fall back to the ground; the callback runs when it
    /// has landed.
    void SetGrabbed(bool grabbed, Callback<> landed = nullptr);

    Ref<Prop> PropSprite() const { return _propSprite; }
    void SetPropSprite(Ref<Prop> prop) { _propSprite = prop; }
    int Step() const { return _step; }
    void SetStep(int step);
    CharacterAction CurrentAction() const { return _currentAction; }
    /// A copy of the trigger of the action being played.
    const CharacterActionTrigger& CurrentTrigger() const { return _currentTrigger; }
    /// Makes the trigger the current action without playing it, as for a bag taken on to where it goes.
    void SetCurrentTrigger(const CharacterActionTrigger& trigger) {
        _currentTrigger = trigger;
        _currentAction = trigger.Action();
    }
    const std::string& State() const { return _state; }
    CharacterDirection Direction() const { return _direction; }
    bool Busy() const { return _busy; }
    bool Dancing() const { return _dancing; }
    bool Grabbed() const { return _grabbed; }
    bool Flipped() const { return _direction == CharacterDirection::Up || _direction == CharacterDirection::Right; }
    bool FaceBackwards() const {
        return _direction == CharacterDirection::Up || _direction == CharacterDirection::Left;
    }
    Ref<Object> PropMount() const { return _propMount; }
    CharacterMode Mode() const { return _characterMode; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> AnimatedObject() const;
    Ref<Renderer> PropRenderer() const;
    /// In drawing order: the underlay, the prop in its hands, the body, the overlay. Any may be empty.
    std::vector<Ref<Renderer>> Renderers() const;
    void Land(Callback<> landed);
    /// Sends a toy the way the character throws it: left when the character stands left of the middle.
    void AimToy(Prop& toy);
    /// Does what the animation's "DoAction" asks of the current action's prop.
    void MidAction(const Ref<Prop>& prop);
    /// The dropping of a Poop action, on the nearest walkable cell that is nobody's and leads to no other action; none
    /// while the last still lies there.
    void LeaveDropping();
    void PutDownCarried();
    void SetAnimatorBool(std::string_view name, bool value);
    /// Waits until a play of the sound group has finished, then runs the callback.
    Routine PlaySoundThenDo(std::string sound, Callback<> then);
    void EndSoundAction();

    Ref<CharacterPathController> _pathController;
    Ref<Animator> _animator;
    Ref<SkeletonRenderer> _skeletonAnimator;
    Ref<SpriteRenderer> _animatedSprite;
    Ref<AnimationEventHandler> _animationEventHandler;
    Ref<ParticleSystem> _dropEffect;
    Template _poopPrefab;
    /// The last dropping left, until it is cleared away.
    Ref<Prop> _dropping;
    std::vector<CharacterAction> _availableActions;
    std::vector<CharacterAction> _ignoreActions;
    Ref<Object> _propMount;
    std::vector<Ref<Renderer>> _underlay;
    std::vector<Ref<Renderer>> _overlay;
    CharacterMode _characterMode = CharacterMode::House;

    Ref<Prop> _propSprite;
    bool _respondToAnimationEvents = false;
    int _step = 0;
    Ref<Renderer> _mainRenderer;
    Callback<> _actionEndAction;
    CharacterAction _currentAction = CharacterAction::None;
    CharacterActionTrigger _currentTrigger;
    RoutineHandle _soundEndingAction;
    std::string _playingSound;
    std::string _state;
    CharacterDirection _direction = CharacterDirection::Down;
    bool _busy = false;
    bool _dancing = false;
    bool _grabbed = false;
    /// Set until the animator has been told: the animator's "Carrying" when there is none.
    bool _carrying = false;
};

/// Passes the event names that animation clips send on to whoever listens.
class AnimationEventHandler final : public Component {
public:
    static void Describe(Schema<AnimationEventHandler>& schema);

    void DoAnimationEvent(std::string event);

    Event<std::string_view> OnAnimationEvent;
};

/// Gives a prop or a piece of scenery a depth layer of the house view, and its renderers their orders.
class DepthController final : public Component {
public:
    static void Describe(Schema<DepthController>& schema);

    /// Each renderer further down gets this many orders more when ordered by height.
    static constexpr int OrderStep = 5;
    static constexpr int DefaultOrder = 10;

    void SetDepth();
    void SetDepth(int depth, int order);
    void SetDepth(int depth) { SetDepth(depth, DefaultOrder); }

    void OnEnable() override { SetDepth(); }

private:
    std::vector<Ref<Renderer>> _renderers;
    int _mapDepth = 0;
    int _order = 0;
    bool _orderOnYAxis = false;
};
