#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

class Texture;

/// The nine-slice border of a sprite, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// Where a sprite lies in its box and in its texture. `Sprite` explains each field.
struct SpriteShape {
    Vec2 size{0};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 1;
    SpriteBorder border;
    Rect trimmed;
    Rect uv;
    bool opaque = false;
};

/// A picture in an atlas: `Assets::Load<Sprite>("ui/Star")`. It has a box, which layout goes by, and within the box
/// a trimmed part, outside which it is transparent. Pixels are those of the reference screen, whatever the texture's
/// resolution, and y is up.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Texture> texture, const SpriteShape& shape);

    /// Throws `ContentError` when no mounted atlas holds the sprite.
    static Asset<Sprite> Load(std::string_view name);
    /// Whether `Load` would find it. Loads no texture.
    static bool Exists(std::string_view name);

    /// "ui/Star"
    const std::string& Name() const { return _name; }
    /// "Star"
    std::string_view ShortName() const { return std::string_view(_name).substr(_name.rfind('/') + 1); }

    /// The box, in pixels.
    Vec2 Size() const { return _shape.size; }
    /// As fractions of the box, from its bottom left.
    Vec2 Pivot() const { return _shape.pivot; }
    float PixelsPerUnit() const { return _shape.pixelsPerUnit; }
    /// A sprite that has a border is never trimmed.
    const SpriteBorder& Border() const { return _shape.border; }
    /// The part that needs drawing, in pixels from the box's bottom left.
    const Rect& Trimmed() const { return _shape.trimmed; }

    /// The box and the trimmed part in world units, with the pivot at the origin.
    Rect Bounds() const { return ToUnits({Vec2(0), _shape.size}); }
    Rect TrimmedBounds() const { return ToUnits(_shape.trimmed); }

    /// Premultiplied.
    const Texture& GetTexture() const { return *_texture; }
    /// The texture coordinates of the trimmed part: `min` at its bottom left corner and `max` at its top right.
    const Rect& Uv() const { return _shape.uv; }
    /// Whether every texel is fully opaque, so that it can be drawn without blending.
    bool IsOpaque() const { return _shape.opaque; }

private:
    Rect ToUnits(const Rect& pixels) const {
        const Vec2 pivot = _shape.pivot * _shape.size;
        return {(pixels.min - pivot) / _shape.pixelsPerUnit, (pixels.max - pivot) / _shape.pixelsPerUnit};
    }

    std::string _name;
    std::shared_ptr<const Texture> _texture;
    SpriteShape _shape;
};
