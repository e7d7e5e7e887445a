#pragma once

#include <string>

/// The keys that the game listens to. A device's back button arrives as `Escape`.
enum class Key { None, Escape, Enter, Backspace, Delete, Left, Right, Home, End, Control, Shift, C };

/// One step of typing: either some text or one stroke of a key.
struct Keystroke {
    /// `None` when this is text.
    Key key = Key::None;
    /// UTF-8; empty when this is a key.
    std::string text;
};
