#pragma once

#include "game/renovation/props/Prop.h"

/// A ball or a frisbee on the lawn. A character picks it up, which frees its cell, and throws it: it flies off in an
/// arc, left or right, until it is out of the yard.
class ThrowToy final : public Prop {
public:
    enum class ThrowDirection { left, right };

    static void Describe(Schema<ThrowToy>& schema);

    void SetThrowDirection(ThrowDirection direction) { _throwDir = direction; }
    bool Thrown() const { return _thrown; }

    void UnBlockNode() override;
    void DoAction() override;
    void OnUpdate() override;

private:
    bool _thrown = false;
    ThrowDirection _throwDir = ThrowDirection::right;
    Vec2 _trajectory{1, 1};
    float _speed = 1;
    float _acceleration = 0;
    float _gravity = 1;
};
