#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file chores of the content tool. Each throws an error that names the file.
namespace Disk {

std::string Read(const std::filesystem::path& path);

/// Replaces the file in one move, so that nobody ever sees half of it. Makes missing folders. Unlike
/// `AtomicFile` it does not wait for the disk: whatever is built can be built again.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// The files at any depth in `folder`, relative to it and sorted; none when it does not exist.
std::vector<std::string> List(const std::filesystem::path& folder);

} // namespace Disk
