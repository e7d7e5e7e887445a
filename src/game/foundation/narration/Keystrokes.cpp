/*
 * Splits rich text into single keystrokes for typing it out, so that a tag is taken whole and
 * never shown half written.
 */
#include "game/foundation/narration/Keystrokes.h"

#include "engine/core/Unicode.h"
#include "engine/ui/text/Markup.h"

namespace Typing {

bool IsInvisible(std::string_view keystroke) {
    return Markup::Strip(keystroke).empty();
}

std::string TakeKeystroke(std::string_view& text) {
    const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    // "<b>Hi" gives "<b>" and leaves "Hi". If stripping leaves something, the "<" is taken alone
    // and escaped.
    const bool isTag = close != std::string_view::npos && IsInvisible(text.substr(0, close + 1));
    const std::string_view taken = isTag ? text.substr(0, close + 1) : Unicode::Substring(text, 0, 1);
    text.remove_prefix(taken.size());
    return isTag ? std::string(taken) : Markup::Escape(taken);
}

} // namespace Typing
