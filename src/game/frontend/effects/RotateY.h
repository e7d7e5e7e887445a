#pragma once

#include "engine/scene/Component.h"

/// Turns its object slowly about its upright axis, one degree a second, as the picture's width shows it.
class RotateY final : public Component {
public:
    static void Describe(Schema<RotateY>&) {}

    void OnCreate() override { _scale = GetObject().LocalScale(); }
    void OnUpdate() override;

private:
    Vec2 _scale{1};
    float _angle = 0;
};
