#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

/// The words of a command line, taken from the left. A word with spaces in it goes between double quotes. Taking
/// what is not there throws `DriveError`.
class Arguments {
public:
    /// The line must outlive this object.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    /// Two numbers.
    Vec2 Point();
    /// All that is left, as it was written.
    std::string Rest();

    /// Throws when a word is left over.
    void ExpectEnd() const;

private:
    std::string_view _rest;
};
