#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// A record that is only ever appended to, kept to a size: once a write would take it past its largest size, the file
/// moves aside to the same name with `OldExtension` added, replacing the one there, and a new one begins. So it never
/// takes more than twice that room. Any thread, one writer a file.
namespace CappedFile {

inline constexpr std::string_view OldExtension = ".old";

/// False, with a warning logged, when the text could not be written.
bool Append(const std::filesystem::path& file, std::string_view text, std::uintmax_t largest);

} // namespace CappedFile
