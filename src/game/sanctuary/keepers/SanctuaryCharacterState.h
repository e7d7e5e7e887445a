#pragma once

#include "engine/core/Time.h"
#include "engine/navigation/PathRequester.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

/// One behaviour of a keeper. The keeper owns one object of each kind for its whole life, so a state keeps its fields
/// from one visit to the next unless its entry resets them.
class SanctuaryCharacterState {
public:
    using State = SanctuaryCharacter::State;

    explicit SanctuaryCharacterState(SanctuaryCharacter& character)
        : Character(character), CharTransform(character.GetObject()) {}
    virtual ~SanctuaryCharacterState() = default;

    virtual State StateId() const = 0;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnUpdate() {}

    void Activate() { OnActivate(); }
    void Deactivate() { OnDeactivate(); }
    void Update() { OnUpdate(); }

    /// Moves the keeper onto the spot, or to the point, keeping its own z.
    void SetPosition(const Object& spot) { SetPosition(spot.Position().x, spot.Position().y, 0); }
    void SetPosition(float x, float y, float z);

protected:
    /// A random name of the keeper's idle animations, looping.
    void PlayRandomIdle();
    void PlayRandomCelebrate();
    /// Faces the keeper one way or the other at random.
    void CoinFlip();
    static Time::Ticks Now();
    /// That many seconds from now.
    static Time::Ticks After(float seconds);

    SanctuaryCharacter& Character;
    Object& CharTransform;
};

/// A state that ends in choosing the keeper's next activity when its timer runs out.
class SanctuaryCharacterDecidingState : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;

protected:
    /// How a state's roll differs from the plain one.
    struct RollRules {
        bool skipFountain = false;
        bool skipHammer = false;
        /// A fountain or hammer step without a free spot only restarts the timer, leaving the animation playing.
        bool restartOnlyForFountain = false;
        bool restartOnlyForHammer = false;
        /// Every choice of nothing only restarts the timer.
        bool restartOnlyAlways = false;
    };

    /// Rolls for the next activity when the timer has passed.
    void RollWhenDue();
    /// Rolls now: switches to a walk, or, on no choice, restarts the timer.
    void Roll();

    virtual RollRules Rules() const { return {}; }
    /// Gives back what the state holds before it switches to a walk.
    virtual void Release() {}
    virtual void RestartTimer() = 0;

    Time::Ticks _nextDecisionTime = 0;

private:
    enum class Outcome { Switched, NoChoice, RestartOnly };
    Outcome Choose();
    void Switch(State walk);
};

/// A walk to a destination on the habitat's path graph. Each entry asks for a new path, and nothing moves until it has
/// arrived.
class SanctuaryCharacterWalkingState : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;

    /// Keepers are this close to a waypoint when they head for the next.
    static constexpr float WaypointReach = 0.1f;

    void OnUpdate() override;

    bool PathReady() const { return _pathReady; }

protected:
    /// Clears the walk; call first on entry.
    void BeginWalk();
    /// Asks for a path from the start to the destination.
    void RequestPath(Vec3 from, Vec3 to);
    virtual void OnArrived() = 0;

private:
    void OnPathComplete(const PathResult& result);

    PathResult _path;
    bool _pathReady = false;
    int _currentWaypoint = 0;
    float _walkSpeed = 0;
    /// Lets a request made on an earlier visit fall on the floor.
    int _walkNumber = 0;
};

class SanctuaryCharacterStateIdle final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::Idle; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override { RollWhenDue(); }

private:
    void Release() override;
    void RestartTimer() override;
};

class SanctuaryCharacterStateClosestIdle final : public SanctuaryCharacterDecidingState {
public:
    /// The keeper jumps back to the ground in this long.
    static constexpr float JumpSeconds = 0.5f;
    static constexpr float JumpScale = 0.75f;
    static constexpr float DecideSeconds = 2.333f;

    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::ClosestIdle; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    void Landed();
    void Release() override;
    void RestartTimer() override;
};

class SanctuaryCharacterStateGoToIdleSpot final : public SanctuaryCharacterWalkingState {
public:
    using SanctuaryCharacterWalkingState::SanctuaryCharacterWalkingState;
    State StateId() const override { return State::GoToIdleSpot; }
    void OnActivate() override;

private:
    void OnArrived() override;
};

class SanctuaryCharacterStateProp final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::Prop; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    RollRules Rules() const override { return {.restartOnlyForHammer = true}; }
    void RestartTimer() override;
    void RemoveProp();

    Time::Ticks _removalTime = 0;
    float _propTime = 0;
    bool _removed = false;
};

class SanctuaryCharacterStateGoToPropSpot final : public SanctuaryCharacterWalkingState {
public:
    using SanctuaryCharacterWalkingState::SanctuaryCharacterWalkingState;
    State StateId() const override { return State::GoToPropSpot; }
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnArrived() override;

    bool _arrived = false;
};

class SanctuaryCharacterStateChopperLanding final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::ChopperLanding; }
    void OnActivate() override;
};

class SanctuaryCharacterStateGoToUpgrade final : public SanctuaryCharacterWalkingState {
public:
    using SanctuaryCharacterWalkingState::SanctuaryCharacterWalkingState;
    State StateId() const override { return State::GoToUpgrade; }
    void OnActivate() override;

private:
    void OnArrived() override;
};

class SanctuaryCharacterStateUpgradeSpot final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::UpgradeSpot; }
    void OnActivate() override;
};

class SanctuaryCharacterStateUpgradePicked final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::UpgradePicked; }
    void OnActivate() override;
    void OnUpdate() override { RollWhenDue(); }

private:
    RollRules Rules() const override { return {.restartOnlyAlways = true}; }
    void RestartTimer() override;
};

class SanctuaryCharacterStateFountain final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::FountainSpot; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override { RollWhenDue(); }

private:
    RollRules Rules() const override { return {.skipFountain = true}; }
    void Release() override;
    void RestartTimer() override;
};

class SanctuaryCharacterStateGoToFountainSpot final : public SanctuaryCharacterWalkingState {
public:
    using SanctuaryCharacterWalkingState::SanctuaryCharacterWalkingState;
    State StateId() const override { return State::GoToFountainSpot; }
    void OnActivate() override;

private:
    void OnArrived() override;
};

class SanctuaryCharacterStateHammer final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::HammerSpot; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override { RollWhenDue(); }

private:
    RollRules Rules() const override { return {.skipHammer = true, .restartOnlyForFountain = true}; }
    void Release() override;
    void RestartTimer() override;
};

class SanctuaryCharacterStateGoToHammerSpot final : public SanctuaryCharacterWalkingState {
public:
    using SanctuaryCharacterWalkingState::SanctuaryCharacterWalkingState;
    State StateId() const override { return State::GoToHammerSpot; }
    void OnActivate() override;

private:
    void OnArrived() override;
};

class SanctuaryCharacterStateGrabbed final : public SanctuaryCharacterState {
public:
    /// The figure rises this high in the hand, in world units, and wobbles there.
    static constexpr float LiftHeight = 0.4f;
    static constexpr float LiftSeconds = 0.1f;
    static constexpr float WobbleHeight = 0.04f;
    static constexpr float WobbleSeconds = 0.4f;

    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Grabbed; }
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Wobble();
    /// Gives back the spot that the walk it was picked up from had claimed.
    void ReturnWalkSpot();
};

class SanctuaryCharacterStateDropped final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::Dropped; }
    void OnActivate() override;
    void OnUpdate() override;

private:
    RollRules Rules() const override { return {.restartOnlyForFountain = true, .restartOnlyForHammer = true}; }
    void RestartTimer() override;
    bool LandedOffTheGround() const;

    /// The drop targets under the keeper have their say in the frame of the drop; the first roll waits for the next.
    std::int64_t _droppedFrame = 0;
};

class SanctuaryCharacterStateTalking final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Talking; }
    void OnActivate() override;
};

class SanctuaryCharacterStatePetting final : public SanctuaryCharacterDecidingState {
public:
    using SanctuaryCharacterDecidingState::SanctuaryCharacterDecidingState;
    State StateId() const override { return State::Petting; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    void RestartTimer() override;
    void ReleasePet();

    bool _petReleased = false;
};
