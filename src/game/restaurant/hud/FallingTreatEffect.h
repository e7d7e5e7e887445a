#pragma once

#include "engine/scene/Component.h"

/// A treat shaken out of the bag: it drops, spinning, and goes back to its pool.
class FallingTreatEffect final : public Component {
public:
    static void Describe(Schema<FallingTreatEffect>& schema);

    void OnEnable() override;
    void OnUpdate() override;

private:
    /// In units a second, and seconds.
    float _gravity = 2400;
    float _lifetime = 0.8f;

    Vec2 _velocity{0};
    float _age = 0;
};
