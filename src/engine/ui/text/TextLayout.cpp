/*
 * Shapes a text into glyphs measured in ems, so that one shaping serves every font size.
 * Measuring, fitting and arranging all find their lines through `BreakLine` and therefore agree on
 * where they end. `Shape` comes first; `Arrange` then picks a size, stores the extent and places
 * the glyphs, replacing the previous arrangement.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/Unicode.h"

#include <algorithm>
#include <limits>

namespace {

/// In ems. A box made from a text's own measure must hold it, whatever the rounding.
constexpr float Slack = 0.01f;
// Each step halves the range: from 20 to 40 units, eight leave an error below 0.08.
constexpr int ShrinkSteps = 8;

} // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    _style = style;
    if (style.richText) {
        Markup::Parse(text, _characters);
    } else {
        _characters.clear();
        for (std::size_t offset = 0; offset < text.size();) {
            _characters.emplace_back().codePoint = Unicode::Next(text, offset);
        }
    }
    for (StyledCharacter& character : _characters) {
        character.bold = character.bold || style.bold;
    }
    Font::Shared().Shape(_characters, _shaped);
}

Vec2 TextLayout::Measure(float width) const {
    return ExtentAt(width, _style.fontSize).size;
}

// Counts by character and not by glyph, as the two need not match one to one. A number past the
// end gives the advance of the whole text.
float TextLayout::Advance(std::size_t character) const {
    float ems = 0;
    for (const ShapedGlyph& glyph : _shaped) {
        ems += glyph.character < character ? glyph.advance : 0;
    }
    return ems * _style.fontSize;
}

void TextLayout::Arrange(const Rect& box) {
    const Vec2 room = box.Size();
    _fontSize = LargestFittingSize(room);
    _extent = ExtentAt(room.x, _fontSize);
    _overflows = !Fits(room, _fontSize);

    _placed.clear();
    const Vec2 anchor = FractionOf(_style.align);
    // Here y grows upwards. With 100 units of room, 60 of text and an anchor of 0.5, the text
    // starts 20 below the top, and the first baseline lies an ascent lower.
    float baseline = box.max.y - (room.y - _extent.size.y) * (1 - anchor.y) - Font::Ascent * _fontSize;
    for (std::size_t begin = 0; begin < _shaped.size();) {
        const Line line = BreakLine(begin, room.x, _fontSize);
        // The spare room is negative for a line that is too wide, so a centred one sticks out
        // equally on both sides.
        Place(begin, line.end, {box.min.x + (room.x - line.width * _fontSize) * anchor.x, baseline});
        baseline -= Font::LineHeight * _style.lineSpacing * _fontSize;
        begin = line.end;
    }
}

TextLayout::Line TextLayout::BreakLine(std::size_t begin, float width, float fontSize) const {
    const float limit = _style.wrap ? width / fontSize + Slack : std::numeric_limits<float>::infinity();
    Line line{.end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < _shaped.size(); ++i) {
        const ShapedGlyph& glyph = _shaped[i];
        // Remembers the line as it stood before this glyph, in case the word that starts here does
        // not fit.
        if (glyph.mayBeginLine && i > begin) {
            atLastBreak = line;
        }
        pen += glyph.advance;
        // Spaces move the pen but never cause a break or widen the line, so those at its end may
        // hang over the limit.
        if (!glyph.isSpace) {
            // The first glyph is always taken, however narrow the box; the loops over lines rely
            // on that to advance. Glyphs of one character stay together.
            const bool beginsCharacter = i > begin && glyph.character != _shaped[i - 1].character;
            if (pen > limit && beginsCharacter) {
                // With a limit of 5 and advances of 1, "ab cdef" overflows at "e" and goes back to
                // the break before "c", for a width of 2. "abcdef" has no break and is split after
                // "e".
                return atLastBreak.value_or(Line{line.end, line.width, true});
            }
            line.width = pen;
        }
        line.end = i + 1;
        if (glyph.endsLine) {
            break;
        }
    }
    return line;
}

TextLayout::Extent TextLayout::ExtentAt(float width, float fontSize) const {
    Extent extent{.size = {0, 0}};
    for (std::size_t begin = 0; begin < _shaped.size(); ++extent.lines) {
        const Line line = BreakLine(begin, width, fontSize);
        extent.size.x = std::max(extent.size.x, line.width * fontSize);
        // Three lines with a spacing of 1.5 take 1 + 1.5 + 1.5 = 4 line heights.
        extent.size.y += Font::LineHeight * fontSize * (extent.lines == 0 ? 1 : _style.lineSpacing);
        extent.splitsWord = extent.splitsWord || line.splitsWord;
        begin = line.end;
    }
    return extent;
}

bool TextLayout::Fits(Vec2 room, float fontSize) const {
    const Extent extent = ExtentAt(room.x, fontSize);
    // Twice what `BreakLine` allows, so that a line which it let run slightly over still passes.
    const float slack = 2 * Slack * fontSize;
    return !extent.splitsWord && extent.size.x <= room.x + slack && extent.size.y <= room.y + slack;
}

float TextLayout::LargestFittingSize(Vec2 room) const {
    // Never tested itself: if even the smallest size does not fit, it is returned all the same,
    // and `Arrange` records the overflow.
    float fitting = _style.minFontSize;
    float tooLarge = _style.fontSize;
    if (fitting <= 0 || fitting >= tooLarge || Fits(room, tooLarge)) {
        return _style.fontSize;
    }
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(room, middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::Place(std::size_t begin, std::size_t end, Vec2 pen) {
    for (const ShapedGlyph& glyph : std::span(_shaped).subspan(begin, end - begin)) {
        if (!glyph.isSpace) {
            _placed.push_back({glyph.id, pen + glyph.offset * _fontSize, _characters[glyph.character].color});
        }
        pen.x += glyph.advance * _fontSize;
    }
}
