#pragma once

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
    static double Now();

    SanctuaryCharacter& Character;
    Object& CharTransform;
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

class SanctuaryCharacterStateIdle final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Idle; }
};

class SanctuaryCharacterStateClosestIdle final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::ClosestIdle; }
};

class SanctuaryCharacterStateGoToIdleSpot final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::GoToIdleSpot; }
};

class SanctuaryCharacterStateProp final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Prop; }
};

class SanctuaryCharacterStateGoToPropSpot final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::GoToPropSpot; }
};

class SanctuaryCharacterStateChopperLanding final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::ChopperLanding; }
};

class SanctuaryCharacterStateGoToUpgrade final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::GoToUpgrade; }
};

class SanctuaryCharacterStateUpgradePicked final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::UpgradePicked; }
};

class SanctuaryCharacterStateFountain final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::FountainSpot; }
};

class SanctuaryCharacterStateGoToFountainSpot final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::GoToFountainSpot; }
};

class SanctuaryCharacterStateHammer final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::HammerSpot; }
};

class SanctuaryCharacterStateGoToHammerSpot final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::GoToHammerSpot; }
};

class SanctuaryCharacterStateDropped final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Dropped; }
};

class SanctuaryCharacterStatePetting final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Petting; }
};

class SanctuaryCharacterStateUpgradeSpot final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::UpgradeSpot; }
    void OnActivate() override;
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
};

class SanctuaryCharacterStateTalking final : public SanctuaryCharacterState {
public:
    using SanctuaryCharacterState::SanctuaryCharacterState;
    State StateId() const override { return State::Talking; }
    void OnActivate() override;
};
