#pragma once

#include "engine/scene/Component.h"

/// Turns its object steadily about z, as a sign that something is under way.
class SpinnerEffect final : public Component {
public:
    static void Describe(Schema<SpinnerEffect>& schema);

    void OnUpdate() override;

private:
    /// Degrees a second; negative turns clockwise.
    float _spinAmountPerUpdate = -180;
    float _rotation = 0;
};
