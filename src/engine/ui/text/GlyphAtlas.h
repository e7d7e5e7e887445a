#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <map>
#include <memory>
#include <optional>

/// A texture of glyphs as distance fields. One picture of a glyph serves every size, scale and outline, so nothing is
/// drawn anew when a label is animated or the window is resized.
///
/// An atlas never grows and never moves a glyph. A full one is replaced, and lives on only while texts still use it.
class GlyphAtlas {
public:
    struct Glyph {
        /// In ems from the pen; empty for a glyph without ink.
        Rect rect;
        Rect uv;

        /// Without the part of the margin that an outline of this many ems leaves blank.
        Glyph TrimmedFor(float outline) const;
    };

    /// The atlas that takes new glyphs.
    static std::shared_ptr<GlyphAtlas> Current();
    /// Makes an empty atlas the current one.
    static std::shared_ptr<GlyphAtlas> StartAfresh();
    /// The `Paint::edge` that draws glyphs with an outline of this many ems around them.
    static float EdgeFor(float outline);

    GlyphAtlas();

    /// Adds the glyph when it is new; none when there is no room for it.
    std::optional<Glyph> Obtain(GlyphId id);
    const Texture& GetTexture() const { return _texture; }

private:
    /// Answers the top left corner of the place.
    std::optional<Int2> Reserve(Int2 size);

    Texture _texture;
    std::map<GlyphId, Glyph> _glyphs;
    /// Glyphs are put in rows, from the top left.
    Int2 _cursor{0};
    int _rowHeight = 0;
};
