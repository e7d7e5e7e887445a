/*
 * Gives each pet state its behaviour: where the pet is put, which animation plays and what makes
 * it move on. Idle and GoToIdleSpot are driven by updates: a timer in Idle starts a walk, and the
 * walk's end picks Idle or InteractionAvailable. The two lying states wait for the pet's
 * interaction event instead. The held spot lives on the pet and so outlasts a change of state,
 * while timer and path belong to the state objects, which are reused and set afresh on activation.
 */
#include "game/sanctuary/pets/SanctuaryPetState.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathRequester.h"

using State = SanctuaryPet::State;

namespace {

constexpr std::string_view Sit = "Sit";
constexpr std::string_view LayDown = "LayDown";
constexpr std::string_view NorthEastMove = "NorthEast_Move";
constexpr std::string_view SouthEastMove = "SouthEast_Move";
/// Closer than this to a waypoint, in world units, counts as there.
constexpr float WaypointReach = 0.1f;
constexpr float StandingStill = 0.00001f;

// Takes the setter as a callable because `SetPosition` is protected in the state classes. Without
// a held spot the pet stays where it is.
void MoveOntoHeldSpot(SanctuaryPet& pet, const auto& setPosition) {
    if (const Ref<Object> spot = pet.IdleSpot()) {
        setPosition(*spot);
    }
}

} // namespace

void SanctuaryPetState::SetPosition(Vec2 position) const {
    PetTransform().SetPosition(Vec3(position, PetTransform().Position().z));
}

void SanctuaryPetState::CoinFlip() const {
    Pet.SetFlipX(Random::Shared().Range(0, 100) < 50);
}

void SanctuaryPetState::SitWhenNothingIsLeftToPlay(SanctuaryPet& pet, SanctuaryPet::InteractionType /*type*/) const {
    // A pet without a saved record counts as having nothing left. The check covers the whole
    // record, not just the interaction that changed: with two available, playing one leaves the
    // pet lying, and playing the other sends it to Idle.
    if (!pet.Data() || !pet.Data()->AreAnyInteractionsAvailable()) {
        Pet.SetState(State::Idle);
    }
}

// Idle

void SanctuaryPetStateIdle::OnActivate() {
    // After a walk the destination is already held, so the pet sits down where it arrived.
    // Claiming again here would make it jump to another spot.
    if (!Pet.IdleSpot()) {
        Pet.ClaimNewIdleSpot();
    }
    MoveOntoHeldSpot(Pet, [this](const Object& spot) { SetPosition(spot); });
    Pet.SetAnimation(Sit, true);
    RestartTimer();
}

void SanctuaryPetStateIdle::RestartTimer() {
    // With the default limits of 5 and 15, the next decision falls 5 to 15 seconds from now, drawn
    // anew each time.
    _nextDecisionTime =
        Time::NowTicks() + Time::ToTicks(Random::Shared().Range(Pet.IdleDecideTimeMin(), Pet.IdleDecideTimeMax()));
}

void SanctuaryPetStateIdle::OnUpdate() {
    if (Time::NowTicks() < _nextDecisionTime) {
        return;
    }
    // At the default chance of 0.5 about half of the decisions lead to a walk, provided there is a
    // free spot to go to. Otherwise the pet sits through another full wait.
    if (Random::Shared().Value() <= Pet.IdleChance() && Pet.HasFreeIdleSpots()) {
        Pet.SetState(State::GoToIdleSpot);
    } else {
        RestartTimer();
    }
}

// GoToIdleSpot

void SanctuaryPetStateGoToIdleSpot::OnActivate() {
    // The object still holds the path of its last walk. Clearing the flag keeps `OnUpdate` from
    // following it before the new path arrives.
    _pathReady = false;
    const Ref<PathRequester> requester = Pet.GetPathRequester();
    if (!requester) {
        Log::Error("Need a Seeker to be able to move...");
        return;
    }
    // The start has to be settled before the claim below replaces the held spot. A pet that holds
    // none starts from its petting spot, or failing that from a random free one.
    Ref<Object> start = Pet.IdleSpot();
    if (!start) {
        start = Pet.PetSpot() ? Pet.PetSpot() : Pet.GetRandomIdleSpot();
    }
    if (start) {
        SetPosition(*start);
    }
    Pet.SetPetSpot(nullptr);
    // The old spot is given back only after the new one is drawn, so it cannot come up as its own
    // destination.
    Pet.ClaimNewIdleSpot();
    const Ref<Object> destination = Pet.IdleSpot();
    if (!destination) {
        Log::Warning("Couldn't find a destination to go to");
        return;
    }
    // The pet sits until `PathComplete` marks the path as ready.
    Pet.SetAnimation(Sit, true);
    requester->RequestPath(PetTransform().Position(), destination->Position(),
                           {this, &SanctuaryPetStateGoToIdleSpot::PathComplete});
}

void SanctuaryPetStateGoToIdleSpot::PathComplete(const PathResult& result) {
    if (result.error) {
        return;
    }
    _path = result.waypoints;
    _waypoint = 0;
    // Drawn once for each walk, so the pace stays even along the whole path.
    _walkSpeed = Random::Shared().Range(Pet.WalkSpeedMin(), Pet.WalkSpeedMax());
    _pathReady = true;
}

void SanctuaryPetStateGoToIdleSpot::OnUpdate() {
    if (!_pathReady) {
        return;
    }
    // True for an empty path too, which counts as arriving at once.
    if (_waypoint >= std::ssize(_path)) {
        Arrive();
        return;
    }
    const Vec3 position = PetTransform().Position();
    const Vec2 toWaypoint = Vec2(_path[_waypoint]) - Vec2(position);
    const float length = glm::length(toWaypoint);
    // On top of a waypoint the length is near zero, and dividing by it could give an invalid
    // direction. A zero direction keeps the pet in place, and the reach test below moves on to the
    // next waypoint.
    const Vec2 direction = length > StandingStill ? toWaypoint / length : Vec2(0);
    const Vec2 moved = Vec2(position) + direction * _walkSpeed * Time::Delta();
    SetPosition(moved);
    // Measured after the step: from 0.15 away, a step of 0.1 leaves 0.05, which is within reach,
    // so the next update heads for the following waypoint.
    if (glm::length(Vec2(_path[_waypoint]) - moved) < WaypointReach) {
        ++_waypoint;
    }
    // Two animations cover four directions, with the flip supplying the western ones. A direction
    // of (-0.6, 0.8) plays NorthEast_Move flipped; level movement uses SouthEast_Move.
    Pet.SetAnimation(direction.y > 0 ? NorthEastMove : SouthEastMove, true);
    Pet.SetFlipX(direction.x < 0);
}

void SanctuaryPetStateGoToIdleSpot::Arrive() {
    _pathReady = false;
    const PlayerData::PetData* data = Pet.Data();
    Pet.SetState(data && data->AreAnyInteractionsAvailable() ? State::InteractionAvailable : State::Idle);
}

// InteractionAvailable

void SanctuaryPetStateInteractionAvailable::OnActivate() {
    Pet.InteractionStateChangedEvent.Subscribe(
        this, [this](SanctuaryPet& pet, SanctuaryPet::InteractionType type) { SitWhenNothingIsLeftToPlay(pet, type); });
    if (!Pet.IdleSpot()) {
        Pet.ClaimNewIdleSpot();
    }
    MoveOntoHeldSpot(Pet, [this](const Object& spot) { SetPosition(spot); });
    Pet.SetAnimation(LayDown, false);
    CoinFlip();
}

void SanctuaryPetStateInteractionAvailable::OnDeactivate() {
    // Left subscribed, this state could still send the pet to Idle while another state is running.
    Pet.InteractionStateChangedEvent.Unsubscribe(this);
}

// ChopperLanding

void SanctuaryPetStateChopperLanding::OnActivate() {
    Pet.InteractionStateChangedEvent.Subscribe(
        this, [this](SanctuaryPet& pet, SanctuaryPet::InteractionType type) { SitWhenNothingIsLeftToPlay(pet, type); });
    // Unlike the other lying state, this one replaces a spot that is already held. The landing
    // spot then stays the held one, so a following Idle sits there until the pet walks off.
    Pet.ClaimChopperLandingSpot();
    MoveOntoHeldSpot(Pet, [this](const Object& spot) { SetPosition(spot); });
    Pet.SetAnimation(LayDown, false);
    CoinFlip();
}

void SanctuaryPetStateChopperLanding::OnDeactivate() {
    Pet.InteractionStateChangedEvent.Unsubscribe(this);
}

// BeingPet

void SanctuaryPetStateBeingPet::OnActivate() {
    Pet.SetAnimation(LayDown, true);
    Pet.SetFlipX(false);
}

void SanctuaryPetStateBeingPet::OnDeactivate() {
    // Cleared on leaving, so the flag drops whichever state comes next.
    Pet.SetBeingPet(false);
}

// Dead

void SanctuaryPetStateDead::OnActivate() {
    if (!Pet.IdleSpot()) {
        Pet.ClaimNewIdleSpot();
    }
    MoveOntoHeldSpot(Pet, [this](const Object& spot) { SetPosition(spot); });
    // Bones and skeleton are swapped as a pair. `OnDeactivate` has to reverse both, or a revived
    // pet would still show its bones or lack its body.
    Pet.Bones().SetActive(true);
    Pet.GetSkeleton()->GetObject().SetActive(false);
}

void SanctuaryPetStateDead::OnDeactivate() {
    Pet.Bones().SetActive(false);
    Pet.GetSkeleton()->GetObject().SetActive(true);
}
