#pragma once

#include "engine/scene/Component.h"

/// Plays the animator beside it at a speed of its own, so that a crowd of the same animation does not move in step.
class RandomAnimSpeed final : public Component {
public:
    static void Describe(Schema<RandomAnimSpeed>& schema);

    void OnStart() override;

private:
    float _minSpeed = 0.8f;
    float _maxSpeed = 1.2f;
};
