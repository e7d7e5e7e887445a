#pragma once

#include "engine/ui/Graphic.h"

/// Shows its object's `ParticleSystem` in the UI: in the canvas's order, clipped and faded with its neighbours.
/// Taps pass through it.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() : Graphic(Color::White(), false) {}

    /// As the system's own.
    void Play();
    void Stop();

    void Draw(DrawList& list, const Affine& toWorld, Color color) const override;
    void Validate() const override;
};
