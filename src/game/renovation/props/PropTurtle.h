#pragma once

#include "game/renovation/props/Prop.h"

class Animator;
class PathFinder;

/// A turtle on its back. Flipped over, it sets off on its own to where its cell's action leads, and is gone there.
class PropTurtle final : public Prop {
public:
    static void Describe(Schema<PropTurtle>& schema);

    void DoAction() override;
    bool Walking() const { return _upright; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<Animator> _animator;
    CharacterDirection _direction = CharacterDirection::Down;
    float _speed = 5;
    Ref<::PathFinder> _pathFinder;
    bool _upright = false;
};
