#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string>

/// A rectangle in a drawing's own coordinates, y down.
struct DrawingBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// All that makes one sprite, gathered from its file and its folder's defaults.
struct SpriteSource {
    std::string name;  ///< Relative to its art folder.
    std::string where; ///< File and line.

    /// SVG elements that draw this sprite and refer to nothing outside themselves.
    std::string drawing;
    std::optional<DrawingBox> box; ///< None to fit the drawing.
    float resolution = 1;
    bool trim = true;

    Vec2 pivot{0.5f};
    std::optional<Vec2> origin; ///< The pivot as a point of the drawing; wins over `pivot`.
    SpriteBorder border;
    float pixelsPerUnit = 1;
};
