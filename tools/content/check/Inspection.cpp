#include "content/check/Inspection.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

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
        Guard(path, [&] { inspect(path.substr(prefix.size(), path.size() - prefix.size() - extension.size())); });
    }
}

void Inspection::Guard(std::string_view path, const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(fmt::format("{}: {}", path, error.what()));
    }
}

namespace {

/// Whether `outer` only passes on `inner`, as a template does when a rig that it uses fails to load.
bool Repeats(std::string_view outer, std::string_view inner) {
    return outer.size() > inner.size() + 2 && outer.ends_with(inner) &&
           outer.substr(0, outer.size() - inner.size()).ends_with(": ");
}

} // namespace

void Inspection::Report(std::string_view faults) {
    for (std::string& fault : Strings::Split(faults, '\n')) {
        const auto repeated = [&](const std::string& known) { return known == fault || Repeats(fault, known); };
        if (fault.empty() || std::ranges::any_of(_faults, repeated)) {
            continue;
        }
        // A fault of a file is told once, where it lies, and not again by each file that uses it.
        std::erase_if(_faults, [&](const std::string& known) { return Repeats(known, fault); });
        _faults.push_back(std::move(fault));
    }
}
