#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

#include <vector>

struct PathResult;

/// One state of a pet's machine. The pet creates one of each kind and moves between them with `SetState`.
class SanctuaryPetState : public Owner {
public:
    explicit SanctuaryPetState(SanctuaryPet& pet) : Pet(pet) {}
    ~SanctuaryPetState() override = default;

    virtual SanctuaryPet::State StateId() const = 0;

    void Activate() { OnActivate(); }
    void Deactivate() { OnDeactivate(); }
    void Update() { OnUpdate(); }

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnUpdate() {}

    Object& PetTransform() const { return Pet.GetObject(); }
    /// Keeps the pet's own depth.
    void SetPosition(const Object& spot) const { SetPosition(Vec2(spot.Position())); }
    void SetPosition(Vec2 position) const;
    /// Faces the pet left or right at random.
    void CoinFlip() const;
    /// For the states in which the pet lies waiting: once nothing is left to play, it gets up and sits.
    void SitWhenNothingIsLeftToPlay(SanctuaryPet& pet, SanctuaryPet::InteractionType type) const;

    SanctuaryPet& Pet;
};

/// Still to be rescued: hidden, and doing nothing.
class SanctuaryPetStateLocked final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::Locked; }
};

/// Sits on its idle spot for a while, and then may wander on.
class SanctuaryPetStateIdle final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::Idle; }

private:
    void OnActivate() override;
    void OnUpdate() override;
    void RestartTimer();

    /// In game seconds.
    Time::Ticks _nextDecisionTime = 0;
};

/// Walks along the habitat's path graph to a new idle spot.
class SanctuaryPetStateGoToIdleSpot final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::GoToIdleSpot; }

private:
    void OnActivate() override;
    void OnUpdate() override;
    void PathComplete(const PathResult& result);
    void Arrive();

    std::vector<Vec3> _path;
    bool _pathReady = false;
    int _waypoint = 0;
    float _walkSpeed = 0;
};

/// Lies on its spot, waiting to be played with, until nothing is left to play.
class SanctuaryPetStateInteractionAvailable final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::InteractionAvailable; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Just rescued: lies where the helicopter lands.
class SanctuaryPetStateChopperLanding final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::ChopperLanding; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// A keeper pets it; it lies still, facing right, until the keeper is done.
class SanctuaryPetStateBeingPet final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::BeingPet; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Gone to the graveyard: a pile of bones on its spot.
class SanctuaryPetStateDead final : public SanctuaryPetState {
public:
    using SanctuaryPetState::SanctuaryPetState;
    SanctuaryPet::State StateId() const override { return SanctuaryPet::State::Dead; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
};
