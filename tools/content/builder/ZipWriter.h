#pragma once

#include <filesystem>
#include <span>
#include <string>

/// Makes a zip archive of the named files of `folder`. The same files always give the same bytes, so a bundle's
/// hash changes only with its content.
void WriteZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
              std::span<const std::string> names);
