/*
 * Deletes, copies and renames on disk, checking first that the given folder exists. The steps are
 * not undone when a later one throws, so a failure can leave the work half done.
 */
#include "game/foundation/utilities/FileChores.h"

#include <string>
#include <vector>

namespace fs = std::filesystem;

bool Utils::DestroyDirectory(const fs::path& folder) {
    return fs::is_directory(folder) && fs::remove_all(folder) > 0;
}

bool Utils::CopyDirectoryContents(const fs::path& source, const fs::path& destination) {
    if (!fs::is_directory(source)) {
        return false;
    }
    // Has to come before the copy, which would throw on a file that exists already and leave
    // unrelated old files in place.
    DestroyDirectory(destination);
    fs::create_directories(destination);
    fs::copy(source, destination, fs::copy_options::recursive);
    return true;
}

void Utils::BatchChangeFileType(const fs::path& folder, std::string_view oldExtension, std::string_view newExtension) {
    if (!fs::is_directory(folder)) {
        return;
    }
    const std::string oldEnding = "." + std::string(oldExtension);
    // Listed first, because a folder that changes while it is read may show a file twice.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    for (const fs::directory_entry& entry : entries) {
        std::string path = entry.path();
        if (entry.is_regular_file() && path.ends_with(oldEnding)) {
            // Cuts the extension but keeps the dot: from "txt" to "md", "a.txt" becomes "a." and
            // then "a.md".
            path.resize(path.size() - oldExtension.size());
            fs::rename(entry, path.append(newExtension));
        }
    }
}
