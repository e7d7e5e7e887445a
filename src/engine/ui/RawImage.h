#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

class Texture;

/// A whole texture stretched over its object's rectangle: what a camera draws, a video, a downloaded picture. It shows
/// nothing until it is given one.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

    void Draw(DrawList& list, const Affine& toWorld, Color color) const override;

private:
    std::shared_ptr<const Texture> _texture;
};
