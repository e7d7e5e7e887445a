#pragma once

#include <filesystem>
#include <string_view>

/// Each throws `std::filesystem::filesystem_error` when the system refuses.
namespace Utils {

/// Deletes the folder with all that is in it; false when there was none.
bool DestroyDirectory(const std::filesystem::path& folder);
/// Makes the destination a copy of the source, deleting what it held. False, with nothing touched, when there is no
/// source.
bool CopyDirectoryContents(const std::filesystem::path& source, const std::filesystem::path& destination);
/// Renames files in the folder and below it. The extensions are given without their dot.
void BatchChangeFileType(const std::filesystem::path& folder, std::string_view oldExtension,
                         std::string_view newExtension);

} // namespace Utils
