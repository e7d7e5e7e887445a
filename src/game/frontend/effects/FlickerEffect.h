#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Makes a sprite shimmer by changing how opaque it is, now and then.
class FlickerEffect final : public Component {
public:
    static void Describe(Schema<FlickerEffect>& schema);

    void OnStart() override { Flicker(); }
    void OnUpdate() override;

private:
    void Flicker();

    Ref<SpriteRenderer> _spriteRenderer;
    float _minAlpha = 0.6f;
    float _maxAlpha = 1;
    float _updateInterval = 0.1f;
    Time::Ticks _lastUpdateTime = 0;
};
