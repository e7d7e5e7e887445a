#pragma once

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Shows its sprites in turn on its object's `SpriteRenderer`, beginning with the second.
class SpriteCycler final : public Component {
public:
    static void Describe(Schema<SpriteCycler>& schema);

    void OnStart() override { Advance(); }
    void OnUpdate() override;
    void Validate() const override;

private:
    void Advance();

    std::vector<Asset<Sprite>> _sprites;
    float _interval = 0;

    std::size_t _currentImageIndex = 0;
    Time::Ticks _lastImageCycleTime = 0;
};
