#include "game/sanctuary/keepers/SanctuaryCharacterState.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace {

/// Below this a direction has no length.
constexpr float ShortestStep = 0.00001f;

} // namespace

void SanctuaryCharacterState::SetPosition(float x, float y, float /*z*/) {
    CharTransform.SetPosition(Vec3(x, y, CharTransform.Position().z));
}

void SanctuaryCharacterState::PlayRandomIdle() {
    const std::vector<std::string>& names = Character.IdleNames();
    if (!names.empty()) {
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

double SanctuaryCharacterState::Now() {
    return Time::Now();
}

// Walking

void SanctuaryCharacterWalkingState::BeginWalk() {
    _pathReady = false;
    ++_walkNumber;
}

void SanctuaryCharacterWalkingState::RequestPath(Vec3 from, Vec3 to) {
    const Ref<PathRequester> seeker = Character.Seeker();
    if (!seeker) {
        Log::Error("Need a Seeker to be able to move...");
        return;
    }
    const int walk = _walkNumber;
    seeker->RequestPath(from, to, {&Character, [this, walk](const PathResult& result) {
                                       if (walk == _walkNumber) {
                                           OnPathComplete(result);
                                       }
                                   }});
}

void SanctuaryCharacterWalkingState::OnPathComplete(const PathResult& result) {
    if (result.error) {
        return;
    }
    _path = result;
    _currentWaypoint = 0;
    _walkSpeed = Random::Shared().Range(Character.WalkSpeedMin(), Character.WalkSpeedMax());
    _pathReady = true;
}

void SanctuaryCharacterWalkingState::OnUpdate() {
    if (!_pathReady) {
        return;
    }
    if (_currentWaypoint >= int(_path.waypoints.size())) {
        _pathReady = false;
        OnArrived();
        return;
    }
    const Vec2 waypoint = _path.waypoints[_currentWaypoint];
    const Vec3 position = CharTransform.Position();
    const Vec2 offset = waypoint - Vec2(position);
    const float length = glm::length(offset);
    const Vec2 direction = length > ShortestStep ? offset / length : Vec2(0);
    const Vec2 moved = Vec2(position) + direction * _walkSpeed * Time::Delta();
    CharTransform.SetPosition(Vec3(moved, position.z));
    if (glm::length(waypoint - moved) < WaypointReach) {
        ++_currentWaypoint;
    }
    Character.SetAnimation(direction.y > 0 ? "walk_back" : "walk_front", true);
    Character.SetFlipX(direction.x > 0);
}

// Standing still

void SanctuaryCharacterStateUpgradeSpot::OnActivate() {
    if (const Ref<Object> spot = Character.UpgradeSpot()) {
        SetPosition(*spot);
    }
    Character.SetAnimation("talk_wave", true);
}

void SanctuaryCharacterStateTalking::OnActivate() {
    Character.SetAnimation("talk_" + Strings::ToLower(Character.Liner().Mood), true);
}

// Held by the player

void SanctuaryCharacterStateGrabbed::OnActivate() {
    if (const Ref<Object> skeleton = Character.Skeleton()) {
        Tween::MoveLocalY(*skeleton, LiftHeight, LiftSeconds).SetEase(Ease::OutExpo).OnComplete({&Character, [this] {
                                                                                                     Wobble();
                                                                                                 }});
    }
    Character.SetAnimation("Pickedup", true);
}

void SanctuaryCharacterStateGrabbed::Wobble() {
    if (const Ref<Object> skeleton = Character.Skeleton()) {
        Tween::PunchPosition(*skeleton, Vec2(0, WobbleHeight), WobbleSeconds, 10, 1);
    }
}

void SanctuaryCharacterStateGrabbed::OnDeactivate() {
    PlayRandomIdle();
}
