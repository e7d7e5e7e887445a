#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class AnimalGrave;
class AnimalGraveyardReaper;
class SkeletonGraphic;

/// What the reaper is doing. One is current at a time, and a new one replaces it.
class ReaperState {
public:
    explicit ReaperState(AnimalGraveyardReaper& reaper);
    virtual ~ReaperState() = default;

    AnimalGraveyardReaper& Reaper() const { return _reaper; }
    /// Game time at its creation.
    Time::Ticks StartTime() const { return _startTime; }
    virtual void Update() = 0;

private:
    AnimalGraveyardReaper& _reaper;
    Time::Ticks _startTime;
};

/// Stands still, and now and then sets off to look at another grave.
class ReaperStateIdle final : public ReaperState {
public:
    static constexpr float SecondsBetweenDecisions = 1;
    /// Out of 100.
    static constexpr float ChanceToWander = 25;

    explicit ReaperStateIdle(AnimalGraveyardReaper& reaper);
    void Update() override;

private:
    Time::Ticks _lastDecisionTime;
};

/// Walks to stand beside a grave: steadily in a set time to bring its pet back, or at an easy stroll when wandering.
class ReaperStateGoToGrave final : public ReaperState {
public:
    /// How far left of the grave the reaper stops.
    static constexpr float StandOff = 300;
    /// A stroll ends this close to its target.
    static constexpr float ArrivalDistance = 15;

    ReaperStateGoToGrave(AnimalGraveyardReaper& reaper, const AnimalGrave& grave, float moveDuration,
                         bool resurrectOnArrival);
    void Update() override;

private:
    void UpdateResurrecting();
    void UpdateWandering();
    void Arrive();

    Vec3 _startPosition;
    Vec3 _targetPosition;
    bool _resurrectOnArrival;
    float _speed = 0;
    float _acceleration = 100;
    float _maxSpeed = 400;
    float _moveDuration;
};

/// The graveyard's keeper, who wanders among the graves and raises the pets that the player brings back.
class AnimalGraveyardReaper final : public Component {
public:
    static void Describe(Schema<AnimalGraveyardReaper>& schema);

    /// The list is the screen's, and shrinks as graves are resurrected.
    void Init(const std::vector<Ref<AnimalGrave>>& graves);
    void Idle();
    /// Does nothing with fewer than two graves.
    void GoToRandomGrave();
    void ResurrectGrave(const AnimalGrave& grave, float moveDuration);
    void ShowResurrectAnimation();
    /// Faces left while set.
    void SetFlipX(bool flip);

    /// Null before `Init`, and while a state's step runs.
    const ReaperState* State() const { return _state.get(); }
    void OnUpdate() override;

private:
    friend class ReaperStateGoToGrave;

    void PlayWalk();

    Ref<SkeletonGraphic> _skeletonAnimation;
    std::unique_ptr<ReaperState> _state;
    const std::vector<Ref<AnimalGrave>>* _graves = nullptr;
};
