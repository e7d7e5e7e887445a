#pragma once

#include "content/art/SpriteSource.h"
#include "content/builder/JobContext.h"
#include "engine/render/Bitmap.h"

/// A sprite drawn to texels and trimmed.
struct SpritePicture {
    /// What the drawing covers, without the texels.
    struct Frame {
        DrawingBox box;
        /// The part of the box that `image` shows, in pixels from its bottom left.
        Rect trimmed;
        bool opaque = false;
    };

    Frame frame;
    Bitmap image;

    /// Takes the picture from the cache when the same drawing was drawn before. Throws `ContentError`.
    static SpritePicture Draw(const SpriteSource& source, const JobContext& job);
};
