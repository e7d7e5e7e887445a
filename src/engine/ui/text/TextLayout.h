#pragma once

#include "engine/core/Math.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyle.h"

#include <span>
#include <string_view>
#include <vector>

/// A glyph where it is drawn.
struct PlacedGlyph {
    GlyphId id;
    /// The pen, on the baseline, in the coordinates of the box.
    Vec2 position;
    std::optional<Color> color;
};

/// Shapes a text once, then measures it or fits it into a box as often as asked.
class TextLayout {
public:
    void Shape(std::string_view text, const TextStyle& style);

    /// The room that the text takes at its full size when lines may be `width` long.
    Vec2 Measure(float width) const;
    /// How far from the start of the text the character with this number begins, at full size on a single line.
    float Advance(std::size_t character) const;

    /// Breaks, shrinks and aligns the text. What follows describes the last arrangement.
    void Arrange(const Rect& box);
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _extent.lines; }
    /// True when the text leaves the box, or stays in it only by breaking a word in two.
    bool Overflows() const { return _overflows; }

private:
    /// The glyphs up to `end`; `width`, in ems, leaves out the spaces at the end.
    struct Line {
        std::size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };
    struct Extent {
        Vec2 size;
        int lines = 0;
        bool splitsWord = false;
    };

    Line BreakLine(std::size_t begin, float width, float fontSize) const;
    Extent ExtentAt(float width, float fontSize) const;
    bool Fits(Vec2 room, float fontSize) const;
    float LargestFittingSize(Vec2 room) const;
    void Place(std::size_t begin, std::size_t end, Vec2 pen);

    TextStyle _style;
    std::vector<StyledCharacter> _characters;
    std::vector<ShapedGlyph> _shaped;
    std::vector<PlacedGlyph> _placed;
    Extent _extent;
    float _fontSize = 0;
    bool _overflows = false;
};
