#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A character as it is shown, with what the tags around it ask for.
struct StyledCharacter {
    char32_t codePoint = 0;
    bool bold = false;
    /// Empty for the label's own colour.
    std::optional<Color> color;
};

/// The tags of rich text: `<b>` and `<color=#rrggbb>` (also `#rgb`, `#rrggbbaa` or a name such as `red`), nested in
/// any way. Text may be typed out a character at a time: a tag left open holds to the end, and one that is cut off by
/// the end is hidden. A stray closing tag is dropped, and anything else between angle brackets is ordinary text.
namespace Markup {

/// Replaces what `characters` holds.
void Parse(std::string_view text, std::vector<StyledCharacter>& characters);
/// Makes what a player typed safe to put inside rich text: it looks the same, but none of it reads as a tag.
std::string Escape(std::string_view text);
/// What a reader sees of rich text.
std::string Strip(std::string_view text);

} // namespace Markup
