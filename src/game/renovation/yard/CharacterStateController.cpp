/*
 * Drives how a yard character looks and acts: animator triggers, facing, sorting layers, sounds
 * and the props it handles. An action begins when a cell's trigger is handed to `DoAction`, which
 * faces and layers the character, sets the flags that mark it busy and enters a state. Animation
 * events then come back through `HandleAnimationEvent`: the mid-action one works the prop, the
 * completing one ends the action and frees the character. The remembered trigger, the current
 * action and the step counter link these calls, so an event is read against the action started
 * last. Grabbing or interrupting the character clears the same flags from outside. Two small
 * components follow, a relay for animation events and a depth setter for scenery.
 */
#include "game/renovation/yard/CharacterStateController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/props/Prop.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/ThoughtController.h"

REGISTER_COMPONENT(CharacterStateController);
REGISTER_COMPONENT(AnimationEventHandler);
REGISTER_COMPONENT(DepthController);

namespace {

constexpr std::string_view StepParameter = "Step";
constexpr std::string_view BackParameter = "Back";
constexpr std::string_view CarryingParameter = "Carrying";
constexpr std::string_view IdleState = "Idle";
constexpr std::string_view DanceTrigger = "Dance";
constexpr std::string_view ActionCompleteEvent = "ActionComplete";
constexpr std::string_view DoActionEvent = "DoAction";
constexpr std::string_view GramaphoneSound = "Gramaphone";
/// Depth layer of every cell in Mansion mode.
constexpr int MansionDepth = 1;
/// Variants of the dance, and of the idle that the Idle action picks, from 0.
constexpr int DanceVariants = 6;
constexpr int IdleVariants = 5;

// Lifting into the player's hand and landing again, in the animated object's units.
constexpr float LiftHeight = 0.4f;
constexpr float LiftSeconds = 0.1f;
constexpr Vec2 HeldWobble{0, 0.04f};
constexpr float HeldWobbleSeconds = 0.4f;
constexpr int HeldWobbleVibrato = 10;
constexpr float HeldWobbleElasticity = 1;
constexpr float FallSeconds = 0.1f;
constexpr Vec2 LandingBounce{0, 0.05f};
constexpr float LandingBounceSeconds = 0.25f;
// The signs are opposite, so width and height change in opposite directions during the squash.
constexpr Vec2 LandingSquash{-0.07f, 0.07f};
constexpr float LandingSquashSeconds = 0.3f;
constexpr int LandingVibrato = 4;
constexpr float LandingElasticity = 0.6f;

} // namespace

void CharacterStateController::Describe(Schema<CharacterStateController>& schema) {
    schema.Field("pathController", &CharacterStateController::_pathController);
    schema.Field("animator", &CharacterStateController::_animator);
    schema.Field("skeletonAnimator", &CharacterStateController::_skeletonAnimator);
    schema.Field("animatedSprite", &CharacterStateController::_animatedSprite);
    schema.Field("animationEventHandler", &CharacterStateController::_animationEventHandler);
    schema.Field("dropEffect", &CharacterStateController::_dropEffect);
    schema.Field("poopPrefab", &CharacterStateController::_poopPrefab);
    schema.Field("availableActions", &CharacterStateController::_availableActions);
    schema.Field("ignoreActions", &CharacterStateController::_ignoreActions);
    schema.Field("propMount", &CharacterStateController::_propMount);
    schema.Field("underlay", &CharacterStateController::_underlay);
    schema.Field("overlay", &CharacterStateController::_overlay);
    schema.Field("characterMode", &CharacterStateController::_characterMode);
    // Also registered by name, beside the subscription made in `OnEnable`, so an event can arrive
    // without passing through the relay.
    schema.Handler("HandleAnimationEvent", &CharacterStateController::HandleAnimationEvent);
}

// Depth 3 gives "HouseDepth3". `DepthController` builds its layer from the same function, so
// characters and scenery at one depth share a layer.
std::string CharacterStateController::DepthLayerName(int depth) {
    return fmt::format("HouseDepth{}", depth);
}

// Several actions share one animation state: taking out trash, picking up a trash can and picking
// up a planter all play `PickUpTrash`. What differs between them is decided by `_currentAction`
// when the events arrive, not by the state.
std::string CharacterStateController::StateOf(CharacterAction action) {
    switch (action) {
    case CharacterAction::WaterPlants: return std::string(EnumName(CharacterState::Watering));
    case CharacterAction::TakeOutTrash:
    case CharacterAction::PickUpTrashCan:
    case CharacterAction::PickUpPlanter: return std::string(EnumName(CharacterState::PickUpTrash));
    case CharacterAction::DropTrash: return std::string(EnumName(CharacterState::DropObject));
    case CharacterAction::ChaseCrows: return std::string(EnumName(CharacterState::Run));
    case CharacterAction::ThrowFrisbee:
    case CharacterAction::ThrowSoftBall: return std::string(EnumName(CharacterState::Throw));
    case CharacterAction::KickSoccerBall: return std::string(EnumName(CharacterState::KickBall));
    case CharacterAction::Gramaphone: return std::string(EnumName(CharacterState::Dance));
    default:
        // An action whose name is also the name of a state plays that state, so a new action with
        // a matching state needs no case here. One without a match shrugs.
        return std::string(ParseEnum<CharacterState>(EnumName(action)) ? EnumName(action)
                                                                       : EnumName(CharacterState::Shrug));
    }
}

// The subscription lasts as long as the component is enabled; `OnDisable` takes it back. The
// renderer is looked up here, and the depth methods skip it when there is none.
void CharacterStateController::OnEnable() {
    _mainRenderer = GetComponent<Renderer>();
    if (_animationEventHandler) {
        _animationEventHandler->OnAnimationEvent.Subscribe(this, &CharacterStateController::HandleAnimationEvent);
    }
}

void CharacterStateController::OnDisable() {
    if (_animationEventHandler) {
        _animationEventHandler->OnAnimationEvent.Unsubscribe(this);
    }
}

// States and facing

void CharacterStateController::SetState(CharacterState state) {
    SetState(EnumName(state));
}

// Entering the current state again does nothing, not even a trigger. Code that must replay an
// animation in the same state calls `TriggerAnimation` itself, as the second half of a throw does.
// `None` is remembered but triggers nothing, so the state entered after it is seen as a change.
void CharacterStateController::SetState(std::string_view state) {
    if (state == _state) {
        return;
    }
    _state = state;
    if (state != EnumName(CharacterState::None)) {
        TriggerAnimation(state);
    }
}

// The facing goes first, so that the animator already has its `Back` value when the state's
// trigger fires.
void CharacterStateController::SetState(CharacterState state, CharacterDirection direction) {
    SetDirection(direction);
    SetState(state);
}

void CharacterStateController::SetState(std::string_view state, CharacterDirection direction) {
    SetDirection(direction);
    SetState(state);
}

void CharacterStateController::TriggerAnimation(std::string_view trigger) {
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void CharacterStateController::SetAnimatorBool(std::string_view name, bool value) {
    if (_animator) {
        _animator->SetBool(name, value);
    }
}

// The step is kept here as well as in the animator, because throwing and raking count their
// progress with it and must work the same without an animator.
void CharacterStateController::SetStep(int step) {
    _step = step;
    if (_animator) {
        _animator->SetInt(StepParameter, step);
    }
}

// A skeleton takes precedence over a plain sprite, so one of the two is flipped, not both. The
// thought controller is told as well, when the character has one.
void CharacterStateController::SetDirection(CharacterDirection direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    if (_skeletonAnimator) {
        _skeletonAnimator->GetSkeleton().SetFlipX(Flipped());
    } else if (_animatedSprite) {
        _animatedSprite->SetFlipX(Flipped());
    }
    if (const Ref<ThoughtController> thoughts = GetComponent<ThoughtController>()) {
        thoughts->SetFlip(Flipped());
    }
    SetAnimatorBool(BackParameter, FaceBackwards());
}

// Depth

Ref<Renderer> CharacterStateController::PropRenderer() const {
    return _propSprite ? Ref<Renderer>(_propSprite->Sprite()) : nullptr;
}

// Listed from back to front: underlay, held prop, the character itself, overlay. Entries may be
// null, as the prop is when nothing is held, so callers check each one. The order matters to the
// `DoDepth` that hands out sorting orders.
std::vector<Ref<Renderer>> CharacterStateController::Renderers() const {
    std::vector<Ref<Renderer>> renderers = _underlay;
    renderers.push_back(PropRenderer());
    renderers.push_back(_mainRenderer);
    renderers.insert(renderers.end(), _overlay.begin(), _overlay.end());
    return renderers;
}

// Changes the layer and leaves the sorting orders alone. In Mansion mode the depth passed in is
// ignored: depth 4 still ends up on "HouseDepth1".
void CharacterStateController::DoDepth(int depth) {
    const SortingLayer layer =
        SortingLayer::Named(DepthLayerName(_characterMode == CharacterMode::Mansion ? MansionDepth : depth));
    for (const Ref<Renderer>& renderer : Renderers()) {
        if (renderer) {
            renderer->SetSortingLayer(layer);
        }
    }
}

// Uses the given layer in Mansion mode too, and numbers the renderers upward from `order`. With
// two underlays, a held prop and order 10, the underlays get 10 and 11, the prop 12 and the
// character 13. With no prop the null entry uses up no number, and the character gets 12.
void CharacterStateController::DoDepth(int layerDepth, int order) {
    const std::string name = DepthLayerName(layerDepth);
    if (_characterMode != CharacterMode::Mansion) {
        Log::Info("Setting chracter depth {}", name);
    }
    const SortingLayer layer = SortingLayer::Named(name);
    for (const Ref<Renderer>& renderer : Renderers()) {
        if (renderer) {
            renderer->SetSortingLayer(layer);
            renderer->SetSortingOrder(order++);
        }
    }
}

void CharacterStateController::DoDepth(std::string_view layerName) {
    const SortingLayer layer = SortingLayer::Named(layerName);
    std::vector<Ref<Renderer>> renderers = _underlay;
    renderers.push_back(PropRenderer());
    renderers.insert(renderers.end(), _overlay.begin(), _overlay.end());
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetSortingLayer(layer);
        }
    }
}

// Idle, dance and actions

void CharacterStateController::DoIdle(int variant) {
    SetStep(variant);
    SetState(IdleState);
}

void CharacterStateController::Dance() {
    Dance(Random::Shared().Range(0, DanceVariants));
}

// `_state` is left untouched, so that `DontDance` still knows which state to go back to.
void CharacterStateController::Dance(int variant) {
    _dancing = true;
    SetStep(variant);
    TriggerAnimation(DanceTrigger);
}

// Triggers the remembered state again to leave the dance. When that state is Idle this is skipped
// unless the caller asks for it with `reapplyState`.
void CharacterStateController::DontDance(bool reapplyState) {
    SetStep(0);
    if (reapplyState || _state != IdleState) {
        TriggerAnimation(_state);
    }
    _dancing = false;
}

// Plays an action that has no cell or prop. Idle runs without marking the character busy; Shrug
// and Wave hold it busy until their completing event. Other actions do nothing here.
// `_currentTrigger` keeps its old value, which `HandleAnimationEvent` allows for.
void CharacterStateController::DoAction(CharacterAction action) {
    switch (action) {
    case CharacterAction::Idle:
        SetStep(Random::Shared().Range(0, IdleVariants));
        // `SetState` would ignore a second Idle, so the trigger is fired directly to let the newly
        // drawn variant play.
        if (_state == IdleState) {
            TriggerAnimation(IdleState);
        } else {
            SetState(IdleState);
        }
        break;
    case CharacterAction::Shrug:
    case CharacterAction::Wave:
        _currentAction = action;
        _respondToAnimationEvents = true;
        _busy = true;
        SetState(EnumName(action));
        break;
    default: break;
    }
}

// Starts the action that a cell offers. The trigger is kept as a copy, because the one on the prop
// may be cleared halfway: taking out trash does so, and still needs the destination when the
// animation completes.
void CharacterStateController::DoAction(CharacterActionTrigger& trigger) {
    _currentTrigger = trigger;
    _currentAction = trigger.Action();
    trigger.InUse = true;
    const Ref<Prop> prop = trigger.ActionProp();
    const Ref<PathNode> propCell = prop ? prop->MyNode : nullptr;
    const Ref<PathNode> standing = _pathController ? _pathController->CurrentNode() : nullptr;
    const Ref<PathNode> destination = trigger.ActionDestination();
    // A direction given by the trigger wins over one worked out from the cells. With neither, as
    // when the prop has no cell, the character keeps its facing.
    if (trigger.ExplicitDirection()) {
        SetDirection(trigger.Direction());
    } else if (standing && propCell) {
        SetDirection(AStar::DirectionToNode(*standing, *propCell));
    }
    // A negative override means that the prop has none. The character then takes the depth of the
    // prop's cell, and keeps its own layers when there is no cell either.
    if (prop && prop->OverrideSortingLayer() >= 0) {
        DoDepth(prop->OverrideSortingLayer(), prop->OverrideSortingOrder());
    } else if (propCell) {
        DoDepth(propCell->Depth());
    }
    switch (trigger.Action()) {
    case CharacterAction::SitDown:
    case CharacterAction::LayOnBed:
    case CharacterAction::LayOnSofa:
    case CharacterAction::SitBack:
        if (prop) {
            // Only x and y come from the seat. The character keeps its z, which tells a walking
            // character (-2) from a held one (-10).
            GetObject().SetPosition(Vec3(Vec2(prop->GetObject().Position()), GetObject().Position().z));
        }
        // Back on its feet where the seat lets it off.
        _actionEndAction = {this, [this, destination] {
                                if (_pathController) {
                                    _pathController->MoveTo(destination);
                                }
                            }};
        break;
    case CharacterAction::ChaseCrows:
        // The crows take off and the character runs after them: there is no end to wait for.
        if (prop) {
            prop->DoAction();
        }
        if (_pathController) {
            _pathController->RunTo(destination);
        }
        SetState(CharacterState::Run);
        return;
    case CharacterAction::ThrowFrisbee:
    case CharacterAction::ThrowSoftBall:
        // Step 0 marks the first half of a throw, the grab; `MidAction` moves it on.
        SetStep(0);
        if (prop) {
            prop->UnBlockNode();
        }
        break;
    case CharacterAction::KickSoccerBall:
        if (prop) {
            prop->UnBlockNode();
        }
        break;
    case CharacterAction::Gramaphone:
        if (prop) {
            prop->DoAction();
        }
        // Remembered by name so that `InterruptSoundEndAction` can silence it later.
        _playingSound = GramaphoneSound;
        Audio::Play(GramaphoneSound);
        _soundEndingAction = StartRoutine(
            PlaySoundThenDo(std::string(GramaphoneSound), {this, &CharacterStateController::EndSoundAction}));
        break;
    case CharacterAction::DogHouse:
        if (destination) {
            GetObject().SetPosition(Vec3(destination->Position2D(), GetObject().Position().z));
            // Comes after the depth taken from the prop above and replaces it, since the character
            // now stands on the destination cell.
            DoDepth(destination->Depth(), DogHouseOrder);
        }
        SetDirection(CharacterDirection::Down);
        break;
    default: break;
    }
    // An action with a duration of its own does not set these flags, so its end does not hang on
    // an animation event. For the others the completing event clears them.
    if (!trigger.CustomDuration()) {
        _respondToAnimationEvents = true;
        _busy = true;
    }
    SetState(StateOf(trigger.Action()));
}

// Both parameters are taken by value because the routine outlives the call that started it; a view
// or reference could be gone by the time the sound ends.
Routine CharacterStateController::PlaySoundThenDo(std::string sound, Callback<> then) {
    SoundHandle playback = Audio::Play(sound);
    co_await playback;
    Log::Info("Do sound complete Action");
    then();
}

// The end of an action that lasts as long as its sound. It clears the flags itself, so no
// completing animation event is needed, and a late one is ignored.
void CharacterStateController::EndSoundAction() {
    if (const Ref<Prop> playing = _currentTrigger.ActionProp()) {
        playing->EndAction();
    }
    _busy = false;
    _respondToAnimationEvents = false;
    _soundEndingAction = RoutineHandle();
}

// The routine is stopped first, so that `EndSoundAction` cannot follow and end the prop a second
// time. The pending end callback is dropped without being run: a character interrupted on a seat
// is not moved to the cell where the seat lets it off.
void CharacterStateController::InterruptSoundEndAction() {
    _soundEndingAction.Stop();
    _soundEndingAction = RoutineHandle();
    _actionEndAction = nullptr;
    if (!_playingSound.empty()) {
        Audio::StopGroup(_playingSound);
    }
    if (const Ref<Prop> prop = _currentTrigger.ActionProp()) {
        prop->EndAction();
    }
    _respondToAnimationEvents = false;
    _busy = false;
}

// `_busy` falls on the completing event, and also when the character is grabbed or interrupted, so
// the wait ends in those cases too. An action that never sets it, such as Idle, does not hold up a
// character that was free.
Routine CharacterStateController::TriggerActionAndWait(CharacterAction action) {
    DoAction(action);
    co_await Until([this] { return !_busy; });
}

void CharacterStateController::HandleAnimationEvent(std::string_view event) {
    if (!_respondToAnimationEvents) {
        return;
    }
    // The trigger may be left over from an earlier action. If the character watered plants and now
    // waves, the trigger says `WaterPlants` while the current action is `Wave`; the prop is then
    // null, and the plants are not ended a second time.
    const Ref<Prop> prop = _currentTrigger.Action() == _currentAction ? _currentTrigger.ActionProp() : nullptr;
    if (event == ActionCompleteEvent) {
        // Cleared before anything else, so that a repeated completing event does nothing. The
        // first half of a throw turns it on again below.
        _respondToAnimationEvents = false;
        switch (_currentAction) {
        case CharacterAction::TakeOutTrash:
            if (_pathController) {
                _pathController->PickNewNode(_currentTrigger.ActionDestination());
            }
            CompleteTrashGrab();
            break;
        case CharacterAction::ThrowFrisbee:
        case CharacterAction::ThrowSoftBall:
            if (_step == 1) {
                // The toy is in hand and the throw's second half is still to come.
                _respondToAnimationEvents = true;
                // Leaves early, so the character stays busy and the toy's `EndAction` waits for
                // the second half.
                return;
            }
            SetStep(0);
            break;
        case CharacterAction::Poop: LeaveDropping(); break;
        case CharacterAction::Pee:
            if (prop) {
                prop->DoAction();
            }
            break;
        default: break;
        }
        if (prop) {
            prop->EndAction();
        }
        _busy = false;
    } else if (event == DoActionEvent) {
        MidAction(prop);
    } else {
        const std::string name = _pathController ? _pathController->CharacterName() : GetObject().Name();
        Log::Warning("Event message '{}' on {} is not valid and the charcater will do nothing in response. You should "
                     "double check what event message you are trying to send or remove this empty event from the "
                     "character.",
                     event, name);
    }
}

// The moment in the animation when the prop is affected: picked up, thrown, kicked or set off.
// Events for actions not listed here are ignored.
void CharacterStateController::MidAction(const Ref<Prop>& prop) {
    switch (_currentAction) {
    case CharacterAction::TakeOutTrash:
        if (prop) {
            _propSprite = prop;
            if (_propMount) {
                prop->GetObject().SetParent(*_propMount, Keep::Local);
                // Parenting keeps the local values, so they are reset to put the bag exactly on
                // the mount.
                prop->GetObject().SetLocalPosition(Vec3(0));
                prop->GetObject().SetLocalRotation(0);
            }
            prop->DoAction();
            // The bag is in hand now, so its trigger stops offering it. The destination lives on
            // in `_currentTrigger`.
            if (CharacterActionTrigger* onCell = prop->GetTrigger()) {
                onCell->ClearAction();
            }
        }
        break;
    // The bag comes from `_propSprite`, where the earlier pick-up stored it, and not from the
    // trigger of the drop.
    case CharacterAction::DropTrash: PutDownCarried(); break;
    case CharacterAction::PickUpTrashCan:
    case CharacterAction::PickUpTrash:
    case CharacterAction::PullWeeds:
    case CharacterAction::KnockOver:
    case CharacterAction::FillBirdSeed:
    case CharacterAction::PickUpPoop:
    case CharacterAction::FlipTurtle:
    case CharacterAction::CatchBugs:
    case CharacterAction::Salute:
    case CharacterAction::Shovel:
        if (prop) {
            prop->DoAction();
        }
        break;
    case CharacterAction::ThrowFrisbee:
    case CharacterAction::ThrowSoftBall:
        if (!prop) {
            break;
        }
        // A throw takes two passes through its state. The first event finds step 0, puts the toy
        // in the hand, sets step 1 and replays the state. The completing event of that pass finds
        // step 1 and only listens on. The next event here throws and sets step 2, and the
        // completing event after it resets the step to 0 and ends the action.
        if (_step == 0) {
            _propSprite = prop;
            if (_propMount) {
                prop->GetObject().SetParent(*_propMount, Keep::Local);
                prop->GetObject().SetLocalPosition(Vec3(0));
            }
            if (const Ref<SpriteRenderer> sprite = prop->Sprite()) {
                sprite->SetSortingOrder(HeldToyOrder);
            }
            SetStep(1);
            // The state has not changed, so `SetState` would do nothing.
            TriggerAnimation(_state);
        } else if (_step == 1) {
            prop->GetObject().SetLocalRotation(0);
            // The toy must know its direction before `DoAction` sends it off.
            AimToy(*prop);
            prop->DoAction();
            SetStep(2);
        }
        break;
    case CharacterAction::KickSoccerBall:
        if (prop) {
            _propSprite = prop;
            AimToy(*prop);
            prop->DoAction();
            prop->UnBlockNode();
        }
        break;
    case CharacterAction::Rake:
        // Each event is one stroke. The count goes to the animator too, and the stroke that
        // reaches `RakeStrokes` resets it and rakes the prop.
        SetStep(_step + 1);
        if (_step >= RakeStrokes) {
            SetStep(0);
            if (prop) {
                prop->DoAction();
                // The raked leaves now offer their bags to take out; leaves that offer raking still are not raked
                // again, or the rake would never end.
                if (prop->MyNode && prop->MyNode->Trigger().Action() != CharacterAction::Rake) {
                    // Starts the next action from inside the event of this one. The flags it sets
                    // survive, because the mid-action branch of `HandleAnimationEvent` touches
                    // nothing after this returns.
                    DoAction(prop->MyNode->Trigger());
                }
            }
        }
        break;
    default: break;
    }
}

// The side depends on the character's world x: at -3 it throws left, at 0 or beyond right. The
// character turns the same way, which overrides the facing chosen when the action started.
void CharacterStateController::AimToy(Prop& toy) {
    const bool left = GetObject().Position().x < 0;
    toy.GetObject().CallHandler("SetThrowDirection", left ? "left" : "right");
    SetDirection(left ? CharacterDirection::Left : CharacterDirection::Right);
}

// Carrying ends even when there is no bag in hand. Otherwise the bag leaves the hand, is set on
// the destination cell and blocks it.
void CharacterStateController::PutDownCarried() {
    SetAnimatorBool(CarryingParameter, false);
    _carrying = false;
    const Ref<Prop> carried = _propSprite;
    const Ref<PathNode> landing = _currentTrigger.ActionDestination();
    if (!carried) {
        return;
    }
    carried->DoAction(landing);
    // Its own size and uprightness, not those of the hands that held it.
    Object& bag = carried->GetObject();
    // Read while the bag still hangs on the mount: reparenting with its world transform kept would
    // work the hand's scale and rotation into these local values. They are put back once the
    // parent has changed.
    const Vec2 scale = bag.LocalScale();
    const float rotation = bag.LocalRotation();
    // Taken in the hands, where a bag whose ground is its own origin stands at zero.
    const Vec2 foot = carried->Offset() * scale.y;
    if (const Ref<HomeScreen> screen = HomeScreen::Instance()) {
        bag.SetParent(screen->GetObject(), Keep::World);
    } else {
        bag.Unparent();
    }
    bag.SetLocalScale(scale);
    bag.SetLocalRotation(rotation);
    if (landing) {
        bag.SetPosition(Vec3(landing->Position2D() - foot, 0));
    }
    // From here on the bag is no longer among `Renderers`, so later depth changes of the character
    // leave it alone.
    _propSprite = nullptr;
    if (landing && landing->Grid()) {
        landing->Grid()->BlockNode(*landing);
    }
}

// Puts a new dropping on the nearest open cell that nobody stands on, walks over or needs for an
// action. It does nothing without a prefab or a grid, or when no such cell is left.
void CharacterStateController::LeaveDropping() {
    const Ref<AStar> grid = _pathController ? _pathController->AStarGrid() : nullptr;
    // One at a time: with no one to clear them as fast, droppings would fill the yard until nobody could walk.
    if (!_poopPrefab || !grid || _dropping) {
        return;
    }
    // The path controller needs no check here: without one the grid is null and the method has
    // returned.
    const Ref<PathNode> standing = _pathController->CurrentNode();
    std::vector<Ref<PathNode>> free = grid->OpenNodes();
    std::erase(free, standing);
    // A cell that already leads to an action, such as where a bag is put down, keeps it: a dropping there would take
    // its trigger over, and whoever is on the way with the bag could never put it down.
    std::erase_if(free, [](const Ref<PathNode>& cell) {
        return cell->Trigger().Action() != CharacterAction::None || cell->Trigger().ActionDestination();
    });
    // Nor under anyone else's feet or on their way: a walk cut short in the middle of an action would never end it.
    for (const Ref<CharacterPathController>& other : grid->Characters()) {
        if (other && other != _pathController) {
            std::erase(free, other->CurrentNode());
            for (const Ref<PathNode>& step : other->Path()) {
                std::erase(free, step);
            }
        }
    }
    const Vec3 at = GetObject().Position();
    const Ref<PathNode> cell = AStar::GetNearestWalkableNode(at.x, at.y, free);
    const Ref<Object> copy = HomeScreen::Instance() ? _poopPrefab.Instantiate(HomeScreen::Instance()->GetObject())
                                                    : _poopPrefab.Instantiate();
    const Ref<Prop> dropping = copy ? copy->GetComponent<Prop>() : nullptr;
    // The copy exists before it is known whether it can be placed, so it has to be destroyed on
    // this way out.
    if (!dropping || !cell) {
        if (copy) {
            copy->Destroy();
        }
        return;
    }
    // On a cell of its own, so that the character is never left standing on a blocked one.
    copy->SetPosition(Vec3(cell->Position2D(), 0));
    dropping->MyNode = cell;
    dropping->SetReady(true);
    dropping->DoDepth();
    // The routine belongs to the dropping and not to the character, so it does not depend on what
    // the character does next.
    dropping->StartRoutine(dropping->AttachToGrid());
    _dropping = dropping;
}

// The callback is taken out of the member before it runs, so it cannot run twice, and one that it
// sets itself is not wiped afterwards.
void CharacterStateController::EndAction() {
    const Callback<> ending = std::exchange(_actionEndAction, nullptr);
    ending();
}

// Drops the pending end callback without running it, unlike `EndAction`, and goes back to a random
// idle.
void CharacterStateController::ClearAction() {
    SetStep(0);
    _respondToAnimationEvents = false;
    _actionEndAction = nullptr;
    DoAction(CharacterAction::Idle);
}

void CharacterStateController::ResumeAction(Prop& prop) {
    if (prop.PropType() == Props::BaseBall && prop.MyNode) {
        DoAction(prop.MyNode->Trigger());
    }
}

bool CharacterStateController::WillDo(CharacterAction action) const {
    return std::ranges::find(_availableActions, action) != _availableActions.end();
}

bool CharacterStateController::ShouldIgnore(CharacterAction action) const {
    return std::ranges::find(_ignoreActions, action) != _ignoreActions.end();
}

// The animator's value counts when it has such a parameter. `_carrying` stands in for characters
// whose animator lacks it or that have no animator, which is why both are written together.
bool CharacterStateController::IsCarrying() const {
    return _animator && _animator->HasParameter(CarryingParameter) ? _animator->GetBool(CarryingParameter) : _carrying;
}

void CharacterStateController::CompleteTrashGrab() {
    _carrying = true;
    SetAnimatorBool(CarryingParameter, true);
}

// Held by the player

Ref<Object> CharacterStateController::AnimatedObject() const {
    if (_skeletonAnimator) {
        return Ref<Object>(_skeletonAnimator->GetObject());
    }
    return _animatedSprite ? Ref<Object>(_animatedSprite->GetObject()) : nullptr;
}

// Lifts the character into the hand or lets it fall. Either way the action under way loses its
// flags, so later animation events are ignored and a routine waiting on `_busy` goes on. `landed`
// is used on release and not on a grab.
void CharacterStateController::SetGrabbed(bool grabbed, Callback<> landed) {
    const Ref<Object> animated = AnimatedObject();
    if (_skeletonAnimator && animated) {
        // Tweens still running are brought to their end, so that a quick grab after a drop does
        // not mix two movements.
        Tween::CompleteAll(*animated);
    }
    _respondToAnimationEvents = false;
    _busy = false;
    if (grabbed) {
        if (animated) {
            Tween::MoveLocalY(*animated, LiftHeight, LiftSeconds)
                .SetEase(Ease::OutExpo)
                .OnComplete({this, [animated] {
                                 // The wobble waits for the lift to end, because both move the
                                 // same local position.
                                 if (animated) {
                                     Tween::PunchPosition(*animated, HeldWobble, HeldWobbleSeconds, HeldWobbleVibrato,
                                                          HeldWobbleElasticity);
                                 }
                             }});
        }
        DoDepth(GrabbedLayer);
    } else {
        if (_pathController) {
            // The character's object goes to its cell first, while the animated object is still
            // raised above it; the fall then brings that back to local height 0.
            _pathController->DropPosition();
        }
        if (animated) {
            Tween::MoveLocalY(*animated, 0, FallSeconds).SetEase(Ease::InCubic).OnComplete({this, [this, landed] {
                                                                                                Land(landed);
                                                                                            }});
        } else {
            Land(landed);
        }
    }
    _grabbed = grabbed;
}

void CharacterStateController::Land(Callback<> landed) {
    if (_dropEffect) {
        _dropEffect->Play();
    }
    // Fired directly, so the landing shows the idle animation whatever `_state` holds.
    TriggerAnimation(IdleState);
    const Ref<Object> animated = AnimatedObject();
    if (!animated) {
        landed();
        return;
    }
    // `landed` is tied to the bounce and not to the squash. After a release the fall takes 0.1 s
    // and the bounce 0.25 s, so it runs at about 0.35 s, while the squash goes on until about 0.4
    // s.
    Tween::PunchPosition(*animated, LandingBounce, LandingBounceSeconds, LandingVibrato, LandingElasticity)
        .OnComplete(landed);
    Tween::PunchScale(*animated, LandingSquash, LandingSquashSeconds, LandingVibrato, LandingElasticity);
}

// Relay and depth of scenery

void AnimationEventHandler::Describe(Schema<AnimationEventHandler>& schema) {
    schema.Handler("DoAnimationEvent", &AnimationEventHandler::DoAnimationEvent);
}

// Passes an event called by name on this object to whoever subscribed, so the animated object need
// not know the state controller.
void AnimationEventHandler::DoAnimationEvent(std::string event) {
    OnAnimationEvent.Raise(event);
}

void DepthController::Describe(Schema<DepthController>& schema) {
    schema.Field("renderers", &DepthController::_renderers);
    schema.Field("mapDepth", &DepthController::_mapDepth);
    schema.Field("order", &DepthController::_order);
    schema.Field("orderOnYAxis", &DepthController::_orderOnYAxis);
}

void DepthController::SetDepth(int depth, int order) {
    _mapDepth = depth;
    _order = order;
    SetDepth();
}

void DepthController::SetDepth() {
    const SortingLayer layer = SortingLayer::Named(CharacterStateController::DepthLayerName(_mapDepth));
    std::vector<Ref<Renderer>> renderers;
    // Null entries are left out before sorting, since the comparison reads each renderer's object.
    std::ranges::copy_if(_renderers, std::back_inserter(renderers),
                         [](const Ref<Renderer>& each) { return static_cast<bool>(each); });
    if (_orderOnYAxis) {
        // A higher y comes first and gets the lower order, so things further up are drawn behind
        // those below. The sort is stable: renderers at the same y keep their listed order.
        std::ranges::stable_sort(renderers, [](const Ref<Renderer>& a, const Ref<Renderer>& b) {
            return a->GetObject().Position().y > b->GetObject().Position().y;
        });
    }
    int order = _order;
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->SetSortingLayer(layer);
        renderer->SetSortingOrder(order);
        // Without sorting by y the listed renderers all share `_order`. With it, three of them get
        // `_order`, then one and two `OrderStep` more.
        if (_orderOnYAxis) {
            order += OrderStep;
        }
    }
    // Done last, so the object's own sprite ends at the base order even if it is in the list as
    // well.
    if (const Ref<SpriteRenderer> own = GetComponent<SpriteRenderer>()) {
        own->SetSortingLayer(layer);
        own->SetSortingOrder(_order);
    }
}
