#pragma once

#include <string>
#include <string_view>

struct EngagementResource;

namespace GameConfig {

/// An attribute that becomes part of an address or of a bundle's name. One that could lead out of its folder is
/// logged and counts as empty.
std::string GetPlainName(const EngagementResource& resource, std::string_view key);

/// An attribute of one character; "." when it is missing. Throws `FormatError` for any other length.
char GetLetter(const EngagementResource& resource, std::string_view key);

} // namespace GameConfig
