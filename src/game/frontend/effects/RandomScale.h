#pragma once

#include "engine/scene/Component.h"

/// Gives its object a size of its own, so that copies of one decoration differ.
class RandomScale final : public Component {
public:
    static void Describe(Schema<RandomScale>& schema);

    void OnStart() override;

private:
    float _minScale = 0.9f;
    float _maxScale = 1.1f;
};
