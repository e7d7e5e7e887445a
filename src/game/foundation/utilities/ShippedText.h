#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utils {

/// The text of a file that ships with the game. Logs an error and answers none when it cannot be read.
std::optional<std::string> GetTextFromStreamingAssets(std::string_view path);

} // namespace Utils
