/*
 * Reads a version by splitting it at the dots and parsing each part, and writes it back from the
 * numbers, so "1.02" comes out as "1.2".
 */
#include "engine/core/Version.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace {

constexpr size_t FewestParts = 2;
constexpr size_t MostParts = 4;

} // namespace

std::optional<Version> Version::TryParse(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, '.');
    if (parts.size() < FewestParts || parts.size() > MostParts) {
        return std::nullopt;
    }
    Version version;
    for (const std::string& part : parts) {
        const std::optional<int> number = Strings::TryParseInt(part);
        // An empty part, as in "1..2", is no number and fails here. The sign needs its own test
        // because the parser accepts "-1".
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version._parts.push_back(*number);
    }
    return version;
}

Version Version::Parse(std::string_view text) {
    return ValueOrFormatError(TryParse(text), text, "a version number");
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(_parts, "."));
}
