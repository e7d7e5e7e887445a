/*
 * Walks a yard character over a grid of cells and lets other behaviour interrupt the walk: prop
 * actions, talks, tap reactions, the player's hand and the celebration. OnStart launches CoSetUp,
 * which waits for a grid, joins it and places the character; OnUpdate then steps along the path
 * that PickNewNode gets from _search. That path is stored backwards, with the next cell at the
 * back and the destination at the front. The flags _moving, _doingAction, _talking, _held and
 * _picking decide what a frame may do, so code that stops a routine must also put right the flags
 * which that routine would have restored.
 */
#include "game/renovation/yard/CharacterPathController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/renovation/house/DragHome.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/props/Prop.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterActions.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/PredefinedPath.h"
#include "game/renovation/yard/ThoughtController.h"

#include <charconv>
#include <cmath>

REGISTER_COMPONENT(CharacterPathController);

namespace {

// The placeholder takes the enum name of the character's gender; ReactionSound plays nothing for
// Gender::Other.
constexpr std::string_view ReactionSoundFormat = "{}Reaction";
/// How long a celebration's dance lasts once the renovation has finished.
constexpr float MinDanceSeconds = 2.5f;
constexpr float MaxDanceSeconds = 4;
/// The yard characters have no narration portraits, so what they say lives with the game's other texts.
constexpr std::string_view SpeechTable = LocalizationManager::DefaultTable;
/// Pauses in a conversation: after each line, and after the last.
constexpr float LinePauseSeconds = 1.2f;
// This comes on top of the last line's own pause, so the pair stands for 1.2 + 2 = 3.2 seconds
// after the final line.
constexpr float ConversationEndSeconds = 2;
// A monologue has no line pause, and its bubble stays up for this time, until SetTalking(false)
// hides it.
constexpr float MonologueEndSeconds = 2.75f;
/// A full speech bubble stays this long before it is emptied for the rest of the line.
constexpr float FullBubbleSeconds = 2;

// Conversation cool-downs are both set and tested on this clock, while the other timers here use
// Time::Now(). The two must not be mixed in one comparison.
double DeviceSeconds() {
    return DeviceClock::Monotonic().TotalSeconds();
}

/// The number after the word in a tap reaction's name, as "dance2" gives 2; 0 without one.
int NumberAfter(std::string_view name, std::string_view word) {
    // The word must occur in the name, as DoTapAction checks before it calls; npos plus the word's
    // length would wrap round to a meaningless offset.
    const std::size_t at = name.find(word);
    std::string_view rest = name.substr(at + word.size());
    int number = 0;
    // from_chars leaves the number untouched when no digits follow, which gives the 0. The callers
    // subtract 1, so "idle3" asks for index 2 and a bare "idle" for -1.
    std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return number;
}

// Leaves z out of distances, since z is set to WalkingZ or HeldZ here and says nothing about the
// cell.
Vec2 Flat(const Vec3& position) {
    return {position.x, position.y};
}

} // namespace

void CharacterPathController::Describe(Schema<CharacterPathController>& schema) {
    // The name is the key to both the character's settings and its conversations in the config.
    schema.Required("characterName", &CharacterPathController::_characterName);
    schema.Field("moveSpeed", &CharacterPathController::_moveSpeed);
    schema.Field("allowDiagonal", &CharacterPathController::_allowDiagonal);
    schema.Field("startNode", &CharacterPathController::_startNode);
    schema.Field("typingDelay", &CharacterPathController::_typingDelay);
    schema.Field("maxCharacters", &CharacterPathController::_maxCharacters);
    schema.Field("gender", &CharacterPathController::_gender);
    schema.Field("stateController", &CharacterPathController::_stateController);
    schema.Field("actionManager", &CharacterPathController::_actionManager);
    schema.Field("talkBox", &CharacterPathController::_talkBox);
    schema.Field("dialogText", &CharacterPathController::_dialogText);
    schema.Field("targetIcon", &CharacterPathController::_targetIcon);
    schema.Field("randomGrid", &CharacterPathController::_randomGrid);
    schema.Field("aStar", &CharacterPathController::_aStar);
    schema.Field("myGrids", &CharacterPathController::_myGrids);
    // Animation events and editor controls place the character directly.
    schema.Handler("CheckPathNodes", &CharacterPathController::CheckPathNodes);
    schema.Handler("MoveToNearestNode", &CharacterPathController::MoveToNearestNode);
    schema.Handler("GoToFirstNode", &CharacterPathController::GoToFirstNode);
    schema.Handler("NodeLeft", &CharacterPathController::NodeLeft);
    schema.Handler("NodeRight", &CharacterPathController::NodeRight);
    schema.Handler("NodeUp", &CharacterPathController::NodeUp);
    schema.Handler("NodeDown", &CharacterPathController::NodeDown);
    schema.Handler("ClearBehaviour", &CharacterPathController::ClearBehaviour);
    schema.Handler("MoveToNearestGrid", &CharacterPathController::MoveToNearestGrid);
}

// Set-up

void CharacterPathController::OnStart() {
    // No zone until the first arrival in DoMove: LetsTalk refuses without one, so no talk can
    // start before then.
    _socialZone = PathNode::NoSocialZone;
    // The search is replaced whole, so its settings must be given again: the diagonal rule here,
    // and the grid below, once the random choice among the character's grids has been made.
    _search = PathSearch();
    _search.SetAllowDiagonal(_allowDiagonal);
    _doingAction = false;
    // Without a config entry for the name _settings is not filled in, and TapHandler returns at
    // once when it is empty.
    if (const GameConfig::Config* config = ConfigPlugin::Current()) {
        if (const GameConfig::Character* character = config->GetCharacter(_characterName)) {
            _settings = *character;
        }
    }
    if (_randomGrid && !_myGrids.empty()) {
        // The integer Range is used as leaving out its upper bound, here and wherever else it
        // picks an index.
        _aStar = _myGrids[std::size_t(Random::Shared().Range(0, int(_myGrids.size())))];
    }
    _search.SetGrid(_aStar);
    _setUpRoutine = StartRoutine(CoSetUp());
}

// Other things can happen during the waits, such as a pick-up, so _held and the current node are
// read after them and not carried over from before.
Routine CharacterPathController::CoSetUp() {
    ShowObject(_targetIcon, false);
    ShowObject(_talkBox, false);
    if (_stateController) {
        // Down first, so that Up is applied even when the facing already reads Up.
        _stateController->SetDirection(CharacterDirection::Down);
        _stateController->SetDirection(CharacterDirection::Up);
    }
    // The random delay keeps characters that start together from idling and walking in step.
    co_await Seconds(Random::Shared().Range(0.0f, MaxStartDelay));
    if (_stateController) {
        _stateController->DoIdle(0);
    }
    // A character may start without a grid and be given one later, by AttachToGrid for instance.
    // The steps below use the grid without testing it again.
    co_await Until([this] { return static_cast<bool>(AStarGrid()); });
    if (!AStarGrid()->IsAttached(*this)) {
        AStarGrid()->AddCharacter(*this);
    }
    // The flag keeps a repeated set-up from subscribing a second time.
    if (const Ref<HomeScreen> screen = HomeScreen::Instance(); screen && !_subscribed) {
        screen->OnRenovationComplete.Subscribe(this, &CharacterPathController::HandleRenovationComplete);
        _subscribed = true;
    }
    _conversationCoolDown.clear();
    // A character picked up before now is placed by its drop instead, also once it has been let go.
    if (!_held && !CurrentNode()) {
        // Should there be no cell to stand on, the current node stays null: MoveTo then does
        // nothing, and PickNewNode treats it as a failed search and arranges a retry.
        SetCurrentNode(_startNode ? _startNode : AStarGrid()->GetRandomWalkableNode());
        MoveTo();
        if (_stateController && CurrentNode()) {
            _stateController->DoDepth(CurrentNode()->Depth());
        }
        PickNewNode();
    }
    // The first search may fail and be left to RetryPick, so the walk waits for a path. A
    // character held at this point is skipped, because HitGround sets _moving itself.
    co_await Until([this] { return _hasPath; });
    if (!_held) {
        _moving = true;
    }
}

void CharacterPathController::ShowObject(const Ref<Object>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// Per frame

void CharacterPathController::OnUpdate() {
    // The order of these tests is their precedence: a talk stops everything, then come the way
    // home, a carried bag, a blocked path and a failed search, and only then a step along the
    // path. A test that takes the frame returns, so the ones after it do not run.
    if (_talking) {
        return;
    }
    // GoHome stands last because it changes the walk. Once it has found a path, HeadingHome keeps
    // it from being called again; if its search failed, _picking does.
    if (!_held && !_picking && !_myGrids.empty() && AStarGrid() && !IsHome(*AStarGrid()) && !HeadingHome() &&
        GoHome()) {
        return;
    }
    if (!_held && CarryBag()) {
        return;
    }
    // CheckPathNodes raises this flag. The character stands until BlockedWaitSeconds have passed,
    // then gives up its destination for a random cell. An action under way is not held up by the
    // block.
    if (_pathBlocked && !_doingAction) {
        if (Time::Now() - _blockedTime > BlockedWaitSeconds) {
            _running = false;
            _hasPath = false;
            _pathBlocked = false;
            PickNewNode();
        }
        return;
    }
    // _picking means that the last search failed, so there is no path to step along until a retry
    // succeeds.
    if (_picking && !_held) {
        RetryPick();
        return;
    }
    if (_moving && _hasPath) {
        if (Path().empty()) {
            LookForNewPaths();
        } else {
            DoMove();
        }
    }
}

// The prop in hand decides, not a flag, so the answer still holds when the action that took up the
// bag has been cut short.
bool CharacterPathController::CarryingBag() const {
    const Ref<Prop> carried = _stateController ? _stateController->PropSprite() : nullptr;
    return carried && carried->PropType() == Props::Garbage;
}

bool CharacterPathController::CarryBag() {
    if (_doingAction || !CarryingBag() || !_stateController->PropSprite()->MyNode) {
        return false;
    }
    // The bag's walk was cut short, by a drop or a tap: its cell's trigger still says where it goes.
    CharacterActionTrigger carrying = _stateController->PropSprite()->MyNode->Trigger();
    // This is a copy, so the cell's own trigger keeps its action while the state controller gets
    // one that reads TakeOutTrash.
    carrying.SetAction(CharacterAction::TakeOutTrash);
    _stateController->SetCurrentTrigger(carrying);
    // With the flag set, DoMove starts the drop on reaching the destination, and CarryBag itself
    // returns false in the frames that follow.
    _doingAction = true;
    const Ref<PathNode> destination = carrying.ActionDestination();
    // The front of the path is its last cell, so a walk that already ends at the destination is
    // kept instead of being searched for again.
    if (Path().empty() || Path().front() != destination) {
        PickNewNode(destination);
    }
    return true;
}

bool CharacterPathController::IsHome(const AStar& grid) const {
    // A character without grids of its own is at home on any grid, so it has no way home to look
    // for.
    return _myGrids.empty() ||
           std::ranges::any_of(_myGrids, [&grid](const Ref<AStar>& each) { return each.Get() == &grid; });
}

bool CharacterPathController::HeadingHome() const {
    if (Path().empty()) {
        return false;
    }
    // The last cell of the path decides: it must be a connector whose other side lies on one of
    // the character's own grids. DoMove crosses over once that cell is reached.
    const Ref<PathNode>& destination = Path().front();
    return destination && destination->IsConnector() && destination->GridConnection() &&
           destination->GridConnection()->Grid() && IsHome(*destination->GridConnection()->Grid());
}

bool CharacterPathController::GoHome() {
    // Asks for a connector to the first of the character's own grids. The result is true once a
    // connector is found, even if the search for a path to it failed; _picking is then set and the
    // retries take over.
    const Vec3 position = GetObject().Position();
    const Ref<PathNode> way =
        _myGrids.front() ? AStarGrid()->GetConnection(*_myGrids.front(), position.x, position.y) : nullptr;
    if (!way) {
        // No connector leads home from here: the character stays and wanders where it is.
        return false;
    }
    Log::Info("FIND MY WAY HOME");
    PickNewNode(way);
    // PickNewNode has already set speed and state from the old value of _running, so both must be
    // worked out again after the change.
    _running = true;
    SetWalkingDirection();
    return true;
}

// Choosing where to go

bool CharacterPathController::FindPath(Ref<AStar> grid, Ref<PathNode> from, Ref<PathNode> to) {
    return _search.FindPath(grid, from, to);
}

bool CharacterPathController::FindPath() {
    return _search.FindPath();
}

void CharacterPathController::PickNewNode() {
    // Without a grid the null cell goes on as a failed search, which arranges the retry.
    PickNewNode(AStarGrid() ? AStarGrid()->GetRandomWalkableNode() : nullptr);
}

// On success the path lies in _search and _hasPath is set. On failure the cells that the search
// closed are collected for RetryPick. _moving is left alone either way, so a caller that starts
// from a standstill must set it.
void CharacterPathController::PickNewNode(Ref<PathNode> cell) {
    _search.SetDestinationNode(cell);
    if (cell && CurrentNode() && FindPath()) {
        _picking = false;
        _hasPath = true;
        SetWalkingDirection();
        return;
    }
    // The fault may lie with the start as well as with the destination, so nothing is blocked; the cells that the
    // search did reach are the ones worth trying.
    Log::Info("Could not find path to node {}", cell ? cell->GetObject().Name() : std::string("(none)"));
    _hasPath = false;
    // The character's own cell is left out, as a walk to it would lead nowhere.
    _withinReach.clear();
    for (const Ref<PathNode>& reached : _search.ClosedNodes()) {
        if (reached && reached != CurrentNode()) {
            _withinReach.push_back(reached);
        }
    }
    // A first failure with cells to try may be retried at once, while one with none waits
    // RetrySeconds. A failure during the retries that still leaves cells keeps the time as it
    // stands, so the next attempt is not put off.
    if (!_picking || _withinReach.empty()) {
        _retryTime = _withinReach.empty() ? Time::Now() + RetrySeconds : Time::Now();
    }
    if (_withinReach.empty() && _stateController) {
        _stateController->DoAction(CharacterAction::Idle);
    }
    _picking = true;
}

void CharacterPathController::RetryPick() {
    if (Time::Now() < _retryTime) {
        return;
    }
    // A success clears _picking and ends the loop; a failure rebuilds _withinReach, so the next
    // attempt draws from the cells of the latest search. SearchesPerFrame limits the cost of one
    // frame, and later updates go on from there.
    for (int attempt = 0; attempt < SearchesPerFrame && _picking; ++attempt) {
        // A cell may have been destroyed or taken up since it was listed.
        std::erase_if(_withinReach, [](const Ref<PathNode>& each) { return !each || each->Blocked(); });
        if (_withinReach.empty()) {
            // Nothing was within reach, or the grid has changed since: a fresh random cell.
            PickNewNode();
            return;
        }
        PickNewNode(_withinReach[std::size_t(Random::Shared().Range(0, int(_withinReach.size())))]);
    }
}

void CharacterPathController::LookForNewPaths() {
    // Called when the path is used up. A bag in hand goes first, so that the character heads for
    // the place of the drop; then a predefined path that starts at this cell; then a random cell.
    if (_doingAction && _stateController && _stateController->CurrentAction() == CharacterAction::TakeOutTrash &&
        CarryingBag()) {
        PickNewNode(_stateController->CurrentTrigger().ActionDestination());
        return;
    }
    const Ref<PathNode> current = CurrentNode();
    if (current && !current->Paths().empty()) {
        SetPath(*current);
        return;
    }
    _hasPath = false;
    PickNewNode();
}

void CharacterPathController::SetPath(const PathNode& cell) {
    const std::vector<Ref<PredefinedPath>>& paths = cell.Paths();
    // The cell must have at least one path, as LookForNewPaths has checked: with an empty list
    // there would be nothing to index.
    const Ref<PredefinedPath>& chosen = paths[std::size_t(Random::Shared().Range(0, int(paths.size())))];
    SetPath(chosen->Path());
}

void CharacterPathController::SetPath(const PathNodeList& path) {
    std::vector<Ref<PathNode>>& walk = _search.Path();
    // Reversed, because the walk takes cells from the back: a path A, B, C is stored as C, B, A,
    // and A is walked to first.
    walk.assign(path.Nodes().rbegin(), path.Nodes().rend());
    // DoMove uses its target without a null test, so empty entries must go before the walk starts.
    std::erase_if(walk, [](const Ref<PathNode>& each) { return !each; });
    if (walk.empty()) {
        _hasPath = false;
        return;
    }
    // The character is put on the first cell at once instead of walking to it. The cell stays in
    // the path, so the next DoMove finds it reached, pops it and makes the usual checks there.
    SetCurrentNode(walk.back());
    MoveTo();
    _hasPath = true;
}

// Walking

void CharacterPathController::DoMove() {
    // Takes one step towards the cell at the back of the path, which must not be empty; OnUpdate
    // sees to that. On arrival the order is the bag's drop, a nearby action, a talk and then the
    // next cell, and whichever takes over returns before the step.
    const Ref<PathNode> target = Path().back();
    const Vec2 goal = target->Position2D();
    const Vec3 position = GetObject().Position();
    if (glm::length(Flat(position) - goal) < ArrivalDistance) {
        if (_stateController) {
            _stateController->DoDepth(target->Depth());
        }
        // Set before the checks below, since SetWalkingDirection compares the current cell with
        // the next one and Cross reads its connection.
        SetCurrentNode(target);
        _search.Path().pop_back();
        _socialZone = target->SocialZone();
        // The bag has reached its place. PerformAction accepts the drop although _doingAction is
        // already set, and while the flag stands no other action, talk or step follows in this
        // frame.
        if (_doingAction && _stateController && _stateController->CurrentTrigger().ActionDestination() == target) {
            Log::Info("Check Drop Trash");
            StartAction(*target);
            if (_doingAction) {
                Log::Info("Dropping Trash - Moving = {}", _moving);
                return;
            }
        }
        // Actions and talks are offered on arrival, so the character counts as on a cell when one
        // begins. An action nearby goes before a talk.
        if (TryNearestAction(*target)) {
            return;
        }
        if (!_doingAction && CheckConversation()) {
            return;
        }
        if (!Path().empty()) {
            SetWalkingDirection();
        } else if (target->IsConnector() && target->GridConnection()) {
            // A connector is crossed only as the last cell of a path; in the middle of one it is
            // walked over. The return matters: Cross has moved the character, and the step below
            // would pull it back towards the old goal.
            Cross();
            return;
        }
    }
    // After an arrival this still aims at the cell just reached and closes the rest of
    // ArrivalDistance. The next cell becomes the goal in the next frame.
    const Vec2 toGoal = goal - Flat(position);
    const float reach = _currentSpeed * Time::Delta();
    const float distance = glm::length(toGoal);
    // A long frame cannot overshoot: at speed 2 and a frame of 0.1 seconds the reach is 0.2, so
    // from 0.15 away the character lands on the goal, and from 1 away it moves 0.2. The first case
    // also covers a distance of 0, which could not be divided by.
    const Vec2 next = distance <= reach ? goal : Flat(position) + toGoal / distance * reach;
    GetObject().SetPosition(Vec3(next, WalkingZ));
}

std::vector<Ref<PathNode>> CharacterPathController::BesideNearestAction() const {
    // Characters act from a cell beside the prop, not from the prop's own. The list is empty
    // without an action manager, a grid or an action, so callers need no tests of their own.
    const Ref<PathNode> prop =
        _actionManager && AStarGrid() ? _actionManager->NearestActionCell(*AStarGrid()) : nullptr;
    return prop ? AStarGrid()->GetAdjacentNodes(*prop, false) : std::vector<Ref<PathNode>>();
}

bool CharacterPathController::TryNearestAction(const PathNode& cell) {
    if (_doingAction || std::ranges::none_of(BesideNearestAction(),
                                             [&cell](const Ref<PathNode>& each) { return each.Get() == &cell; })) {
        return false;
    }
    // Reached only when the list held this cell, which proves that the action manager and the grid
    // exist.
    return _actionManager->PerformNearestAction(*this, *AStarGrid());
}

void CharacterPathController::Cross() {
    // DoMove has checked that the connection is there. It may lead to the same grid, in which case
    // only the place changes. The path is empty afterwards, so the next update looks for a walk
    // from the new cell.
    const Ref<PathNode> other = CurrentNode()->GridConnection();
    if (other->Grid() && other->Grid() != AStarGrid()) {
        SetGrid(other->Grid());
    }
    PlaceOn(other);
}

void CharacterPathController::SetWalkingDirection() {
    // The speed is set before the early return, so that a character without a path also gets back
    // the speed that SetTalking had put to 0.
    _currentSpeed = _running ? _moveSpeed * RunFactor : _moveSpeed;
    const Ref<PathNode> current = CurrentNode();
    if (Path().empty() || !current || !_stateController) {
        return;
    }
    const PathNode& next = *Path().back();
    CharacterDirection facing = CharacterDirection::Down;
    // Rows grow downwards and columns to the right. A diagonal step gets one of the four facings:
    // from row 2, column 2, a step to row 1, column 1 faces Left, to row 3, column 1 Down, to row
    // 1, column 3 Up, and to row 3, column 3 Right.
    if (next.Column() == current->Column()) {
        facing = next.Row() >= current->Row() ? CharacterDirection::Down : CharacterDirection::Up;
    } else if (next.Row() == current->Row()) {
        facing = next.Column() >= current->Column() ? CharacterDirection::Right : CharacterDirection::Left;
    } else if (next.Column() < current->Column()) {
        facing = next.Row() < current->Row() ? CharacterDirection::Left : CharacterDirection::Down;
    } else {
        facing = next.Row() < current->Row() ? CharacterDirection::Up : CharacterDirection::Right;
    }
    _stateController->SetDirection(facing);
    _stateController->SetState(_running ? CharacterState::Run : CharacterState::Walk);
}

void CharacterPathController::CheckPath() {
    // A cell taken up under the character's feet, as by litter spilled there, is no place to stand: the character
    // counts as on the nearest free cell beside it, and walks from where it is.
    if (const Ref<PathNode> standing = CurrentNode(); !_held && standing && standing->Blocked() && AStarGrid()) {
        const Vec3 at = GetObject().Position();
        // The cells around come first and the whole grid only when none of them is free, so that
        // the character counts as close to where it is seen.
        Ref<PathNode> free = AStar::GetNearestWalkableNode(at.x, at.y, AStarGrid()->GetAdjacentNodes(*standing, true));
        free = free ? free : AStarGrid()->GetNearestWalkableNode(at.x, at.y);
        if (free) {
            SetCurrentNode(free);
            // The old path began at the cell now blocked, so it is searched again from the new
            // one, to the same destination.
            if (_hasPath) {
                _hasPath = false;
                PickNewNode(DestinationNode());
            }
            return;
        }
    }
    // One blocked cell anywhere ahead is enough to search again. Should that fail, PickNewNode
    // falls back on the cells within reach.
    if (_hasPath && std::ranges::any_of(Path(), [](const Ref<PathNode>& each) { return each && each->Blocked(); })) {
        _hasPath = false;
        PickNewNode(DestinationNode());
    }
}

void CharacterPathController::CheckPathNodes() {
    if (!AStarGrid()) {
        return;
    }
    // A call that finds a block starts the wait in OnUpdate afresh, and a call that finds none
    // lifts it at once.
    _pathBlocked = !AStarGrid()->WillNodeBeBlocked(*this).empty();
    if (_pathBlocked) {
        _blockedTime = Time::Now();
        if (_stateController) {
            _stateController->DoAction(CharacterAction::Idle);
        }
    }
}

// Placement

void CharacterPathController::MoveTo() {
    if (const Ref<PathNode> current = CurrentNode()) {
        GetObject().SetPosition(Vec3(current->Position2D(), WalkingZ));
    }
}

void CharacterPathController::MoveTo(Ref<PathNode> cell) {
    // A trigger may have no ActionDestination, and PerformAction and InterruptAction pass it on
    // unchecked; the character then stays where it is.
    if (!cell) {
        Log::Warning("Passed node was null on {} this shouldn't happen.", GetObject().Name());
        return;
    }
    SetCurrentNode(cell);
    MoveTo();
}

// Unlike MoveTo, this also brings the depth into line with the cell, and the cell must not be
// null.
void CharacterPathController::PlaceOn(const Ref<PathNode>& cell) {
    SetCurrentNode(cell);
    MoveTo();
    if (_stateController) {
        _stateController->DoDepth(cell->Depth());
    }
}

void CharacterPathController::MoveToNearestNode() {
    const Vec3 position = GetObject().Position();
    if (const Ref<PathNode> nearest =
            AStarGrid() ? AStarGrid()->GetNearestWalkableNode(position.x, position.y) : nullptr) {
        PlaceOn(nearest);
    }
}

void CharacterPathController::GoToFirstNode() {
    if (const Ref<PathNode> first = AStarGrid() ? AStarGrid()->GetFirstNode() : nullptr) {
        SetCurrentNode(first);
        MoveTo();
    }
}

void CharacterPathController::NodeLeft() {
    // The character is placed at once, and its path is left alone. Having no current cell ends in
    // the same log line as standing at the edge; the three handlers below work alike.
    if (const Ref<PathNode> cell = CurrentNode() ? AStarGrid()->GetLeftNode(*CurrentNode()) : nullptr) {
        PlaceOn(cell);
    } else {
        Log::Info("END OF ROW");
    }
}

void CharacterPathController::NodeRight() {
    if (const Ref<PathNode> cell = CurrentNode() ? AStarGrid()->GetRightNode(*CurrentNode()) : nullptr) {
        PlaceOn(cell);
    } else {
        Log::Info("END OF ROW");
    }
}

void CharacterPathController::NodeUp() {
    if (const Ref<PathNode> cell = CurrentNode() ? AStarGrid()->GetUpNode(*CurrentNode()) : nullptr) {
        PlaceOn(cell);
    } else {
        Log::Info("END OF COLUMN");
    }
}

void CharacterPathController::NodeDown() {
    if (const Ref<PathNode> cell = CurrentNode() ? AStarGrid()->GetDownNode(*CurrentNode()) : nullptr) {
        PlaceOn(cell);
    } else {
        Log::Info("END OF COLUMN");
    }
}

void CharacterPathController::RunTo(Ref<PathNode> cell) {
    PickNewNode(cell);
    // Set after the search, as in GoHome, and followed by a fresh speed and state. Even if the
    // search failed, _moving stands, so the run begins once a retry finds a path. _running lasts
    // beyond this walk, until a drop or a blocked path clears it.
    _running = true;
    _moving = true;
    SetWalkingDirection();
}

void CharacterPathController::AttachToGrid(Ref<AStar> grid) {
    // The field and the search must name the same grid, or cells would come from one and paths
    // from the other. The grid's own list of characters is not touched here; SetGrid looks after
    // that.
    _aStar = grid;
    _search.SetGrid(grid);
}

void CharacterPathController::SetGrid(Ref<AStar> grid) {
    // The character must leave the old grid's list before AttachToGrid replaces the grid. The
    // IsAttached tests keep it from being listed twice.
    if (AStarGrid() && AStarGrid()->IsAttached(*this)) {
        AStarGrid()->RemoveCharacter(*this);
    }
    AttachToGrid(grid);
    if (grid && !grid->IsAttached(*this)) {
        grid->AddCharacter(*this);
    }
}

// Held by the player

void CharacterPathController::OnPointerDown(const PointerEvent& /*event*/) {
    // OnDrag measures the hold from here; -1 stands for no press.
    _tapTime = Time::Now();
}

void CharacterPathController::OnDrag(const PointerEvent& event) {
    // Only a drag event lifts the character, and only after PickUpDelay, so a short swipe or a
    // still hold ends as a tap in OnPointerUp.
    if (_held) {
        FollowPointer(event);
    } else if (_tapTime >= 0 && Time::Now() - _tapTime >= PickUpDelay) {
        PickUp();
    }
}

void CharacterPathController::OnPointerUp(const PointerEvent& /*event*/) {
    _tapTime = -1;
    if (!_held) {
        const Ref<DragHome> view = DragHome::Instance();
        // A release that belongs to a pinch is no tap, and a further tap during a reaction or a
        // talk is ignored, so reactions do not pile up.
        if (!(view && view->Pinching()) && !_tapHandlerRoutine.IsRunning() && !_talking) {
            _tapHandlerRoutine = StartRoutine(TapHandler());
        }
        return;
    }
    if (_stateController) {
        // HitGround is handed over as the callback that ends the drop, and _held stays true until
        // it runs. Without a state controller nobody would call it, so both halves of the drop are
        // done below at once.
        _stateController->SetGrabbed(false, {this, &CharacterPathController::HitGround});
    } else {
        DropPosition();
        HitGround();
    }
}

void CharacterPathController::PickUp() {
    _held = true;
    ReactionSound();
    ShowObject(_targetIcon, true);
    // The set-up goes on, so that a character grabbed in its first seconds still joins its grid.
    _celebration.Stop();
    // Stopping the tap reaction skips the lines that restore its flags. InterruptAction below
    // deals with _doingAction, and HitGround sets _moving again.
    _tapHandlerRoutine.Stop();
    _moving = false;
    _picking = false;
    if (_doingAction) {
        InterruptAction();
    }
    if (_stateController) {
        _stateController->SetState(CharacterState::Grabbed);
        _stateController->SetGrabbed(true);
    }
    if (_talking && _talkingTo) {
        // Taken before StopTalking, which clears _talkingTo. The conversation runs as a routine of
        // whichever character began it, so each side has to stop its own.
        const Ref<CharacterPathController> partner = _talkingTo;
        StopTalking();
        partner->StartRoutine(partner->InterruptConersation());
    } else if (_talking) {
        Log::Info("FIXING MONOLOGUE");
        StopTalking();
    }
}

void CharacterPathController::FollowPointer(const PointerEvent& event) {
    const Ref<Camera> camera = event.pressCamera;
    if (!camera) {
        return;
    }
    const Vec2 pointer = camera->ScreenToWorld(event.position);
    const Vec3 held = GetObject().Position();
    // Each drag event closes the share DragFollow of the gap to a point DragAim from the pointer:
    // were the share 0.5, a gap of 2 would shrink to 1. The pace therefore depends on the events,
    // not on time.
    float y = held.y + (pointer.y + DragAim - held.y) * DragFollow;
    float x = held.x + (pointer.x - held.x) * DragFollow;
    // Held near an edge of the screen, the character pulls the view along.
    const Ref<DragHome> view = DragHome::Instance();
    const Vec2 limits = view ? view->DragLimits() : Vec2(0);
    // The bounds lie evenly around 0: with a size of 5, an aspect of 2 and limits of 1 and 1, top
    // is 4 and side is 9. Without a DragHome the limits are 0 and nothing scrolls, but the
    // position is still clamped.
    const float top = camera->OrthoSize() - limits.y;
    const float side = camera->OrthoSize() * camera->Aspect() - limits.x;
    if (y > top) {
        if (view) {
            view->ScrollUp();
        }
        y = top;
    } else if (y < -top) {
        if (view) {
            view->ScrollDown();
        }
        y = -top;
    }
    if (x > side) {
        if (view) {
            view->ScrollRight();
        }
        x = side;
    } else if (x < -side) {
        if (view) {
            view->ScrollLeft();
        }
        x = -side;
    }
    // The character keeps HeldZ until MoveTo puts it back on WalkingZ at the landing.
    GetObject().SetPosition(Vec3(x, y, HeldZ));
}

void CharacterPathController::DropPosition() {
    _running = false;
    const Vec3 position = GetObject().Position();
    const Ref<PathNode> landing = AStar::GetClosestGridNode(position.x, position.y);
    if (!landing) {
        return;
    }
    // The lookup above names no grid, so the landing cell may belong to another one. The grid must
    // change before BesideNearestAction is called, since that looks for actions on the current
    // grid.
    if (landing->Grid() && landing->Grid() != AStarGrid()) {
        SetGrid(landing->Grid());
    }
    // Dropped by a prop, the character lands beside it.
    const Ref<PathNode> beside = AStar::GetNearestWalkableNode(position.x, position.y, BesideNearestAction());
    PlaceOn(beside ? beside : landing);
    // With the landing cell as destination, HitGround makes a path of that one cell. DoMove then
    // finds it reached at once and offers the actions and talks of that place.
    _search.SetDestinationNode(CurrentNode());
}

void CharacterPathController::HitGround() {
    _held = false;
    ShowObject(_targetIcon, false);
    // The old path led on from where the character was picked up.
    _search.Path().clear();
    const Ref<PathNode> actionDestination =
        _doingAction && _stateController ? _stateController->CurrentTrigger().ActionDestination() : nullptr;
    if (actionDestination) {
        // Put down with the bag still in hand, the character takes it on.
        PickNewNode(actionDestination);
        _stateController->CompleteTrashGrab();
        _moving = true;
        SetWalkingDirection();
        return;
    }
    if (const Ref<PathNode> destination = DestinationNode()) {
        _search.Path().push_back(destination);
        _hasPath = true;
    }
    _moving = true;
    SetWalkingDirection();
}

void CharacterPathController::ReactionSound() {
    if (_gender != Gender::Other) {
        Audio::Play(fmt::format(ReactionSoundFormat, EnumName(_gender)));
    }
}

// Celebration

void CharacterPathController::HandleRenovationComplete() {
    // A second completion restarts the celebration instead of running two at once. The new run
    // finds _moving already false and so ends by picking a fresh walk.
    _celebration.Stop();
    _celebration = StartRoutine(CoCelebrate());
}

Routine CharacterPathController::CoCelebrate() {
    const bool wasMoving = _moving;
    _moving = false;
    // The bubble and the routines of the talk end here, but _talking stays set until the dance is
    // over. That keeps OnUpdate from walking and LetsTalk from agreeing to another talk.
    if (_talking) {
        ShowObject(_talkBox, false);
        _talkingTo = nullptr;
        _conversation.Stop();
        _monologCoroutine.Stop();
        FreeZone();
    }
    if (_doingAction) {
        InterruptAction();
    }
    if (_stateController) {
        _stateController->Dance();
    }
    if (const Ref<HomeScreen> screen = HomeScreen::Instance()) {
        co_await While([screen] { return screen && screen->InProgress(); });
    }
    co_await Seconds(Random::Shared().Range(MinDanceSeconds, MaxDanceSeconds));
    if (_stateController) {
        _stateController->DontDance(true);
    }
    co_await EndOfFrame();
    _moving = wasMoving;
    // An action interrupted above does not resume, and its WalkOn will not run, so a character
    // that was standing still needs a new walk from here.
    if (!wasMoving && !_talking) {
        PickNewNode();
        _moving = true;
    }
    // SetTalking had put the speed to 0, and SetWalkingDirection brings it back.
    if (_talking) {
        _talking = false;
        _moving = true;
        SetWalkingDirection();
    }
}

// Actions

void CharacterPathController::StartAction(PathNode& cell) {
    // The routine goes on after this call returns, so it takes the cell as a Ref. InterruptAction
    // needs the handle to stop it.
    _actionCoroutine = StartRoutine(PerformAction(&cell));
}

Routine CharacterPathController::PerformAction(Ref<PathNode> cell) {
    CharacterActionTrigger& trigger = cell->Trigger();
    // Dropping the trash is the second half of an action already under way, so it alone may begin
    // while _doingAction is set.
    if (_doingAction && trigger.Action() != CharacterAction::DropTrash) {
        co_return;
    }
    const bool available = trigger.IsAvailable();
    // This action is only a change of place: the character is put on the destination and walks on,
    // whatever IsAvailable said.
    if (trigger.Action() == CharacterAction::ConvoKara) {
        MoveTo(trigger.ActionDestination());
        _doingAction = false;
        _moving = true;
    } else if (available && _stateController && _stateController->WillDo(trigger.Action())) {
        _doingAction = true;
        _moving = false;
        _stateController->DoAction(trigger);
        // A custom duration alone decides the length; otherwise the action lasts for as long as
        // the state controller is busy.
        if (trigger.CustomDuration()) {
            co_await Seconds(trigger.GetDuration());
        } else {
            co_await While([this] { return _stateController && _stateController->Busy(); });
        }
        // A bag taken up is still to be carried to its place.
        if (!CarryingBag()) {
            _doingAction = false;
            // Releases the action for the next user after a normal end; InterruptAction does it
            // for one that is cut short.
            trigger.InUse = false;
            _stateController->EndAction();
        }
        WalkOn();
    } else if (available && _stateController && _stateController->WillDo(CharacterAction::Shrug) &&
               _stateController->ShouldIgnore(trigger.Action()) && !_doingAction) {
        // The character would not do the action itself, so the shrug takes its place, without
        // touching InUse or calling EndAction.
        _doingAction = true;
        _moving = false;
        _stateController->DoAction(CharacterAction::Shrug);
        co_await While([this] { return _stateController && _stateController->Busy(); });
        _doingAction = false;
        WalkOn();
    }
    // Also reached when nothing was done, so the manager is told of a refused action as well.
    if (_actionManager) {
        _actionManager->ClearAction(*cell);
    }
    _actionCoroutine = RoutineHandle();
}

void CharacterPathController::WalkOn() {
    // An action can begin in the middle of a walk, and what is left of that path is taken up
    // again.
    if (Path().empty()) {
        PickNewNode();
    } else {
        SetWalkingDirection();
    }
    _moving = true;
}

void CharacterPathController::InterruptAction() {
    // This return leaves _doingAction set, and HitGround takes that as the sign to carry the bag
    // on.
    if (_stateController && _stateController->CurrentAction() == CharacterAction::TakeOutTrash && CarryingBag()) {
        // The bag stays in hand, and the walk to where it goes is still to come.
        _actionCoroutine.Stop();
        _actionCoroutine = RoutineHandle();
        return;
    }
    // Stopping PerformAction skips its closing lines, so their work is done here: InUse is
    // released and _doingAction cleared.
    if (_actionCoroutine.IsRunning() && _stateController) {
        _actionCoroutine.Stop();
        _actionCoroutine = RoutineHandle();
        const CharacterActionTrigger& current = _stateController->CurrentTrigger();
        if (const Ref<Prop> prop = current.ActionProp(); prop && prop->MyNode) {
            prop->MyNode->Trigger().InUse = false;
        }
        switch (_stateController->CurrentAction()) {
        case CharacterAction::SitDown:
        case CharacterAction::LayOnBed:
        case CharacterAction::LayOnSofa:
        case CharacterAction::SitBack:
            _doingAction = false;
            // Comes before ClearAction, because current may refer to the state controller's own
            // trigger.
            MoveTo(current.ActionDestination());
            _stateController->ClearAction();
            return;
        case CharacterAction::DropTrash:
            // The bag is put down where it was going.
            _stateController->HandleAnimationEvent("DoAction");
            break;
        case CharacterAction::ThrowFrisbee:
        case CharacterAction::ThrowSoftBall: {
            _doingAction = false;
            const Ref<Prop> toy = _stateController->PropSprite();
            const Ref<Object> mount = _stateController->PropMount();
            // With an empty mount the toy is no longer in hand and is left alone.
            if (toy && mount && mount->ChildCount() > 0) {
                if (CharacterActionTrigger* onCell = toy->GetTrigger()) {
                    // The action goes before its toy does, or the cell would go on offering it.
                    onCell->ClearAction();
                }
                toy->GetObject().Destroy();
            }
            return;
        }
        // Both used to leave the action under way with nothing left to end it, so that the character never took
        // up another: they end here like the rest.
        case CharacterAction::Dance: Log::Info("HEY I WAS DANCING!!"); break;
        case CharacterAction::Gramaphone: _stateController->InterruptSoundEndAction(); break;
        default: break;
        }
    }
    // Also reached with no action routine running, as after a tap reaction, which sets the flag
    // without one.
    _doingAction = false;
}

bool CharacterPathController::CheckConversationKara(const PathNode& /*cell*/) const {
    return false;
}

Routine CharacterPathController::DoConversationKara(GameConfig::Conversation /*conversation*/, Ref<PathNode> /*cell*/) {
    co_return;
}

// Tap reactions

Routine CharacterPathController::TapHandler() {
    if (!_settings || (_settings->Actions.empty())) {
        co_return;
    }
    // A bag stays in hand through this. Once _doingAction is cleared at the end, CarryBag takes up
    // its walk again.
    if (_doingAction && _stateController) {
        InterruptAction();
        _stateController->ClearAction();
    }
    ReactionSound();
    const std::string reaction = _settings->GetAction();
    const bool wasMoving = _moving;
    // A one-liner puts the speed to 0 through SetTalking, so the value from before is kept.
    const float speed = _currentSpeed;
    // The flag stands for the reaction itself here and keeps CarryBag, prop actions and talks away
    // until it is over.
    _doingAction = true;
    _moving = false;
    if (reaction == "oneLiner" && !_settings->OneLiners.empty()) {
        // Started as a routine of its own, so that StopTalking can end it through the handle.
        _monologCoroutine = StartRoutine(DoMonolog(_settings->GetOneLiner()));
        co_await _monologCoroutine;
    } else if (reaction == "thought") {
        const Ref<ThoughtController> thoughts = GetComponent<ThoughtController>();
        if (thoughts && _stateController && !_settings->Thoughts.empty()) {
            // The character turns before Flipped() is read, so that the thought matches the new
            // facing.
            _stateController->SetDirection(CharacterDirection::Right);
            const bool flipped = _stateController->Flipped();
            RoutineHandle thinking = thoughts->StartRoutine(thoughts->DoThoughts(_settings->GetThought(), flipped));
            co_await thinking;
        }
    } else {
        // "oneLiner" also ends up here when the character has no lines; it matches neither word in
        // DoTapAction, which returns at once.
        co_await DoTapAction(reaction);
    }
    _doingAction = false;
    _currentSpeed = speed;
    _moving = wasMoving;
    if (wasMoving) {
        SetWalkingDirection();
    } else {
        PickNewNode();
        _moving = true;
    }
}

Routine CharacterPathController::DoTapAction(std::string name) {
    if (!_stateController) {
        co_return;
    }
    if (name.find("idle") != std::string::npos) {
        _stateController->DoIdle(NumberAfter(name, "idle") - 1);
        co_await Seconds(TapActionSeconds);
    } else if (name.find("dance") != std::string::npos) {
        _stateController->Dance(NumberAfter(name, "dance") - 1);
        co_await Seconds(TapActionSeconds);
        _stateController->DontDance(false);
    }
}

// Talking

bool CharacterPathController::CheckConversation() {
    if (!AStarGrid()) {
        return false;
    }
    const GameConfig::Config* config = ConfigPlugin::Current();
    // A copy, so the loop does not depend on the grid's list staying unchanged.
    const std::vector<Ref<CharacterPathController>> characters = AStarGrid()->Characters();
    for (const Ref<CharacterPathController>& other : characters) {
        if (!other || other.Get() == this) {
            continue;
        }
        // Expired entries must go first, since CoolingDownWith only asks whether an entry exists
        // and not how old it is.
        CheckConversationCoolDown(*other);
        const std::vector<const GameConfig::Conversation*> conversations =
            config ? config->GetConversationBetween(_characterName, other->CharacterName())
                   : std::vector<const GameConfig::Conversation*>();
        // Only the other character is asked through LetsTalk: OnUpdate and DoMove have already
        // tested that this one is free.
        if (CoolingDownWith(*other) || !other->LetsTalk(*this) || conversations.empty()) {
            continue;
        }
        // The two turn to face each other: with the other at x 1 and this one at x 3, this one
        // looks Left and the other Right.
        const bool otherOnLeft = other->GetObject().Position().x < GetObject().Position().x;
        SetTalking(true, otherOnLeft ? CharacterDirection::Left : CharacterDirection::Right, other);
        other->SetTalking(true, otherOnLeft ? CharacterDirection::Right : CharacterDirection::Left, this);
        const GameConfig::Conversation& chosen =
            *conversations[std::size_t(Random::Shared().Range(0, int(conversations.size())))];
        // The routine belongs to this character alone and speaks for both; the other has only had
        // its state set.
        _conversation = StartRoutine(DoConversation(other, chosen));
        return true;
    }
    _conversation = RoutineHandle();
    return false;
}

bool CharacterPathController::LetsTalk(CharacterPathController& other) {
    // Answers for the character spoken to. Both must be in the same zone, and that zone must not
    // be busy, so a zone of a grid holds one talk at a time.
    CheckConversationCoolDown(other);
    // A cell outside every zone is no place for a talk.
    return !_talking && !_doingAction && !CoolingDownWith(other) && !_held && _socialZone != PathNode::NoSocialZone &&
           _socialZone == other.SocialZone() && AStarGrid() &&
           std::ranges::find(AStarGrid()->BusyZones, _socialZone) == AStarGrid()->BusyZones.end();
}

void CharacterPathController::CheckConversationCoolDown(const CharacterPathController& other) {
    const double now = DeviceSeconds();
    std::erase_if(_conversationCoolDown,
                  [&other, now](const auto& entry) { return entry.first.Get() == &other && entry.second <= now; });
}

bool CharacterPathController::CoolingDownWith(const CharacterPathController& other) const {
    return std::ranges::any_of(_conversationCoolDown,
                               [&other](const auto& entry) { return entry.first.Get() == &other; });
}

void CharacterPathController::CoolConversation(const CharacterPathController& other) {
    // Removing the old entry first keeps one entry for each partner, with the latest time.
    std::erase_if(_conversationCoolDown, [&other](const auto& entry) { return entry.first.Get() == &other; });
    // The list stores non-const Refs, and the const is cast away for that alone.
    _conversationCoolDown.emplace_back(const_cast<CharacterPathController*>(&other),
                                       DeviceSeconds() + ConversationCoolDownSeconds);
}

void CharacterPathController::SetTalking(bool talking, CharacterDirection direction,
                                         Ref<CharacterPathController> other) {
    // Null marks a monologue; PickUp tells the two kinds of talk apart by this.
    _talkingTo = other;
    if (talking) {
        _talking = true;
        // Stays 0 until SetWalkingDirection works the speed out again at the end of the talk.
        _currentSpeed = 0;
        if (_stateController) {
            _stateController->SetState(CharacterState::Talk, direction);
        }
        // Both partners claim the same zone, and the search keeps it in the list once, so that a
        // single erase frees it.
        if (AStarGrid() && std::ranges::find(AStarGrid()->BusyZones, _socialZone) == AStarGrid()->BusyZones.end()) {
            AStarGrid()->BusyZones.push_back(_socialZone);
        }
        return;
    }
    _talking = false;
    FreeZone();
    ShowObject(_talkBox, false);
    SetWalkingDirection();
}

void CharacterPathController::FreeZone() {
    if (AStarGrid()) {
        // _socialZone changes only on arrival in DoMove, which does not run during a talk, so this
        // is still the zone that SetTalking claimed. The second partner to call this finds nothing
        // left to erase.
        std::erase(AStarGrid()->BusyZones, _socialZone);
    }
}

void CharacterPathController::StopTalking() {
    // Unlike SetTalking(false), this stops the routines and sets no walk, as the character is in
    // the player's hand. It clears this side only; the partner goes through InterruptConersation.
    _talking = false;
    ShowObject(_talkBox, false);
    _talkingTo = nullptr;
    _conversation.Stop();
    _monologCoroutine.Stop();
    _dialogRoutine.Stop();
    FreeZone();
}

void CharacterPathController::SetTalkPosition(const Object& other) {
    if (const Ref<ThoughtController> thoughts = GetComponent<ThoughtController>()) {
        thoughts->DontThink();
    }
    // The factor is 1 with the other on the left and -1 with it on the right. It multiplies the
    // absolute scale, so an earlier mirroring does not add up: -2 with a factor of 1 becomes 2.
    const float x = other.Position().x < GetObject().Position().x ? 1.0f : -1.0f;
    if (_talkBox) {
        _talkBox->SetLocalScale(Vec2(std::abs(_talkBox->LocalScale().x) * x, std::abs(_talkBox->LocalScale().y)));
    }
    if (_dialogText) {
        Object& text = _dialogText->GetObject();
        // The text reads forwards inside a mirrored bubble.
        text.SetLocalScale(Vec2(std::abs(text.LocalScale().x) * x, text.LocalScale().y));
    }
}

Routine CharacterPathController::DoConversation(Ref<CharacterPathController> other,
                                                GameConfig::Conversation conversation) {
    _talkingTo = other;
    SetTalkPosition(other->GetObject());
    other->SetTalkPosition(GetObject());
    for (const GameConfig::Narration& line : conversation.Dialog) {
        // A line goes to the other character when it carries the name of that one's object, and to
        // this character in any other case.
        const Ref<CharacterPathController> speaker =
            line.Character == other->GetObject().Name() ? other : Ref<CharacterPathController>(this);
        // The other may have been picked up during a pause. Its PickUp starts InterruptConersation
        // on this side, which clears the talk, so the routine can simply end.
        if (!other || !other->Talking()) {
            co_return;
        }
        // The line runs as the speaker's own routine, so that the speaker's side can cut it off
        // through _dialogRoutine.
        speaker->_dialogRoutine = speaker->StartRoutine(speaker->DoDialog(line));
        co_await speaker->_dialogRoutine;
        speaker->ShowObject(speaker->_talkBox, false);
        co_await Seconds(LinePauseSeconds);
    }
    co_await Seconds(ConversationEndSeconds);
    SetTalking(false, CharacterDirection::Left, nullptr);
    if (other) {
        other->SetTalking(false, CharacterDirection::Left, nullptr);
        // The two still stand in the same zone, now free again, and without a cool-down on both
        // sides they could start over at the next cell.
        other->CoolConversation(*this);
        CoolConversation(*other);
    }
    _talkingTo = nullptr;
}

Routine CharacterPathController::DoDialog(GameConfig::Narration line) {
    ShowObject(_talkBox, true);
    if (_stateController && !line.Mood.empty()) {
        _stateController->TriggerAnimation(line.Mood);
    }
    const std::string text = Utils::LocalizeDict(line.Speech, SpeechTable);
    std::string shown;
    if (_dialogText) {
        _dialogText->SetText(shown);
    }
    for (const char each : text) {
        // The bubble breaks only at a space, so a word is not split and may run past the limit.
        // With a limit of 10, "Good morning everyone" passes the first space at 4 characters and
        // breaks at the second at 12; "everyone" then starts a new bubble. A limit of 0 or less
        // turns breaking off.
        if (each == ' ' && _maxCharacters > 0 && int(shown.size()) >= _maxCharacters) {
            for (int dot = 0; dot < 3; ++dot) {
                shown += '.';
                if (_dialogText) {
                    _dialogText->SetText(shown);
                }
                co_await Seconds(_typingDelay);
            }
            co_await Seconds(_typingDelay);
            co_await Seconds(FullBubbleSeconds);
            shown.clear();
        } else {
            shown += each;
        }
        if (_dialogText) {
            _dialogText->SetText(shown);
        }
        // The delay runs even without a label, so the talk keeps its pace.
        co_await Seconds(_typingDelay);
    }
}

Routine CharacterPathController::DoMonolog(GameConfig::Narration line) {
    // This also claims the zone, so no conversation starts there during the monologue.
    SetTalking(true, CharacterDirection::Right, nullptr);
    co_await DoDialog(line);
    co_await Seconds(MonologueEndSeconds);
    SetTalking(false, CharacterDirection::Left, nullptr);
}

Routine CharacterPathController::InterruptConersation() {
    co_await NextFrame();
    // Clearing _talking below opens OnUpdate again, so _moving must hold the character still until
    // the wave is over.
    _moving = false;
    _conversation.Stop();
    _dialogRoutine.Stop();
    _talking = false;
    _talkingTo = nullptr;
    ShowObject(_talkBox, false);
    // A talk cut short sets no cool-down, so the two may talk again when they next meet.
    FreeZone();
    if (_stateController) {
        _stateController->SetState(CharacterState::None);
        co_await _stateController->TriggerActionAndWait(CharacterAction::Wave);
    }
    // Both are needed to walk on: the flag lets OnUpdate step, and SetWalkingDirection replaces
    // the speed of 0 left by the talk.
    _moving = true;
    SetWalkingDirection();
}
