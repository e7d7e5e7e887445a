#include "content/check/Inspection.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

bool Inspection::Covers(std::string_view path) const {
    return std::ranges::find(_paths, path) != _paths.end();
}

void Inspection::ForEach(std::string_view folder, std::string_view extension,
                         const std::function<void(const std::string& name)>& inspect) {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    for (const std::string& path : _paths) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) {
            continue;
        }
        try {
            inspect(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
        } catch (const ContentError& error) {
            Report(error.what());
        } catch (const std::exception& error) {
            Report(fmt::format("{}: {}", path, error.what()));
        }
    }
}

void Inspection::Report(std::string_view faults) {
    for (std::string& fault : Strings::Split(faults, '\n')) {
        if (!fault.empty() && std::ranges::find(_faults, fault) == _faults.end()) {
            _faults.push_back(std::move(fault));
        }
    }
}
