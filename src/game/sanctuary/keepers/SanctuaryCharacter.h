#pragma once

#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/data/config/records/Story.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Camera;
class Habitat;
class PathRequester;
class Prop;
class SanctuaryCharacterState;
class SanctuaryPet;
class SkeletonRenderer;
class SortingGroup;
class SpriteRenderer;
class Label;

/// One of the sanctuary's three keepers. It lives on its own in one habitat at a time: it idles at the habitat's idle
/// spots and now and then walks off to tidy a prop, use a fountain or hammer at a hammer spot. A tap makes it say a
/// one-liner in its talk box; a press held for a moment and dragged picks it up, and the player can drop it on a pet
/// (it pets the pet), a prop (it tidies it) or another habitat (it moves there).
///
/// Each behaviour is one state object, made at `Init` and switched only by `SetState`.
class SanctuaryCharacter final : public Component,
                                 public PointerUpHandler,
                                 public PointerDownHandler,
                                 public DragHandler {
public:
    enum class State {
        Idle,
        ClosestIdle,
        GoToIdleSpot,
        Prop,
        GoToPropSpot,
        ChopperLanding,
        GoToUpgrade,
        UpgradeSpot,
        UpgradePicked,
        FountainSpot,
        GoToFountainSpot,
        HammerSpot,
        GoToHammerSpot,
        Grabbed,
        Dropped,
        Talking,
        Petting,
    };

    /// Picks the sound that a keeper makes when picked up.
    enum class Gender { Female, Male, Other, Boy };

    /// Where the keeper idles, or, holding its own object, where its next walk starts.
    struct IdleSpot {
        Ref<Object> Location;
        Ref<::Habitat> Habitat;
    };

    /// A prop that the keeper has claimed, and the place from which it works on it.
    struct PropSpot {
        Ref<Object> PropLocation;
        Ref<::Prop> Prop;
    };

    /// A press must last this long before a drag picks the keeper up.
    static constexpr float PickUpDelay = 0.15f;
    /// The keeper's line stays this long after it is typed.
    static constexpr float LineLingerSeconds = 2.75f;
    /// A full page of the talk box stays this long before the next.
    static constexpr float PageSeconds = 2;
    /// Draw order of a keeper that is held or flying, above everything else of the sanctuary.
    static constexpr int RaisedSortingOrder = 100;
    static constexpr int GroundSortingOrder = 1;
    /// A held keeper closes this share of its distance to the finger in each frame.
    static constexpr float DragFollow = 0.5f;

    static void Describe(Schema<SanctuaryCharacter>& schema);

    SanctuaryCharacter();
    ~SanctuaryCharacter() override;

    /// Binds the keeper to a habitat, makes its states and sets the first.
    void Init(Ref<::Habitat> habitat);
    /// The only way to change state. A state without an object is logged and the current one stays.
    void SetState(State state);
    /// None before `Init`.
    std::optional<State> CurrentState() const;

    /// Moves the keeper to a habitat and its path graph.
    void SetCurrentHabitat(Ref<::Habitat> habitat);
    Ref<::Habitat> CurrentHabitat() const { return _currentHabitat; }

    /// Plays on track 0, unless that animation is already playing; a name that the skeleton lacks changes nothing.
    void SetAnimation(std::string_view name, bool loop);
    void ChangeSortingOrder(int order);
    bool FlipX() const;
    void SetFlipX(bool flip);

    // Spots, each from the current habitat's pools. An empty pool gives none.
    void ClaimNewIdleSpot();
    Ref<Object> ClaimClosestIdleSpot();
    void ReturnIdleSpot();
    void ClaimFountainSpot();
    void ReturnFountainSpot();
    void ClaimHammerSpot();
    void ReturnHammerSpot();
    void ClaimNewPropSpot();
    /// Gives a prop that the keeper claimed and never cleared back to its habitat.
    void ReleasePropSpot();
    void ClaimChopperLandingSpot();
    /// Where this keeper stands while the helicopter lands in its habitat; none when the habitat has no such place.
    Ref<Object> ChopperSpot() const;
    /// Gives back the spot that a walk toward it had claimed.
    void ReturnSpotOfWalk(State walk);
    /// Marks where the keeper stands as the start of its next walk.
    void MarkOwnPlace();

    const std::string& Name() const { return _name; }
    const std::optional<IdleSpot>& IdleSpotInfo() const { return _idleSpotInfo; }
    Ref<Object> FountainSpot() const { return _fountainSpot; }
    Ref<Object> HammerSpot() const { return _hammerSpot; }
    void SetIdleSpotInfo(std::optional<IdleSpot> spot) { _idleSpotInfo = spot; }
    Ref<Object> UpgradeSpot() const { return _upgradeSpot; }
    void SetUpgradeSpot(Ref<Object> spot) { _upgradeSpot = spot; }
    Ref<Object> GoToUpgradeSpot() const { return _goToUpgradeSpot; }
    void SetGoToUpgradeSpot(Ref<Object> spot) { _goToUpgradeSpot = spot; }
    const std::optional<PropSpot>& PropSpotInfo() const { return _propSpot; }
    void SetPropSpotInfo(std::optional<PropSpot> spot) { _propSpot = spot; }
    bool DoingProp() const { return _doingProp; }
    void SetDoingProp(bool doing) { _doingProp = doing; }
    bool Held() const { return _held; }
    bool Petting() const { return _petting; }
    void SetPetting(bool petting) { _petting = petting; }
    bool Teleporting() const { return _teleporting; }
    void SetTeleporting(bool teleporting) { _teleporting = teleporting; }
    State PreviousState() const { return _previousState; }
    const GameConfig::Narration& Liner() const { return _liner; }
    const std::vector<std::string>& IdleNames() const { return _idleNames; }
    const std::vector<std::string>& CelebrateNames() const { return _celebrateNames; }
    Ref<PathRequester> Seeker() const { return _seeker; }
    Ref<Object> Skeleton() const;
    /// Whether a tap or a drag is ignored now.
    bool IsBlocked() const;
    /// Whether a tap routine is running: from the tap until its line has gone.
    bool IsTalking() const { return _tapHandlerRoutine.IsRunning(); }

    Gender GetGender() const { return _gender; }
    float IdleDecideTimeMin() const { return _idleDecideTimeMin; }
    float IdleDecideTimeMax() const { return _idleDecideTimeMax; }
    float IdleChance() const { return _idleChance; }
    float PropTimeAnim() const { return _propTimeAnim; }
    float PropChance() const { return _propChance; }
    float FountainTime() const { return _fountainTime; }
    float FountainChance() const { return _fountainChance; }
    float HammerTimeMin() const { return _hammerTimeMin; }
    float HammerTimeMax() const { return _hammerTimeMax; }
    float HammerChance() const { return _hammerChance; }
    float DropTime() const { return _dropTime; }
    float UpgradeCelebrationTimeMin() const { return _upgradeCelebrationTimeMin; }
    float UpgradeCelebrationTimeMax() const { return _upgradeCelebrationTimeMax; }
    float PettingDecideTimeMin() const { return _pettingDecideTimeMin; }
    float PettingDecideTimeMax() const { return _pettingDecideTimeMax; }
    float WalkSpeedMin() const { return _walkSpeedMin; }
    float WalkSpeedMax() const { return _walkSpeedMax; }
    int ChopperSpotIndex() const { return _chopperSpotIndex; }
    float TypingDelay() const { return _typingDelay; }
    int MaxCharacters() const { return _maxCharacters; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void OnCreate() override;
    void OnUpdate() override;

    /// A drop target noticed the held keeper over it.
    bool OverProp = false;
    bool OverPet = false;
    /// The last drop landed off the walkable ground; cleared once the keeper is back on an idle spot.
    bool DroppedOnObstacle = false;
    /// Where the keeper stands to pet, and the pet; set by the pet it is dropped on.
    Ref<Object> PetSpot;
    Ref<SanctuaryPet> Pet;

private:
    void PickUp();
    void Drop();
    void ReactionSound();
    void SetCameraDraggable(bool draggable);
    void MoveDrag();
    Routine CoTapHandler();
    Routine CoDoMonolog(GameConfig::Narration line);
    Routine CoDoDialog(GameConfig::Narration line);
    void ShowTalkBox(bool show);
    /// Over the keeper's head, or under its feet where the head is so near the top of the view that the HUD's top
    /// bar would hide the line.
    void PlaceTalkBox();

    std::string _name;
    Gender _gender = Gender::Female;
    float _idleDecideTimeMin = 5;
    float _idleDecideTimeMax = 15;
    float _idleChance = 0.5f;
    float _propTimeAnim = 2;
    float _propChance = 0.5f;
    float _fountainTime = 3;
    float _fountainChance = 0.5f;
    float _hammerTimeMin = 5;
    float _hammerTimeMax = 10;
    float _hammerChance = 0.5f;
    float _dropTime = 2;
    float _upgradeCelebrationTimeMin = 1;
    float _upgradeCelebrationTimeMax = 3;
    float _pettingDecideTimeMin = 3;
    float _pettingDecideTimeMax = 10;
    float _walkSpeedMin = 1;
    float _walkSpeedMax = 3;
    int _chopperSpotIndex = 0;
    std::vector<std::string> _idleNames;
    std::vector<std::string> _celebrateNames;
    float _typingDelay = 0;
    int _maxCharacters = 0;

    Ref<SkeletonRenderer> _skeletonAnimation;
    Ref<SpriteRenderer> _shadow;
    Ref<SortingGroup> _sortingGroup;
    Ref<Object> _talkBox;
    Ref<Label> _talkLabel;
    /// Where the talk box stands over the head, as the scene placed it.
    Vec3 _talkBoxAbove{0};
    bool _talkBoxBelow = false;

    Ref<::Habitat> _currentHabitat;
    std::vector<std::unique_ptr<SanctuaryCharacterState>> _states;
    SanctuaryCharacterState* _state = nullptr;
    State _previousState = State::Idle;
    std::optional<IdleSpot> _idleSpotInfo;
    Ref<Object> _fountainSpot;
    Ref<Object> _hammerSpot;
    std::optional<PropSpot> _propSpot;
    Ref<Object> _upgradeSpot;
    Ref<Object> _goToUpgradeSpot;

    bool _held = false;
    bool _doingProp = false;
    bool _petting = false;
    bool _teleporting = false;
    Time::Ticks _tapTime = -1;
    Vec3 _cameraCenter{0};
    /// Where the pointer that holds the keeper was last seen, and through which camera.
    Vec2 _pointerPosition{0};
    Ref<Camera> _pointerCamera;
    std::string _currentAnimationName;
    GameConfig::Narration _liner;
    std::optional<GameConfig::Character> _settings;
    RoutineHandle _tapHandlerRoutine;
    RoutineHandle _monologCoroutine;
    Ref<PathRequester> _seeker;
};
