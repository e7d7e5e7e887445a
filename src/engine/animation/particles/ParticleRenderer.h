#pragma once

#include "engine/render/Renderer.h"

/// Shows its object's `ParticleSystem` in the world.
class ParticleRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;
    void Validate() const override;
};
