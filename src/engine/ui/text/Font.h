#pragma once

#include "engine/core/Math.h"
#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/Markup.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// Names one drawing of the font.
struct GlyphId {
    std::uint16_t index = 0;
    std::uint8_t face = 0;
    bool bold = false;

    auto operator<=>(const GlyphId&) const = default;
};

/// A glyph in a text that is not yet broken into lines. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The number of the first character that it stands for. Accents share that of their letter.
    std::size_t character = 0;
    float advance = 0;
    Vec2 offset;
    bool isSpace = false;
    bool endsLine = false;
    bool mayBeginLine = false;
};

/// A glyph's coverage, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphImage {
    GrayImage coverage;
    Int2 corner;
};

/// The game's typeface, backed by others for the characters that it lacks. Text runs from left to right.
class Font {
public:
    /// In ems: the height of a line, and how far its baseline lies below its top, which centres the capitals.
    static constexpr float LineHeight = 1.2f;
    static constexpr float Ascent = 0.95f;

    /// Loaded on first use from fonts/ in the data folder; throws `ContentError` when a file there is unusable.
    static Font& Shared();

    Font();
    ~Font();

    /// False for a character that would be drawn as an empty box.
    bool Covers(char32_t codePoint) const;
    /// Replaces what `glyphs` holds.
    void Shape(std::span<const StyledCharacter> characters, std::vector<ShapedGlyph>& glyphs);
    /// The image is empty for a glyph without ink.
    GlyphImage Rasterize(GlyphId id, int pixelsPerEm);

private:
    struct State;

    std::unique_ptr<State> _state;
};
