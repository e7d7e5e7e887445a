#pragma once

#include "game/renovation/props/Prop.h"

#include <vector>

class AStar;
class AnimationEventHandler;
class Animator;

/// A crow pecking on the lawn. Scared, it flies off, faster and faster, and is gone once out of sight.
class Crow final : public Prop {
public:
    /// A name may not begin with an underscore and a capital, so the flight in is `FlyIn`.
    enum class CrowState { Pooled, FlyIn, FlyOut, OnGrid };

    static void Describe(Schema<Crow>& schema);

    /// Takes off, away from the way it faces.
    void DoAction() override;
    CrowState State() const { return _state; }
    Ref<::AStar> AStar() const { return _aStar; }

    void OnStart() override;
    void OnUpdate() override;

private:
    bool InSight() const;

    float _flySpeed = 4;
    Ref<Animator> _animator;
    Ref<::AStar> _aStar;
    Vec2 _destination{0};
    Vec2 _flight{0};
    float _currentSpeed = 0;
    CrowState _state = CrowState::Pooled;
};

/// What scares a flock of crows: acted on, it sends them off one after another, and its cell offers nothing more.
class ScareProp final : public Prop {
public:
    static void Describe(Schema<ScareProp>& schema);

    void DoAction() override;

private:
    Routine CoScare();

    std::vector<Ref<Crow>> _birds;
};

/// An eagle on its perch. Acted on, it plays its effect; the take-off of its animation starts the flight, which
/// sweeps away to the left until it is far out of the picture.
class Eagle final : public Prop {
public:
    static void Describe(Schema<Eagle>& schema);

    void DoAction() override;
    bool Flying() const { return _flight; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void HandleAnimationEvent(std::string_view event);

    bool _flight = false;
    Vec2 _direction{-2, 0.1f};
    Ref<AnimationEventHandler> _animationEventHandler;
};
