#include "engine/assets/FileSource.h"

#include "engine/assets/ContentError.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

} // namespace

std::optional<fs::path> FolderSource::Locate(std::string_view path) const {
    std::error_code error;
    if (!StaysInside(path) || !fs::is_regular_file(_root / path, error)) {
        return std::nullopt;
    }
    return _root / path;
}

std::optional<std::string> FolderSource::Read(std::string_view path) const {
    const std::optional<fs::path> file = Locate(path);
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("{}: cannot be read", file->string()));
    }
    return bytes;
}

std::vector<std::string> FolderSource::List(std::string_view folder) const {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) {
        return paths;
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root / folder, error)) {
        if (entry.is_regular_file()) {
            paths.push_back(entry.path().lexically_relative(_root).generic_string());
        }
    }
    return paths;
}
