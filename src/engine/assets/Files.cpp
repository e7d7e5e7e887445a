#include "engine/assets/Files.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Statics.h"

#include <fmt/core.h>

#include <set>

namespace {

/// Newest first.
UntilQuit<std::vector<std::shared_ptr<const FileSource>>> sources;

const FileSource* SourceOf(std::string_view path) {
    const auto found = std::ranges::find_if(*sources, [path](const auto& source) { return source->Exists(path); });
    return found == sources->end() ? nullptr : found->get();
}

} // namespace

void Files::Mount(std::shared_ptr<const FileSource> source) {
    sources->insert(sources->begin(), std::move(source));
}

void Files::Unmount(const FileSource& source) {
    std::erase_if(*sources, [&](const auto& each) { return each.get() == &source; });
}

bool Files::Exists(std::string_view path) {
    return SourceOf(path) != nullptr;
}

std::string Files::Read(std::string_view path) {
    for (const auto& source : *sources) {
        if (std::optional<std::string> bytes = source->Read(path)) {
            return std::move(*bytes);
        }
    }
    throw ContentError(fmt::format("{}: no such file", path));
}

std::vector<std::string> Files::List(std::string_view folder) {
    std::set<std::string> paths;
    for (const auto& source : *sources) {
        for (std::string& path : source->List(folder)) {
            paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Files::ListNames(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    const std::size_t start = folder.size() + 1;
    for (const std::string& path : List(folder)) {
        if (path.ends_with(extension)) {
            names.push_back(path.substr(start, path.size() - start - extension.size()));
        }
    }
    return names;
}

std::optional<std::filesystem::path> Files::Locate(std::string_view path) {
    const FileSource* source = SourceOf(path);
    return source ? source->Locate(path) : std::nullopt;
}
