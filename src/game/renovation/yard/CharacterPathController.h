#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/data/config/records/Story.h"
#include "game/renovation/yard/PathSearch.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class AStar;
class CharacterActions;
class CharacterStateController;
class Label;

/// Where a yard character of the house view walks, and how: it picks a random walkable cell of its grid, searches a
/// path there and walks it cell by cell, follows a predefined path when it stops on a cell that has one, runs home
/// when it finds itself on a grid that is not one of its own, crosses to the linked grid when it stops on a
/// connector, and can be picked up by the player and dropped anywhere on the grids. `CharacterStateController`
/// draws it.
///
/// Positions are world x and y; a walking character stands at z -2 and a held one at z -10. Times are game seconds.
class CharacterPathController final : public Component,
                                      public PointerDownHandler,
                                      public PointerUpHandler,
                                      public DragHandler {
public:
    /// Chooses the reaction sound.
    enum class Gender { Female, Male, Other, Boy };

    static constexpr float WalkingZ = -2;
    static constexpr float HeldZ = -10;
    /// Running is this many times the walking speed.
    static constexpr float RunFactor = 3;
    /// A character this near its next cell has reached it.
    static constexpr float ArrivalDistance = 0.01f;
    /// A press must last this long before a drag picks the character up.
    static constexpr float PickUpDelay = 0.15f;
    /// A held character closes this share of its distance to the pointer at each drag event.
    static constexpr float DragFollow = 0.5f;
    /// A held character hangs this far above the pointer.
    static constexpr float DragAim = 1.2f;
    /// How long a character waits for another in its way before it goes somewhere else.
    static constexpr float BlockedWaitSeconds = 1.5f;
    /// After a failed search, at most this many other cells are tried in a frame.
    static constexpr int SearchesPerFrame = 3;
    /// With no cell within reach, the character idles this long before it tries again.
    static constexpr float RetrySeconds = 1;
    /// The set-up waits up to this long at random, so that characters do not all set off at once.
    static constexpr float MaxStartDelay = 2;
    /// After a conversation the same two characters keep apart this long, on the device clock.
    static constexpr double ConversationCoolDownSeconds = 10;
    /// A tap reaction that plays an idle or dance variant lasts this long.
    static constexpr float TapActionSeconds = 3;

    static void Describe(Schema<CharacterPathController>& schema);

    // Choosing where to go.
    /// Searches a path to the cell. When there is none, nothing is blocked: other cells within reach are tried over
    /// the next frames, and with none the character idles and tries again a second later.
    void PickNewNode(Ref<PathNode> cell);
    /// A random walkable cell of the current grid.
    void PickNewNode();
    bool FindPath(Ref<AStar> grid, Ref<PathNode> from, Ref<PathNode> to);
    bool FindPath();
    /// The path is used up: a predefined path of this cell, or somewhere new.
    void LookForNewPaths();
    /// Follows one of the cell's predefined paths, chosen at random.
    void SetPath(const PathNode& cell);
    void SetPath(const PathNodeList& path);

    // Walking.
    void DoMove();
    void SetWalkingDirection();
    /// The grid blocked a cell: a path through a blocked cell is searched again to the same destination, and a
    /// character whose own cell was blocked steps off it to the nearest free one.
    void CheckPath();
    /// Looks ahead for other characters in the way, and waits for them a while.
    void CheckPathNodes();

    // Placement.
    void MoveTo();
    void MoveTo(Ref<PathNode> cell);
    void MoveToNearestNode();
    void GoToFirstNode();
    void NodeLeft();
    void NodeRight();
    void NodeUp();
    void NodeDown();
    void RunTo(Ref<PathNode> cell);

    /// Sets the grid without joining its characters.
    void AttachToGrid(Ref<AStar> grid);
    /// Editor controls that ask nothing of a yard character.
    void ClearBehaviour() {}
    void MoveToNearestGrid() {}
    /// Leaves the current grid's characters and joins the new one's.
    void SetGrid(Ref<AStar> grid);

    // Held by the player.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// The first half of a drop: onto the nearest walkable cell of any grid.
    void DropPosition();
    /// The second half, once the landing has been played.
    void HitGround();
    void ReactionSound();

    // Actions.
    /// Starts the action offered at the cell, as the character stands beside it.
    void StartAction(PathNode& cell);
    /// Cuts the action under way short: the player grabs or taps the character, or a renovation completes.
    void InterruptAction();

    /// A renovation has completed: the character dances a while and then walks on.
    void HandleRenovationComplete();

    // Talking.
    /// Starts a conversation with a character of this grid that agrees to one; true when one has begun.
    bool CheckConversation();
    /// Asked of the other side: true when this character is free to talk with `other` in their zone.
    bool LetsTalk(CharacterPathController& other);
    /// Forgets the pair's cool-down once it has passed.
    void CheckConversationCoolDown(const CharacterPathController& other);
    void CoolConversation(const CharacterPathController& other);
    bool CoolingDownWith(const CharacterPathController& other) const;
    void SetTalking(bool talking, CharacterDirection direction, Ref<CharacterPathController> other);
    /// Turns the speech bubble toward the other character.
    void SetTalkPosition(const Object& other);
    /// A conversation bound to a cell: no cell holds one, so there is never one to start.
    bool CheckConversationKara(const PathNode& cell) const;
    Routine DoConversationKara(GameConfig::Conversation conversation, Ref<PathNode> cell);
    Ref<CharacterPathController> TalkingTo() const { return _talkingTo; }
    bool TapReactionRunning() const { return _tapHandlerRoutine.IsRunning(); }

    const std::vector<Ref<PathNode>>& Path() const { return _search.Path(); }
    Ref<PathNode> CurrentNode() const { return _search.CurrentNode(); }
    Ref<PathNode> DestinationNode() const { return _search.DestinationNode(); }
    const PathSearch& Search() const { return _search; }
    float CurrentSpeed() const { return _currentSpeed; }
    void SetCurrentSpeed(float speed) { _currentSpeed = speed; }
    int SocialZone() const { return _socialZone; }
    void SetSocialZone(int zone) { _socialZone = zone; }
    const std::string& CharacterName() const { return _characterName; }
    Ref<AStar> AStarGrid() const { return _search.Grid(); }
    Ref<CharacterStateController> StateController() const { return _stateController; }
    bool HasPath() const { return _hasPath; }
    bool Moving() const { return _moving; }
    bool Running() const { return _running; }
    bool Held() const { return _held; }
    bool Talking() const { return _talking; }
    bool DoingAction() const { return _doingAction; }
    void SetDoingAction(bool doing) { _doingAction = doing; }
    /// Walking pauses while this is off, as it is during an action.
    void SetMoving(bool moving) { _moving = moving; }
    Ref<CharacterActions> ActionManager() const { return _actionManager; }
    bool PathBlocked() const { return _pathBlocked; }
    /// Walking on a path now.
    bool Walking() const { return _moving && _hasPath && !_talking && !Path().empty(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine CoSetUp();
    Routine CoCelebrate();
    Routine PerformAction(Ref<PathNode> cell);
    /// The walk goes on after an action.
    void WalkOn();
    Routine TapHandler();
    Routine DoTapAction(std::string name);
    Routine DoConversation(Ref<CharacterPathController> other, GameConfig::Conversation conversation);
    /// Types the line out in the speech bubble, emptying it and going on when it is full.
    Routine DoDialog(GameConfig::Narration line);
    Routine DoMonolog(GameConfig::Narration line);
    /// Run on the partner of a character that is picked up mid-conversation.
    Routine InterruptConersation();
    /// Ends a talk cut short, freeing its zone.
    void StopTalking();
    void FreeZone();
    /// A bag in hand is taken on to where it goes; true when that is under way.
    bool CarryBag();
    /// The bag in hand, when the character carries one.
    bool CarryingBag() const;
    bool IsHome(const AStar& grid) const;
    bool HeadingHome() const;
    /// False when no connector leads home from here.
    bool GoHome();
    /// Tries other cells within reach after a failed search, a few a frame.
    void RetryPick();
    /// Moves onto the linked grid's cell when standing on a connector.
    void Cross();
    void PickUp();
    void FollowPointer(const PointerEvent& event);
    void PlaceOn(const Ref<PathNode>& cell);
    /// Starts the nearest action when the character stands beside its prop; true when one is under way.
    bool TryNearestAction(const PathNode& cell);
    /// The open cells beside the prop of the nearest action, along a row or a column.
    std::vector<Ref<PathNode>> BesideNearestAction() const;
    void ShowObject(const Ref<Object>& object, bool show);
    void SetCurrentNode(Ref<PathNode> cell) { _search.SetCurrentNode(cell); }

    std::string _characterName;
    float _moveSpeed = 1;
    bool _allowDiagonal = false;
    Ref<PathNode> _startNode;
    float _typingDelay = 0;
    int _maxCharacters = 0;
    Gender _gender = Gender::Female;
    Ref<CharacterStateController> _stateController;
    Ref<CharacterActions> _actionManager;
    Ref<Object> _talkBox;
    Ref<Label> _dialogText;
    Ref<Object> _targetIcon;
    bool _randomGrid = false;
    Ref<AStar> _aStar;
    std::vector<Ref<AStar>> _myGrids;

    PathSearch _search;
    bool _hasPath = false;
    bool _talking = false;
    bool _doingAction = false;
    bool _held = false;
    bool _running = false;
    bool _moving = false;
    bool _pathBlocked = false;
    double _blockedTime = 0;
    std::optional<GameConfig::Character> _settings;
    double _tapTime = -1;
    float _currentSpeed = 0;
    int _socialZone = PathNode::NoSocialZone;

    /// After a failed search: the cells that it found within reach, to try next.
    std::vector<Ref<PathNode>> _withinReach;
    bool _picking = false;
    /// With nothing within reach, the next try waits until then.
    double _retryTime = 0;

    Ref<CharacterPathController> _talkingTo;
    /// The partner, and the device-clock time until which the pair may not talk again.
    std::vector<std::pair<Ref<CharacterPathController>, double>> _conversationCoolDown;
    bool _subscribed = false;

    RoutineHandle _actionCoroutine;
    RoutineHandle _conversation;
    RoutineHandle _monologCoroutine;
    RoutineHandle _dialogRoutine;
    RoutineHandle _setUpRoutine;
    RoutineHandle _celebration;
    RoutineHandle _tapHandlerRoutine;
};
