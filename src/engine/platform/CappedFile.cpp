/*
 * Appends text to a file, first renaming the file when the addition would exceed the limit.
 */
#include "engine/platform/CappedFile.h"

#include "engine/core/Log.h"

#include <fstream>

bool CappedFile::Append(const std::filesystem::path& file, std::string_view text, std::uintmax_t largest) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With a limit of 100, 90 bytes plus 20 move the file aside. An empty file stays, since moving
    // it would gain no room.
    if (!error && size > 0 && size + text.size() > largest) {
        std::filesystem::path old = file;
        old += OldExtension;
        std::filesystem::rename(file, old, error);
        if (error) {
            Log::Warning("{} cannot be moved aside: {}", file.filename().string(), error.message());
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
    if (!out.flush()) {
        Log::Warning("{} cannot be written", file.filename().string());
        return false;
    }
    return true;
}
