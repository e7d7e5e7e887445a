#pragma once

#include "engine/scene/Component.h"

/// Bobs its object up and down about where it began.
class HoverEffect final : public Component {
public:
    static void Describe(Schema<HoverEffect>& schema);

    void OnCreate() override { _startY = GetObject().LocalPosition().y; }
    void OnUpdate() override;

private:
    float _hoverAmplitude = 8;
    /// Degrees a second; one bob is a full turn.
    float _hoverSpeed = 180;
    float _startY = 0;
    float _hoverCounter = 0;
};
