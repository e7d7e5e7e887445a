#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/core/Ease.h"
#include "engine/scene/Component.h"

/// Rocks its object from side to side while it is enabled, and sets it upright when switched off.
class Wiggle final : public Component {
public:
    static void Describe(Schema<Wiggle>& schema);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Degrees to either side.
    float _range = 15;
    /// Seconds from one side to the other.
    float _time = 0.5f;
    /// The spread of that time between objects, which keeps neighbours out of step.
    float _randomizeTime = 0.1f;
    Ease _easeMode = Ease::Linear;

    Tween _rocking;
};
