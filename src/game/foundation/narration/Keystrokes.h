#pragma once

#include <string>
#include <string_view>

namespace Typing {

/// Takes what is typed at one keystroke off the front of rich text: a whole tag, or one code point. A "<" that opens
/// no tag, because no ">" follows it or what lies between is not a tag, is a plain character and comes back escaped,
/// so that a label does not take it for the beginning of one and hide the rest.
std::string TakeKeystroke(std::string_view& text);

/// Whether a keystroke shows nothing: a tag.
bool IsInvisible(std::string_view keystroke);

} // namespace Typing
