#pragma once

#include "engine/core/Ease.h"

#include <string_view>
#include <vector>

/// A moment of an animation, written "40%", as a fraction within 0..1.
struct KeyTime {
    float fraction = 0;
};

void ParseValue(std::string_view text, KeyTime& value);

/// The keys of one timeline as a rig's file writes them: "0, 30% 12 OutBack, 0". Each is a value, which may have a time
/// before it and an ease after it. Keys without a time are spread evenly between their neighbours.
class KeyList {
public:
    struct Key {
        float time = 0;
        /// Points into the text.
        std::string_view value;
        Ease ease = Ease::InOutSine;
    };

    enum class Kind {
        /// Values to move between: the last is reached at the end.
        Blended,
        /// Values to show in turn: the last gets its share of the time too.
        Stepped,
    };

    /// Throws `std::invalid_argument`.
    static std::vector<Key> Read(std::string_view text, Kind kind);
};
