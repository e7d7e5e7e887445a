/*
 * Moves the graveyard's reaper through two states: idling, in which he now and then decides to
 * wander, and walking to a grave, either to wander or to raise its ghost. `OnUpdate` steps the
 * current state, and the states call back into the reaper to replace themselves. A request to
 * resurrect replaces whatever he is doing. `Init` has to come first, since he neither idles nor
 * wanders until it has given him the graves.
 */
#include "game/sanctuary/graveyard/AnimalGraveyardReaper.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "game/foundation/utilities/RandomController.h"
#include "game/foundation/utilities/RandomExtensions.h"
#include "game/sanctuary/graveyard/AnimalGrave.h"

REGISTER_COMPONENT(AnimalGraveyardReaper);

namespace {

constexpr std::string_view IdleAnimation = "Idle";
constexpr std::string_view WalkAnimation = "Walk";
constexpr std::string_view ResurrectAnimation = "Resurrect";
constexpr float WanderSeconds = 1;

} // namespace

ReaperState::ReaperState(AnimalGraveyardReaper& reaper) : _reaper(reaper), _startTime(Time::NowTicks()) {}

// The clock starts at creation, so a full interval of standing still passes before the first
// decision.
ReaperStateIdle::ReaperStateIdle(AnimalGraveyardReaper& reaper)
    : ReaperState(reaper), _lastDecisionTime(Time::NowTicks()) {}

void ReaperStateIdle::Update() {
    if (Time::Since(_lastDecisionTime) < Time::ToTicks(SecondsBetweenDecisions)) {
        return;
    }
    _lastDecisionTime = Time::NowTicks();
    if (RandomController::GetFloat(100) < ChanceToWander) {
        Reaper().GoToRandomGrave();
    }
}

ReaperStateGoToGrave::ReaperStateGoToGrave(AnimalGraveyardReaper& reaper, const AnimalGrave& grave, float moveDuration,
                                           bool resurrectOnArrival)
    : ReaperState(reaper), _resurrectOnArrival(resurrectOnArrival), _moveDuration(moveDuration) {
    const Object& body = reaper.GetObject();
    const Vec3 graveAt = grave.GetObject().LocalPosition();
    _startPosition = body.LocalPosition();
    // He stops short of the grave on its left and keeps his own height. Both positions are local,
    // so he and the graves have to share one parent space.
    _targetPosition = Vec3(graveAt.x - StandOff, _startPosition.y, graveAt.z);
    reaper.SetFlipX(_targetPosition.x < _startPosition.x);
    reaper.PlayWalk();
}

void ReaperStateGoToGrave::Update() {
    if (_resurrectOnArrival) {
        UpdateResurrecting();
    } else {
        UpdateWandering();
    }
}

void ReaperStateGoToGrave::UpdateResurrecting() {
    // Timed rather than driven by speed, so that he arrives in step with the popup's glide; a
    // duration of 0 arrives at the first update.
    const float t = _moveDuration <= 0 ? 1 : Clamp01(Time::SecondsSince(StartTime()) / _moveDuration);
    Reaper().GetObject().SetLocalPosition(_startPosition + (_targetPosition - _startPosition) * t);
    if (t >= 1) {
        // `Idle` starts the idle loop, so it has to come before the resurrect animation, which
        // would otherwise be cut off at once.
        Reaper().Idle();
        Reaper().ShowResurrectAnimation();
        Reaper().SetFlipX(false);
    }
}

void ReaperStateGoToGrave::UpdateWandering() {
    _speed = std::min(_speed + _acceleration * Time::Delta(), _maxSpeed);
    Object& body = Reaper().GetObject();
    const Vec3 at = body.LocalPosition();
    const Vec3 toTarget = _targetPosition - at;
    const float distance = glm::length(toTarget);
    const float step = _speed * Time::Delta();
    // Snapping when the target is within one step prevents overshooting, and also avoids dividing
    // by a distance of 0.
    body.SetLocalPosition(distance <= step ? _targetPosition : at + toTarget / distance * step);
    if (glm::length(_targetPosition - body.LocalPosition()) < ArrivalDistance) {
        Reaper().Idle();
        Reaper().SetFlipX(false);
    }
}

void AnimalGraveyardReaper::Describe(Schema<AnimalGraveyardReaper>& schema) {
    schema.Required("skeletonAnimation", &AnimalGraveyardReaper::_skeletonAnimation);
}

void AnimalGraveyardReaper::Init(const std::vector<Ref<AnimalGrave>>& graves) {
    // Only the address is kept, so the vector has to outlive its use here; graves removed from it
    // later are no longer picked.
    _graves = &graves;
    Idle();
}

void AnimalGraveyardReaper::Idle() {
    _state = std::make_unique<ReaperStateIdle>(*this);
    _skeletonAnimation->GetSkeleton().Play(IdleAnimation, Playback::Loop);
}

void AnimalGraveyardReaper::PlayWalk() {
    _skeletonAnimation->GetSkeleton().Play(WalkAnimation, Playback::Loop);
}

void AnimalGraveyardReaper::GoToRandomGrave() {
    // With a single grave there is nowhere else to wander.
    if (!_graves || _graves->size() < 2) {
        return;
    }
    const std::optional<Ref<AnimalGrave>> grave = RandomExtensions::GetRandom(*_graves);
    if (grave && *grave) {
        _state = std::make_unique<ReaperStateGoToGrave>(*this, **grave, WanderSeconds, false);
    }
}

void AnimalGraveyardReaper::ResurrectGrave(const AnimalGrave& grave, float moveDuration) {
    _state = std::make_unique<ReaperStateGoToGrave>(*this, grave, moveDuration, true);
}

void AnimalGraveyardReaper::ShowResurrectAnimation() {
    Skeleton& skeleton = _skeletonAnimation->GetSkeleton();
    skeleton.Play(ResurrectAnimation, Playback::Once);
    // The idle loop is queued behind the single play, so he does not freeze on its last frame.
    skeleton.Queue(IdleAnimation, Playback::Loop);
}

void AnimalGraveyardReaper::SetFlipX(bool flip) {
    Object& body = _skeletonAnimation->GetObject();
    const Vec2 scale = body.LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 0.5 flips to -0.5,
    // stays there when flipped again and returns to 0.5.
    body.SetLocalScale(Vec2(flip ? -std::abs(scale.x) : std::abs(scale.x), scale.y));
}

void AnimalGraveyardReaper::OnUpdate() {
    if (!_state) {
        return;
    }
    // A step may replace the state that runs it, which stays alive until the step is over.
    std::unique_ptr<ReaperState> running = std::move(_state);
    running->Update();
    // Still empty means that the step chose no successor, so the same state goes on; otherwise the
    // new one stays and the old one is destroyed on return.
    if (!_state) {
        _state = std::move(running);
    }
}
