/*
 * Runs a keeper's behaviour states, its reaction to the pointer and its talk box. `Init` builds
 * the state objects and `SetState` switches between them, while `OnUpdate` steps the current
 * state, then moves a held keeper and places the box last, so that the box follows this frame's
 * position. A press takes one of two paths: a long enough drag goes through `PickUp` and `Drop`,
 * and a tap starts `CoTapHandler`, which types a line letter by letter and then sends the keeper
 * walking. `_held`, the running tap routine and the flags behind `IsBlocked` keep the two paths
 * apart.
 */
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Unicode.h"
#include "engine/navigation/PathRequester.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/keepers/SanctuaryCharacterState.h"

REGISTER_COMPONENT(SanctuaryCharacter);

namespace {

constexpr std::string_view ReactionSoundFormat = "{}Reaction";
/// A full page trails off in so many dots.
constexpr int PageEndDots = 3;
// Looked for literally in the localized text to learn whether a line needs the player's nickname.
constexpr std::string_view NickNamePlace = "{0}";
/// How much of the top of the view the HUD's top bar covers.
constexpr float TopBarShare = 0.15f;
/// Between the keeper's feet and a talk box that hangs under them, in the keeper's own units.
constexpr float BelowFeetGap = 0.3f;
/// Between a talk box and the side of the view, in world units.
constexpr float SideMargin = 0.15f;

/// Turns a rectangle upside down in its parent, so that a talk box's tail points up instead of down.
void MirrorVertically(Object& object) {
    // Works as a toggle: a second call puts the rectangle back as it was, so it must run only when
    // the box changes sides.
    const Anchors anchors = object.GetAnchors();
    // The old top edge gives the new bottom one, which keeps min below max: anchors from 0 to 0.25
    // in height become 0.75 to 1.
    object.SetAnchors({{anchors.min.x, 1 - anchors.max.y}, {anchors.max.x, 1 - anchors.min.y}});
    const Vec2 position = object.AnchoredPosition();
    object.SetAnchoredPosition({position.x, -position.y});
    object.SetLocalScale(object.LocalScale() * Vec2(1, -1));
}

} // namespace

// The keys tie scene data to the fields, so renaming one cuts off the data that uses it. The
// sorting group, talk box and label are not required, which is why the code tests each of them
// before use.
void SanctuaryCharacter::Describe(Schema<SanctuaryCharacter>& schema) {
    schema.Required("name", &SanctuaryCharacter::_name);
    schema.Field("gender", &SanctuaryCharacter::_gender);
    schema.Field("idleDecideTimeMin", &SanctuaryCharacter::_idleDecideTimeMin);
    schema.Field("idleDecideTimeMax", &SanctuaryCharacter::_idleDecideTimeMax);
    schema.Field("idleChance", &SanctuaryCharacter::_idleChance);
    schema.Field("propTimeAnim", &SanctuaryCharacter::_propTimeAnim);
    schema.Field("propChance", &SanctuaryCharacter::_propChance);
    schema.Field("fountainTime", &SanctuaryCharacter::_fountainTime);
    schema.Field("fountainChance", &SanctuaryCharacter::_fountainChance);
    schema.Field("hammerTimeMin", &SanctuaryCharacter::_hammerTimeMin);
    schema.Field("hammerTimeMax", &SanctuaryCharacter::_hammerTimeMax);
    schema.Field("hammerChance", &SanctuaryCharacter::_hammerChance);
    schema.Field("dropTime", &SanctuaryCharacter::_dropTime);
    schema.Field("upgradeCelebrationTimeMin", &SanctuaryCharacter::_upgradeCelebrationTimeMin);
    schema.Field("upgradeCelebrationTimeMax", &SanctuaryCharacter::_upgradeCelebrationTimeMax);
    schema.Field("pettingDecideTimeMin", &SanctuaryCharacter::_pettingDecideTimeMin);
    schema.Field("pettingDecideTimeMax", &SanctuaryCharacter::_pettingDecideTimeMax);
    schema.Field("walkSpeedMin", &SanctuaryCharacter::_walkSpeedMin);
    schema.Field("walkSpeedMax", &SanctuaryCharacter::_walkSpeedMax);
    schema.Field("chopperSpotIndex", &SanctuaryCharacter::_chopperSpotIndex);
    schema.Field("idleNames", &SanctuaryCharacter::_idleNames);
    schema.Field("celebrateNames", &SanctuaryCharacter::_celebrateNames);
    schema.Field("typingDelay", &SanctuaryCharacter::_typingDelay);
    schema.Field("maxCharacters", &SanctuaryCharacter::_maxCharacters);
    schema.Required("skeletonAnimation", &SanctuaryCharacter::_skeletonAnimation);
    schema.Field("shadow", &SanctuaryCharacter::_shadow);
    schema.Field("sortingGroup", &SanctuaryCharacter::_sortingGroup);
    schema.Field("talkBox", &SanctuaryCharacter::_talkBox);
    schema.Field("talkLabel", &SanctuaryCharacter::_talkLabel);
}

// Both are defaulted here and not in the header, because destroying the list of states needs the
// full type of `SanctuaryCharacterState`, which the header only declares.
SanctuaryCharacter::SanctuaryCharacter() = default;
SanctuaryCharacter::~SanctuaryCharacter() = default;

void SanctuaryCharacter::OnCreate() {
    _seeker = GetComponent<PathRequester>();
    if (const GameConfig::Config* config = ConfigPlugin::Current()) {
        if (const GameConfig::Character* character = config->GetCharacter(_name)) {
            // Copied, so the keeper holds its own settings. Without a config or an entry under its
            // name they stay empty, and a tap then does nothing.
            _settings = *character;
        }
    }
    if (_talkBox) {
        // Must be read before the box is first placed, since `PlaceTalkBox` overwrites the local
        // position and measures from this one ever after.
        _talkBoxAbove = _talkBox->LocalPosition();
    }
    ShowTalkBox(false);
}

void SanctuaryCharacter::Init(Ref<::Habitat> habitat) {
    SetCurrentHabitat(habitat);
    // `_state` points into this list, so it is cleared along with it; otherwise the `SetState`
    // below would call `Deactivate` on a destroyed object.
    _states.clear();
    _state = nullptr;
    _states.push_back(std::make_unique<SanctuaryCharacterStateIdle>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateClosestIdle>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateGoToIdleSpot>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateChopperLanding>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateGoToUpgrade>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateUpgradeSpot>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateUpgradePicked>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateGrabbed>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateDropped>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateProp>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateGoToPropSpot>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateFountain>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateGoToFountainSpot>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateHammer>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateGoToHammerSpot>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStateTalking>(*this));
    _states.push_back(std::make_unique<SanctuaryCharacterStatePetting>(*this));
    // With an idle chance of 0.5, a draw of 0.3 starts the keeper idle and 0.7 sends it walking.
    // This comes last because `SetState` can only find states that are already in the list.
    SetState(Random::Shared().Value() >= _idleChance ? State::GoToIdleSpot : State::Idle);
}

void SanctuaryCharacter::SetState(State state) {
    // Being grabbed is not recorded, so during a grab `PreviousState` still tells what the keeper
    // was doing when it was picked up. In any other state it equals the state last asked for.
    if (state != State::Grabbed) {
        _previousState = state;
    }
    const auto found =
        std::ranges::find_if(_states, [state](const auto& object) { return object->StateId() == state; });
    if (found == _states.end()) {
        Log::Error("Couldn't find state object for state: {}", EnumName(state));
        return;
    }
    // Asking for the current state again also passes through here, so that state is deactivated
    // and activated afresh.
    if (_state) {
        _state->Deactivate();
    }
    // Set before `Activate`, so that code called from there already sees the new state through
    // `CurrentState`.
    _state = found->get();
    _state->Activate();
}

void SanctuaryCharacter::SetCurrentHabitat(Ref<::Habitat> habitat) {
    _currentHabitat = habitat;
    // With no habitat the path requester keeps the graph it had.
    if (_seeker && habitat) {
        _seeker->SetGraphName(habitat->GraphName());
    }
}

std::optional<SanctuaryCharacter::State> SanctuaryCharacter::CurrentState() const {
    return _state ? std::optional(_state->StateId()) : std::nullopt;
}

void SanctuaryCharacter::OnUpdate() {
    if (_state) {
        _state->Update();
    }
    // Comes after the state's step, so while the keeper is held the finger has the last word on
    // its position.
    if (_held) {
        MoveDrag();
    }
    PlaceTalkBox();
}

void SanctuaryCharacter::SetAnimation(std::string_view name, bool loop) {
    // The name alone decides: asking for the same animation with another `loop` neither restarts
    // it nor changes how it plays.
    if (name == _currentAnimationName || !_skeletonAnimation) {
        return;
    }
    ::Skeleton& skeleton = _skeletonAnimation->GetSkeleton();
    if (!skeleton.HasAnimation(name)) {
        return;
    }
    skeleton.Play(name, loop ? Playback::Loop : Playback::Once);
    // Remembered only once it really plays. Had a missing name been stored, asking for the
    // animation that is still running would restart it.
    _currentAnimationName = name;
}

void SanctuaryCharacter::ChangeSortingOrder(int order) {
    if (_sortingGroup) {
        _sortingGroup->SetSortingOrder(order);
    }
}

bool SanctuaryCharacter::FlipX() const {
    return _skeletonAnimation && _skeletonAnimation->GetSkeleton().FlipX();
}

void SanctuaryCharacter::SetFlipX(bool flip) {
    if (_skeletonAnimation) {
        _skeletonAnimation->GetSkeleton().SetFlipX(flip);
    }
}

Ref<Object> SanctuaryCharacter::Skeleton() const {
    return _skeletonAnimation ? Ref<Object>(_skeletonAnimation->GetObject()) : nullptr;
}

void SanctuaryCharacter::MarkOwnPlace() {
    // The keeper's own object stands in for a spot, and `ReturnIdleSpot` recognises it and gives
    // nothing back to the pool.
    _idleSpotInfo = IdleSpot{GetObject(), _currentHabitat};
}

// Input

void SanctuaryCharacter::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsBlocked()) {
        _tapTime = Time::NowTicks();
    }
}

void SanctuaryCharacter::OnDrag(const PointerEvent& event) {
    // Recorded before any test, because `MoveDrag` reads both in every frame of a hold, also in
    // frames without a drag event.
    _pointerPosition = event.position;
    _pointerCamera = event.pressCamera;
    // A negative `_tapTime` means that no press has been noted yet. A drag 0.1 seconds after the
    // press is ignored, and one after 0.2 seconds lifts the keeper.
    if (IsBlocked() || IsTalking() || _held || _tapTime < 0 || Time::Since(_tapTime) < Time::ToTicks(PickUpDelay)) {
        return;
    }
    PickUp();
}

void SanctuaryCharacter::OnPointerUp(const PointerEvent& event) {
    // A held keeper is let go whatever else is true, even if the event was cancelled or input is
    // blocked; otherwise it would stay stuck to the finger.
    if (_held) {
        Drop();
    } else if (!event.cancelled && !IsBlocked() && !IsTalking()) {
        // `IsTalking` watches this handle, so further taps and pick-ups are refused until the
        // routine ends.
        _tapHandlerRoutine = StartRoutine(CoTapHandler());
    }
}

void SanctuaryCharacter::PickUp() {
    // Set before the state changes, so that the grabbed state finds `Held` true when it is
    // activated.
    _held = true;
    ChangeSortingOrder(RaisedSortingOrder);
    // Stays off for the whole hold, and `Drop` has to turn it on again.
    SetCameraDraggable(false);
    ReactionSound();
    SetState(State::Grabbed);
}

void SanctuaryCharacter::Drop() {
    // Precedes the state change, so the dropped state starts with the landing place as its spot.
    MarkOwnPlace();
    SetState(State::Dropped);
    // Cleared only after `SetState`, so `Held` is still true while the dropped state is being
    // activated.
    _held = false;
    SetCameraDraggable(true);
}

bool SanctuaryCharacter::IsBlocked() const {
    const Ref<SanctuaryCameraController> camera = SanctuaryCameraController::Instance();
    // A missing camera controller counts as not pinching, and the keeper's own three flags still
    // apply.
    return (camera && camera->Pinching()) || _doingProp || _petting || _teleporting;
}

void SanctuaryCharacter::SetCameraDraggable(bool draggable) {
    if (const Ref<SanctuaryCameraController> camera = SanctuaryCameraController::Instance()) {
        camera->SetDraggable(draggable);
    }
}

/// The keeper follows the finger halfway in each frame, and near the edge of the view the view scrolls along. Neither
/// goes past the limits of dragging.
void SanctuaryCharacter::MoveDrag() {
    const Ref<SanctuaryCameraController> controller = SanctuaryCameraController::Instance();
    // Without a controller the camera of the press serves instead, and the keeper then moves with
    // no limits and no scrolling.
    const Ref<Camera> camera = controller ? controller->GetCamera() : _pointerCamera;
    if (!camera) {
        return;
    }
    const Vec2 finger = camera->ScreenToWorld(_pointerPosition);
    const Vec3 keeper = GetObject().Position();
    // With the finger at 10 and the keeper at 2, the next frame puts it at 6 and the one after at
    // 8.
    Vec2 next = Vec2(keeper) + (finger - Vec2(keeper)) * DragFollow;
    if (controller) {
        _cameraCenter = camera->GetObject().Position();
        const Vec2 limits = controller->DragLimits();
        // The view scrolls only while the keeper is outside the drag limits but still inside the
        // outer limit. With the centre at 0, a drag limit of 3 and a top limit of 10, a keeper at
        // 4 scrolls up by 4: the distance from the centre, not the excess of 1. Height and width
        // are tested separately, so a corner scrolls both ways.
        if (next.y > _cameraCenter.y + limits.y && next.y < controller->TopLimit()) {
            controller->ScrollUp(std::abs(next.y - _cameraCenter.y));
        } else if (next.y < _cameraCenter.y - limits.y && next.y > controller->BottomLimit()) {
            controller->ScrollDown(std::abs(_cameraCenter.y - next.y));
        }
        if (next.x > _cameraCenter.x + limits.x && next.x < controller->RightLimit()) {
            controller->ScrollRight(std::abs(next.x - _cameraCenter.x));
        } else if (next.x < _cameraCenter.x - limits.x && next.x > controller->LeftLimit()) {
            controller->ScrollLeft(std::abs(_cameraCenter.x - next.x));
        }
        // Clamped after the scroll tests, which need to see where the finger would really take the
        // keeper.
        next.y = std::clamp(next.y, controller->BottomLimit(), controller->TopLimit());
        next.x = std::clamp(next.x, controller->LeftLimit(), controller->RightLimit());
    }
    GetObject().SetPosition(Vec3(next, keeper.z));
}

void SanctuaryCharacter::ReactionSound() {
    // `Gender::Other` makes no sound; the others play the one named after their gender.
    if (_gender != Gender::Other) {
        Audio::Play(fmt::format(ReactionSoundFormat, EnumName(_gender)));
    }
}

// Talking

Routine SanctuaryCharacter::CoTapHandler() {
    if (!_settings || _settings->OneLiners.empty()) {
        co_return;
    }
    _liner = _settings->GetOneLiner();
    // Must be read before the switch to `Talking`, after which the interrupted walk could no
    // longer be told.
    const std::optional<State> left = CurrentState();
    SetState(State::Talking);
    if (left) {
        // Has to come before `MarkOwnPlace`, which overwrites the idle spot. In the other order a
        // keeper stopped on its way to an idle spot would never give that spot back.
        ReturnSpotOfWalk(*left);
    }
    MarkOwnPlace();
    _monologCoroutine = StartRoutine(CoDoMonolog(_liner));
    co_await _monologCoroutine;
    SetState(State::GoToIdleSpot);
}

// Takes the line by value, as does `CoDoDialog`: a routine outlives the call that starts it, and a
// reference could dangle across a wait.
Routine SanctuaryCharacter::CoDoMonolog(GameConfig::Narration line) {
    co_await StartRoutine(CoDoDialog(std::move(line)));
    co_await Seconds(LineLingerSeconds);
    ShowTalkBox(false);
}

Routine SanctuaryCharacter::CoDoDialog(GameConfig::Narration line) {
    ShowTalkBox(true);
    std::string text = Utils::LocalizeDict(line.Speech, LocalizationManager::NarrationTable);
    if (text.find(NickNamePlace) != std::string::npos) {
        const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
        // A missing profile or nickname gives an empty string, so the placeholder vanishes and is
        // never shown to the player.
        const std::string nickname =
            profile ? profile->AvatarDataInfo().NickName.value_or(std::string()) : std::string();
        text = Utils::LocalizeDict(line.Speech, LocalizationManager::NarrationTable, {nickname});
    }
    if (!_talkLabel) {
        // The box is already open here, and `CoDoMonolog` still lingers and then closes it.
        co_return;
    }
    _talkLabel->SetText("");
    std::string shown;
    std::size_t shownLength = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t letter = Unicode::Next(text, offset);
        // A page breaks only at a space, so words stay whole and a page may run over the limit.
        // With a limit of 10, "Hello there friend" passes the first space at 5 letters and breaks
        // at the second, at 11. A limit of 0 turns paging off.
        if (letter == U' ' && _maxCharacters > 0 && int(shownLength) >= _maxCharacters) {
            // The page trails off one dot at a time.
            for (int dot = 0; dot < PageEndDots; ++dot) {
                co_await Seconds(_typingDelay);
                shown += '.';
                _talkLabel->SetText(shown);
            }
            co_await Seconds(_typingDelay);
            co_await Seconds(PageSeconds);
            shown.clear();
            shownLength = 0;
            _talkLabel->SetText(shown);
            // The space that caused the break has been read already and is dropped, so the new
            // page starts with a word.
            continue;
        }
        Unicode::Append(shown, letter);
        // Counts letters and not bytes, so accented or non-Latin text fills a page at the same
        // length as plain text.
        ++shownLength;
        _talkLabel->SetText(shown);
        co_await Seconds(_typingDelay);
    }
}

void SanctuaryCharacter::ShowTalkBox(bool show) {
    if (_talkBox) {
        _talkBox->SetActive(show);
        // Follows `SetActive`, because an inactive box is not placed; this puts a box that has
        // just opened right at once.
        PlaceTalkBox();
    }
}

void SanctuaryCharacter::PlaceTalkBox() {
    const Ref<SanctuaryCameraController> controller = SanctuaryCameraController::Instance();
    if (!_talkBox || !_talkBox->IsActive() || _talkBox->ChildCount() == 0 || !controller) {
        return;
    }
    const Object& keeper = GetObject();
    Object& box = _talkBox->Child(0);
    // The sign is dropped because a mirrored keeper has a negative scale, while the divisions
    // below need a size. A zero scale leaves the box where it is.
    const Vec2 scale = glm::abs(keeper.WorldScale());
    if (scale.x <= 0 || scale.y <= 0) {
        return;
    }
    const Camera& camera = *controller->GetCamera();
    const Rect shown = box.WorldRect();
    const Vec2 standing = _talkBox->Position();
    const Vec2 overHead = keeper.ToWorld(Vec2(_talkBoxAbove));

    // Where the top would be if the box stood over the head, wherever it stands now. Testing its
    // present place instead would make the box jump between head and feet from frame to frame.
    const Vec2 topOverHead(shown.Centre().x, shown.max.y + overHead.y - standing.y);
    const bool below = camera.WorldToViewport(topOverHead).y > 1 - TopBarShare;
    const float topAboveStand = (shown.max.y - standing.y) / scale.y;
    // Puts the top of the box just under the feet. If the top is 2 world units above the box's
    // origin and the scale is 0.5, that is 4 of the keeper's units, so y is -4.3 and the top lands
    // at -0.3.
    const float y = below ? -BelowFeetGap - topAboveStand : _talkBoxAbove.y;

    // Sideways the box stays in the view, and its tail still points at the keeper.
    const Rect view = camera.WorldRect();
    const float halfWidth = shown.Width() / 2;
    const float boxCentre = shown.Centre().x + overHead.x - standing.x;
    // A box too wide for the view keeps its place, since `std::clamp` needs its lower bound not to
    // exceed the upper one. In a view from -5 to 5, a box 4 wide and centred at 4.5 moves to 2.85.
    const float inView =
        view.Width() > shown.Width() + 2 * SideMargin
            ? std::clamp(boxCentre, view.min.x + halfWidth + SideMargin, view.max.x - halfWidth - SideMargin)
            : boxCentre;
    const float shift = inView - boxCentre;
    _talkBox->SetLocalPosition(Vec3(_talkBoxAbove.x + shift / scale.x, y, _talkBoxAbove.z));

    if (const Ref<Object> tail = box.Find("Tail")) {
        // Mirrors only on a change of side, as doing so in every frame would turn the tail over
        // and back.
        if (below != _talkBoxBelow) {
            MirrorVertically(*tail);
        }
        const float boxScale = std::abs(box.WorldScale().x);
        // Never negative, so the clamp below stays valid for a box narrower than its tail needs.
        const float reach = std::max(0.0f, box.Size().x / 2 - tail->Size().x);
        // Moves against the shift to stay by the keeper, but not past the end of the box. After a
        // shift of -1.65 at scale 1, a box 4 wide with a tail 0.5 wide allows 1.5, so the tail
        // stops there.
        const float tailX = boxScale > 0 ? std::clamp(-shift / boxScale, -reach, reach) : 0;
        tail->SetAnchoredPosition({tailX, tail->AnchoredPosition().y});
    }
    _talkBoxBelow = below;
}
