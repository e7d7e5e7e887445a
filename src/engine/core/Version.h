#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A dotted version number of two to four parts. Parts compare from the left, and a missing one counts as
/// lower than 0, so 1.2 comes before 1.2.0.
class Version {
public:
    /// Each part is a whole number from 0 up, and may have white space around it.
    static std::optional<Version> TryParse(std::string_view text);
    /// As TryParse, but throws FormatError.
    static Version Parse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> _parts;
};
