#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// A trail of sparkles that follows something, and waits out of sight once that has gone.
class PixieDust final : public Component {
public:
    static void Describe(Schema<PixieDust>& schema);

    void DoPixieDust(Object& target);

    void OnUpdate() override;

private:
    Ref<ParticleSystem> _effect;
    Vec3 _offscreen{0, -100000, 0};
    Ref<Object> _fakeParent;
};
