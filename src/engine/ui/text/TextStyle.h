#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

/// How a text is set. Sizes are in the units of its box; outline and shadow are in ems, so that they keep their
/// proportion when the text shrinks.
struct TextStyle {
    static constexpr Color Ink = Color::Rgb(0x5a3426);

    float fontSize = 40;
    /// Above zero, text that does not fit its box shrinks as far as this.
    float minFontSize = 0;
    Alignment align = Alignment::Centre;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    bool wrap = true;
    bool bold = false;
    /// Off, tags are shown as they are written: for what a player typed.
    bool richText = true;

    /// Up to 0.13.
    float outline = 0;
    Color outlineColor = Ink;
    /// The offset of the shadow, which has the shape of text and outline together; zero for none.
    Vec2 shadow{0, 0};
    Color shadowColor = Ink;

    bool operator==(const TextStyle&) const = default;
};
