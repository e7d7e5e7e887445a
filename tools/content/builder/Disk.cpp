/*
 * Reads, replaces and lists whole files for the builder and its jobs.
 */
#include "content/builder/Disk.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

std::string Disk::Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that shrinks after its size was taken fails here instead of giving a short result.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void Disk::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The thread's number keeps two writers of one path from sharing a draft. The draft lies
    // beside its target because a rename cannot cross file systems.
    const std::string draft = fmt::format("{}.{}.part", path.string(), gettid());
    // Flushing brings out a write error, such as a full disk, before the old file is replaced.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::vector<std::string> Disk::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().lexically_relative(folder).generic_string());
            }
        }
    }
    // Directory order is unspecified, and bundle recipes are built from this order.
    std::ranges::sort(names);
    return names;
}
