/*
 * Runs a keeper's behaviour from moment to moment: idling, walking to a spot, working there, being
 * held or dropped, and petting. Timed states keep a deadline; once it passes, a roll either
 * switches the keeper to a walk or sets a new deadline. A walk looks up or claims its destination,
 * asks for a path, follows it over later updates and then hands over to the state that belongs to
 * that spot. States do not read each other's fields: claims, flags and spots pass between them
 * through Character, which is where an arriving state looks for what its walk claimed.
 */
#include "game/sanctuary/keepers/SanctuaryCharacterState.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Tilemap.h"
#include "game/renovation/props/Prop.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/HammerSpot.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

namespace {

/// Below this a direction has no length.
constexpr float ShortestStep = 0.00001f;

} // namespace

// The z argument is ignored because the overload taking an Object passes 0 for it, which would
// otherwise overwrite the keeper's depth.
void SanctuaryCharacterState::SetPosition(float x, float y, float /*z*/) {
    CharTransform.SetPosition(Vec3(x, y, CharTransform.Position().z));
}

void SanctuaryCharacterState::PlayRandomIdle() {
    const std::vector<std::string>& names = Character.IdleNames();
    if (!names.empty()) {
        // The index must stay below size(), so this relies on the integer Range leaving out its
        // upper bound: three names give 0, 1 or 2. A keeper without idle names keeps its current
        // animation.
        Character.SetAnimation(names[Random::Shared().Range(0, int(names.size()))], true);
    }
}

void SanctuaryCharacterState::PlayRandomCelebrate() {
    const std::vector<std::string>& names = Character.CelebrateNames();
    if (!names.empty()) {
        Character.SetAnimation(names[Random::Shared().Range(0, int(names.size()))], true);
    }
}

void SanctuaryCharacterState::CoinFlip() {
    Character.SetFlipX(Random::Shared().Range(0, 100) < 50);
}

Time::Ticks SanctuaryCharacterState::Now() {
    return Time::NowTicks();
}

Time::Ticks SanctuaryCharacterState::After(float seconds) {
    return Now() + Time::ToTicks(seconds);
}

// Choosing what to do next

void SanctuaryCharacterDecidingState::RollWhenDue() {
    // A deadline still at its initial 0 has already passed, so a state that never started its
    // timer rolls on its first call.
    if (Now() >= _nextDecisionTime) {
        Roll();
    }
}

void SanctuaryCharacterDecidingState::Roll() {
    switch (Choose()) {
    // After a switch this state is no longer the current one, so neither its animation nor its
    // timer is touched.
    case Outcome::Switched: return;
    case Outcome::NoChoice:
        PlayRandomIdle();
        RestartTimer();
        return;
    case Outcome::RestartOnly: RestartTimer(); return;
    }
}

// Tries idle, prop, fountain and hammer in that order, each with its own draw, so a later chance
// counts only when the earlier steps were passed over. With an idle chance of 0.3 and a prop
// chance of 0.5, draws of 0.6 and 0.2 pass idle and pick the prop, given a free prop spot. A
// winning draw without a free spot ends the roll for idle, fountain and hammer; it does not fall
// through to the next step.
SanctuaryCharacterDecidingState::Outcome SanctuaryCharacterDecidingState::Choose() {
    const RollRules rules = Rules();
    const Outcome nothing = rules.restartOnlyAlways ? Outcome::RestartOnly : Outcome::NoChoice;
    const Ref<Habitat> habitat = Character.CurrentHabitat();
    const auto draw = [] { return Random::Shared().Value(); };

    if (draw() < Character.IdleChance()) {
        if (!habitat || habitat->GetNumAvailableCharacterIdleSpots() == 0) {
            return nothing;
        }
        Switch(State::GoToIdleSpot);
        return Outcome::Switched;
    }
    // The free spot is tested before the draw, unlike in the other steps: a habitat without props
    // uses up no draw and the roll moves on to the fountain.
    if (habitat && habitat->GetNumAvailablePropSpots() > 0 && draw() < Character.PropChance()) {
        Switch(State::GoToPropSpot);
        return Outcome::Switched;
    }
    if (!rules.skipFountain && draw() < Character.FountainChance()) {
        if (!habitat || habitat->GetNumAvailableFountainSpots() == 0) {
            // The flag lets a state keep its working animation playing here, where the plain
            // outcome would replace it with a random idle.
            return rules.restartOnlyForFountain ? Outcome::RestartOnly : nothing;
        }
        Switch(State::GoToFountainSpot);
        return Outcome::Switched;
    }
    if (!rules.skipHammer && draw() < Character.HammerChance()) {
        if (!habitat || habitat->GetNumAvailableHammerSpots() == 0) {
            return rules.restartOnlyForHammer ? Outcome::RestartOnly : nothing;
        }
        Switch(State::GoToHammerSpot);
        return Outcome::Switched;
    }
    return nothing;
}

// Release runs while the state still owns its spot, before the walk's OnActivate makes its own
// claims.
void SanctuaryCharacterDecidingState::Switch(State walk) {
    Release();
    Character.SetState(walk);
}

// Walking

void SanctuaryCharacterWalkingState::BeginWalk() {
    // A path can still come in after the walk was left, so the ready flag may be set from the last
    // visit; without clearing it the keeper would follow the old path.
    _pathReady = false;
    ++_walkNumber;
}

void SanctuaryCharacterWalkingState::RequestPath(Vec3 from, Vec3 to) {
    const Ref<PathRequester> seeker = Character.Seeker();
    if (!seeker) {
        Log::Error("Need a Seeker to be able to move...");
        return;
    }
    // The number is captured by value and compared when the result comes in. If walk 4 asks for a
    // path and the state is entered again as walk 5, the late result of walk 4 is dropped instead
    // of replacing the new route.
    const int walk = _walkNumber;
    seeker->RequestPath(from, to, {&Character, [this, walk](const PathResult& result) {
                                       if (walk == _walkNumber) {
                                           OnPathComplete(result);
                                       }
                                   }});
}

void SanctuaryCharacterWalkingState::OnPathComplete(const PathResult& result) {
    // A failed search leaves _pathReady false, so OnUpdate does nothing and the keeper stays where
    // it is.
    if (result.error) {
        return;
    }
    _path = result;
    _currentWaypoint = 0;
    // Drawn once per path, so the pace stays even for the whole walk.
    _walkSpeed = Random::Shared().Range(Character.WalkSpeedMin(), Character.WalkSpeedMax());
    _pathReady = true;
}

void SanctuaryCharacterWalkingState::OnUpdate() {
    if (!_pathReady) {
        return;
    }
    // Arrival is noticed on the update after the last waypoint was reached. A path without
    // waypoints arrives on its first update. The flag is cleared before OnArrived because that
    // call changes the keeper's state.
    if (_currentWaypoint >= int(_path.waypoints.size())) {
        _pathReady = false;
        OnArrived();
        return;
    }
    const Vec2 waypoint = _path.waypoints[_currentWaypoint];
    const Vec3 position = CharTransform.Position();
    const Vec2 offset = waypoint - Vec2(position);
    const float length = glm::length(offset);
    // A keeper standing on the waypoint would otherwise divide by a length of zero. With a zero
    // direction it stays put, is within WaypointReach and moves on to the next waypoint.
    const Vec2 direction = length > ShortestStep ? offset / length : Vec2(0);
    // The unit direction makes the step depend on speed and frame time alone: an offset of (3, 4)
    // has length 5 and direction (0.6, 0.8), so at speed 2 and a delta of 0.05 the keeper moves by
    // (0.06, 0.08), a step of 0.1.
    const Vec2 moved = Vec2(position) + direction * _walkSpeed * Time::Delta();
    CharTransform.SetPosition(Vec3(moved, position.z));
    if (glm::length(waypoint - moved) < WaypointReach) {
        ++_currentWaypoint;
    }
    // A level step, with y at 0, counts as walking to the front.
    Character.SetAnimation(direction.y > 0 ? "walk_back" : "walk_front", true);
    Character.SetFlipX(direction.x > 0);
}

/// Where a walk begins when it does not say otherwise: the keeper's idle spot, or where it stands.
static Vec3 WalkStart(const SanctuaryCharacter& character) {
    // This gives the path its first point only; the keeper itself is not moved there.
    const std::optional<SanctuaryCharacter::IdleSpot>& record = character.IdleSpotInfo();
    return record && record->Location ? record->Location->Position() : character.GetObject().Position();
}

void SanctuaryCharacterStateGoToIdleSpot::OnActivate() {
    BeginWalk();
    const Ref<Habitat> habitat = Character.CurrentHabitat();
    Ref<Object> start;
    if (const std::optional<SanctuaryCharacter::IdleSpot>& record = Character.IdleSpotInfo()) {
        // Kept in a local because ClaimNewIdleSpot below puts a new spot into the record, and the
        // path has to begin at the old one.
        start = record->Location;
    } else if (const Ref<Object> spot = habitat ? habitat->GetRandomCharacterIdleSpot() : nullptr) {
        start = spot;
        // Without a recorded spot the keeper is placed on a random one at once and walks from
        // there, so that its position agrees with the start of the path.
        SetPosition(*spot);
    } else {
        Log::Error("Couldn't find an idle spot...");
        return;
    }
    Character.ClaimNewIdleSpot();
    const Ref<Object> destination = Character.IdleSpotInfo()->Location;
    if (!destination || !start) {
        Log::Warning("Couldn't find a destination to go to");
        return;
    }
    // Shown while the path is being worked out; OnUpdate changes to the walk animations once it is
    // ready.
    Character.SetAnimation("idle1_front", true);
    RequestPath(start->Position(), destination->Position());
}

void SanctuaryCharacterStateGoToIdleSpot::OnArrived() {
    PlayRandomIdle();
    Character.SetState(State::Idle);
}

void SanctuaryCharacterStateGoToPropSpot::OnActivate() {
    _arrived = false;
    BeginWalk();
    // Read before the claim, so the start comes from the keeper's records as they were on entry.
    const Vec3 start = WalkStart(Character);
    Character.ClaimNewPropSpot();
    const std::optional<SanctuaryCharacter::PropSpot>& prop = Character.PropSpotInfo();
    if (!prop || !prop->PropLocation) {
        Log::Warning("Couldn't find a prop destination to go to");
        return;
    }
    RequestPath(start, prop->PropLocation->Position());
}

void SanctuaryCharacterStateGoToPropSpot::OnArrived() {
    // Set before the switch, since OnDeactivate reads it: on arrival the claim has to survive for
    // the Prop state, which works on the same prop.
    _arrived = true;
    Character.SetState(State::Prop);
}

void SanctuaryCharacterStateGoToPropSpot::OnDeactivate() {
    // Picked up or called away on the way, the keeper leaves the prop for another.
    if (!_arrived) {
        Character.ReleasePropSpot();
    }
}

void SanctuaryCharacterStateGoToFountainSpot::OnActivate() {
    BeginWalk();
    const Vec3 start = WalkStart(Character);
    Character.ClaimFountainSpot();
    const Ref<Object> fountain = Character.FountainSpot();
    if (!fountain) {
        Log::Warning("Couldn't find a fountain to go to");
        return;
    }
    Character.SetAnimation("idle1_front", true);
    RequestPath(start, fountain->Position());
}

void SanctuaryCharacterStateGoToFountainSpot::OnArrived() {
    Character.SetState(State::FountainSpot);
}

void SanctuaryCharacterStateGoToHammerSpot::OnActivate() {
    BeginWalk();
    const Vec3 start = WalkStart(Character);
    Character.ClaimHammerSpot();
    const Ref<Object> hammer = Character.HammerSpot();
    if (!hammer) {
        return;
    }
    Character.SetAnimation("idle1_front", true);
    RequestPath(start, hammer->Position());
}

void SanctuaryCharacterStateGoToHammerSpot::OnArrived() {
    Character.SetState(State::HammerSpot);
}

// Unlike the other walks, this one moves the keeper onto its starting spot first, a random idle
// spot if none is set. The path then begins at the keeper's actual position, which is also where
// it stands if neither spot exists.
void SanctuaryCharacterStateGoToUpgrade::OnActivate() {
    BeginWalk();
    const Ref<Habitat> habitat = Character.CurrentHabitat();
    Ref<Object> start = Character.GoToUpgradeSpot();
    if (!start && habitat) {
        start = habitat->GetRandomCharacterIdleSpot();
    }
    if (start) {
        SetPosition(*start);
    }
    const Ref<Object> destination = Character.UpgradeSpot();
    if (!destination) {
        Log::Warning("Couldn't find a destination to go to");
        return;
    }
    RequestPath(CharTransform.Position(), destination->Position());
}

void SanctuaryCharacterStateGoToUpgrade::OnArrived() {
    Character.SetState(State::UpgradeSpot);
}

// Idling

void SanctuaryCharacterStateIdle::OnActivate() {
    // GoToIdleSpot arrives with a spot already claimed; a keeper put straight into this state
    // claims one here.
    if (!Character.IdleSpotInfo()) {
        Character.ClaimNewIdleSpot();
    }
    if (const Ref<Object> spot = Character.IdleSpotInfo()->Location) {
        SetPosition(*spot);
    }
    PlayRandomIdle();
    RestartTimer();
}

void SanctuaryCharacterStateIdle::OnDeactivate() {
    Character.ReturnIdleSpot();
}

void SanctuaryCharacterStateIdle::Release() {
    Character.ReturnIdleSpot();
}

void SanctuaryCharacterStateIdle::RestartTimer() {
    _nextDecisionTime = After(Random::Shared().Range(Character.IdleDecideTimeMin(), Character.IdleDecideTimeMax()));
}

// Claims the nearest idle spot and jumps there with a tween. The timer starts only in Landed, so
// with JumpSeconds at 0.5 and DecideSeconds at 2.333 the first roll comes due about 2.833 seconds
// after entry.
void SanctuaryCharacterStateClosestIdle::OnActivate() {
    const Ref<Object> spot = Character.ClaimClosestIdleSpot();
    if (!spot) {
        PlayRandomIdle();
        // No jump follows, so the clean-up and the timer start that Landed would do happen here.
        Character.DroppedOnObstacle = false;
        RestartTimer();
        return;
    }
    Character.SetTeleporting(true);
    // Tweens still running on the keeper would pull it away from the jump's target.
    Tween::KillAll(CharTransform);
    Character.ChangeSortingOrder(SanctuaryCharacter::RaisedSortingOrder);
    CharTransform.SetLocalScale(JumpScale);
    const Vec3 target(Vec2(spot->Position()), CharTransform.Position().z);
    Tween::Move(CharTransform, target, JumpSeconds).OnComplete({&Character, [this] { Landed(); }});
}

// Undoes what OnActivate set up for the jump. Clearing the teleporting flag lets OnUpdate roll
// again, and RestartTimer sets the deadline that it checks.
void SanctuaryCharacterStateClosestIdle::Landed() {
    Character.ChangeSortingOrder(SanctuaryCharacter::GroundSortingOrder);
    Character.SetTeleporting(false);
    Character.SetAnimation("DustOff", false);
    CharTransform.SetLocalRotation(0);
    CharTransform.SetLocalScale(1);
    Character.DroppedOnObstacle = false;
    RestartTimer();
}

void SanctuaryCharacterStateClosestIdle::OnUpdate() {
    // A keeper in mid-air decides nothing until it has landed.
    if (!Character.Teleporting()) {
        RollWhenDue();
    }
}

void SanctuaryCharacterStateClosestIdle::OnDeactivate() {
    Character.ReturnIdleSpot();
}

void SanctuaryCharacterStateClosestIdle::Release() {
    Character.ReturnIdleSpot();
}

void SanctuaryCharacterStateClosestIdle::RestartTimer() {
    _nextDecisionTime = After(DecideSeconds);
}

// At work

void SanctuaryCharacterStateProp::OnActivate() {
    const std::optional<SanctuaryCharacter::PropSpot>& claimed = Character.PropSpotInfo();
    if (!claimed || !claimed->Prop) {
        Character.ClaimNewPropSpot();
    }
    const std::optional<SanctuaryCharacter::PropSpot>& prop = Character.PropSpotInfo();
    if (!prop || !prop->Prop) {
        Character.SetState(State::GoToIdleSpot);
        return;
    }
    if (prop->PropLocation) {
        SetPosition(*prop->PropLocation);
    }
    _propTime = prop->Prop->PropTime();
    Character.SetDoingProp(true);
    Character.SetFlipX(true);
    _removed = false;
    switch (prop->Prop->PropType()) {
    case Props::Poop: Character.SetAnimation("pickupdogpoop", false); break;
    case Props::Weeds: Character.SetAnimation("use_weedwhacker", false); break;
    default: Character.SetAnimation("PickUpTrash", false); break;
    }
    RestartTimer();
}

// Removal comes before any roll. With a prop time of 2 seconds and a PropTimeAnim of 3, the prop
// goes after 2 seconds and the roll comes at 3; with the two swapped, the roll waits for the
// removal at 3. A roll without a choice restarts both times, but _removed keeps RemoveProp from
// running again.
void SanctuaryCharacterStateProp::OnUpdate() {
    if (Now() < _removalTime) {
        return;
    }
    if (!_removed) {
        RemoveProp();
    }
    RollWhenDue();
}

void SanctuaryCharacterStateProp::RemoveProp() {
    Character.MarkOwnPlace();
    if (const std::optional<SanctuaryCharacter::PropSpot>& prop = Character.PropSpotInfo(); prop && prop->Prop) {
        prop->Prop->Remove();
    }
    // Tells OnDeactivate that the job is finished, so it does not release the prop for another
    // keeper.
    _removed = true;
    Character.SetDoingProp(false);
}

void SanctuaryCharacterStateProp::OnDeactivate() {
    // A keeper called away before the prop is gone is free again all the same, and so is the prop.
    Character.SetDoingProp(false);
    if (!_removed) {
        Character.ReleasePropSpot();
    }
}

void SanctuaryCharacterStateProp::RestartTimer() {
    _nextDecisionTime = After(Character.PropTimeAnim());
    _removalTime = After(_propTime);
}

void SanctuaryCharacterStateFountain::OnActivate() {
    if (!Character.FountainSpot()) {
        Character.ClaimFountainSpot();
    }
    // Without a fountain the keeper plays the animation where it stands.
    if (const Ref<Object> fountain = Character.FountainSpot()) {
        SetPosition(*fountain);
    }
    Character.SetAnimation("use_seedbag", false);
    Character.SetFlipX(true);
    Character.MarkOwnPlace();
    RestartTimer();
}

void SanctuaryCharacterStateFountain::OnDeactivate() {
    Character.ReturnFountainSpot();
}

void SanctuaryCharacterStateFountain::Release() {
    Character.ReturnFountainSpot();
}

void SanctuaryCharacterStateFountain::RestartTimer() {
    _nextDecisionTime = After(Character.FountainTime());
}

void SanctuaryCharacterStateHammer::OnActivate() {
    if (!Character.HammerSpot()) {
        Character.ClaimHammerSpot();
    }
    if (const Ref<Object> spot = Character.HammerSpot()) {
        SetPosition(*spot);
        // The spot's own component picks the animation and the facing; a spot without one leaves
        // both as they were.
        if (const Ref<::HammerSpot> hammer = spot->GetComponent<::HammerSpot>()) {
            Character.SetAnimation(hammer->HammerAnim(), true);
            Character.SetFlipX(hammer->Flip());
        }
    }
    Character.MarkOwnPlace();
    RestartTimer();
}

void SanctuaryCharacterStateHammer::OnDeactivate() {
    Character.ReturnHammerSpot();
}

void SanctuaryCharacterStateHammer::Release() {
    Character.ReturnHammerSpot();
}

void SanctuaryCharacterStateHammer::RestartTimer() {
    _nextDecisionTime = After(Random::Shared().Range(Character.HammerTimeMin(), Character.HammerTimeMax()));
}

// Renovations and rescues

void SanctuaryCharacterStateChopperLanding::OnActivate() {
    if (Character.IdleSpotInfo()) {
        Character.ReturnIdleSpot();
    }
    if (const Ref<Object> spot = Character.ChopperSpot()) {
        SetPosition(*spot);
    }
    PlayRandomCelebrate();
    CoinFlip();
    Character.MarkOwnPlace();
}

void SanctuaryCharacterStateUpgradePicked::OnActivate() {
    PlayRandomCelebrate();
    CoinFlip();
    // Records the upgrade spot as the idle spot, so the next walk, which takes its start from that
    // record, begins where the keeper is celebrating.
    Character.SetIdleSpotInfo(SanctuaryCharacter::IdleSpot{Character.UpgradeSpot(), Character.CurrentHabitat()});
    RestartTimer();
}

void SanctuaryCharacterStateUpgradePicked::RestartTimer() {
    _nextDecisionTime =
        After(Random::Shared().Range(Character.UpgradeCelebrationTimeMin(), Character.UpgradeCelebrationTimeMax()));
}

// Standing still

void SanctuaryCharacterStateUpgradeSpot::OnActivate() {
    if (const Ref<Object> spot = Character.UpgradeSpot()) {
        SetPosition(*spot);
    }
    Character.SetAnimation("talk_wave", true);
}

void SanctuaryCharacterStateTalking::OnActivate() {
    // The mood completes the animation name in lower case: "Happy" plays "talk_happy".
    Character.SetAnimation("talk_" + Strings::ToLower(Character.Liner().Mood), true);
}

// Held by the player

void SanctuaryCharacterStateGrabbed::OnActivate() {
    if (const Ref<Object> skeleton = Character.Skeleton()) {
        // Lifts the skeleton in its local space and leaves the keeper's own transform alone; the
        // wobble waits until the lift is done.
        Tween::MoveLocalY(*skeleton, LiftHeight, LiftSeconds).SetEase(Ease::OutExpo).OnComplete({&Character, [this] {
                                                                                                     Wobble();
                                                                                                 }});
    }
    Character.SetAnimation("Pickedup", true);
    ReturnWalkSpot();
}

void SanctuaryCharacterStateGrabbed::Wobble() {
    if (const Ref<Object> skeleton = Character.Skeleton()) {
        Tween::PunchPosition(*skeleton, Vec2(0, WobbleHeight), WobbleSeconds, 10, 1);
    }
}

void SanctuaryCharacterStateGrabbed::ReturnWalkSpot() {
    // The idle, fountain and hammer walks have no OnDeactivate of their own, so an interrupted one
    // leaves its claim standing until this call.
    Character.ReturnSpotOfWalk(Character.PreviousState());
}

void SanctuaryCharacterStateGrabbed::OnDeactivate() {
    // Replaces the looping "Pickedup" animation.
    PlayRandomIdle();
}

// Does not restart the timer, so the first roll is held back by the frame check in OnUpdate and by
// any deadline left from an earlier visit. DropTime applies to the rolls after that.
void SanctuaryCharacterStateDropped::OnActivate() {
    _droppedFrame = Time::Frame();
    Character.ChangeSortingOrder(SanctuaryCharacter::GroundSortingOrder);
    if (LandedOffTheGround()) {
        Character.DroppedOnObstacle = true;
        // Over a prop or a pet the keeper stays in this state instead of jumping to an idle spot.
        if (!Character.OverProp && !Character.OverPet) {
            Character.SetState(State::ClosestIdle);
        }
    }
    if (const Ref<Object> skeleton = Character.Skeleton()) {
        // Stops a lift or wobble still in progress, which would go on moving the figure after its
        // offset is reset to zero.
        Tween::KillAll(*skeleton);
        skeleton->SetLocalPosition(Vec3(0));
    }
    PlayRandomIdle();
}

// True on an obstacle tile, even inside a zone, or on a cell without a zone tile. A missing
// tilemap drops its half of the test, and without a sanctuary every place counts as ground.
bool SanctuaryCharacterStateDropped::LandedOffTheGround() const {
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    if (!sanctuary) {
        return false;
    }
    const Vec2 at = CharTransform.Position();
    const Ref<Tilemap> obstacles = sanctuary->ObstaclesTilemap();
    const Ref<Tilemap> zones = sanctuary->ZoneTilemap();
    return (obstacles && obstacles->HasTile(obstacles->WorldToCell(at))) ||
           (zones && !zones->HasTile(zones->WorldToCell(at)));
}

void SanctuaryCharacterStateDropped::OnUpdate() {
    // Strictly later: dropped in frame 100, the keeper can roll from frame 101 on.
    if (Time::Frame() > _droppedFrame) {
        RollWhenDue();
    }
}

void SanctuaryCharacterStateDropped::RestartTimer() {
    _nextDecisionTime = After(Character.DropTime());
}

// Petting

void SanctuaryCharacterStatePetting::OnActivate() {
    // Returning before SetPetting keeps OnDeactivate from releasing a pet for a visit that never
    // began.
    if (!Character.PetSpot) {
        Character.SetState(State::GoToIdleSpot);
        return;
    }
    SetPosition(*Character.PetSpot);
    Character.SetPetting(true);
    Character.SetFlipX(false);
    _petReleased = false;
    Character.SetAnimation("Pet_Animal", true);
    RestartTimer();
}

void SanctuaryCharacterStatePetting::OnUpdate() {
    if (Now() < _nextDecisionTime) {
        return;
    }
    // Releases the pet once, at the first deadline, and before the roll: a switch then finds
    // Petting cleared and OnDeactivate does not release it a second time. Later deadlines only
    // roll.
    if (!_petReleased) {
        ReleasePet();
        PlayRandomIdle();
    }
    Roll();
}

void SanctuaryCharacterStatePetting::ReleasePet() {
    Character.MarkOwnPlace();
    Character.PetSpot = nullptr;
    // The local reference keeps the pet at hand while both sides of the link are cleared, the
    // pet's here and the keeper's below.
    if (const Ref<SanctuaryPet> pet = Character.Pet) {
        // A pet that died while it was petted stays where it lies.
        if (pet->CurrentState() != SanctuaryPet::State::Dead) {
            pet->SetState(SanctuaryPet::State::GoToIdleSpot);
        }
        pet->SetCharacter(nullptr);
    }
    Character.Pet = nullptr;
    _petReleased = true;
    Character.SetPetting(false);
}

void SanctuaryCharacterStatePetting::OnDeactivate() {
    // Called away in the middle of petting, the keeper lets its pet go as at the end of the petting time.
    if (Character.Petting()) {
        ReleasePet();
    }
}

void SanctuaryCharacterStatePetting::RestartTimer() {
    _nextDecisionTime =
        After(Random::Shared().Range(Character.PettingDecideTimeMin(), Character.PettingDecideTimeMax()));
}
