#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// May be null.
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Mirrors about the pivot; the object's children stay as they are.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// A masked sprite shows only where a `SpriteMask` lies.
    bool IsMasked() const { return _masked; }
    void SetMasked(bool masked) { _masked = masked; }

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

private:
    Affine Mirror() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}}; }

    Asset<Sprite> _sprite;
    Color _color;
    Blend _blend = Blend::Normal;
    bool _flipX = false;
    bool _flipY = false;
    bool _masked = false;
};
