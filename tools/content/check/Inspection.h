#pragma once

#include "engine/assets/Assets.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The files that a check is to look at, and the faults found so far.
class Inspection {
public:
    /// Turns to other files, by their paths in `Files`. The faults stay.
    void SetFiles(std::vector<std::string> paths) { _paths = std::move(paths); }
    bool Covers(std::string_view path) const;

    /// Calls `inspect` with the name of each of these files that lies below `folder` and has the extension:
    /// ("templates", ".xml") gives "ui/PopUp". An empty folder stands for all. What `inspect` throws is a fault.
    void ForEach(std::string_view folder, std::string_view extension,
                 const std::function<void(const std::string& name)>& inspect);

    /// Runs one step of a check. What it throws is a fault, which a path without a line of its own is put before, and
    /// the check goes on with its next step.
    void Guard(std::string_view path, const std::function<void()>& step);

    template <class T>
    void LoadEach(std::string_view folder, std::string_view extension) {
        ForEach(folder, extension, [](const std::string& name) { Assets::Load<T>(name); });
    }

    /// Each line of the text is one fault, and should begin "file:line: ". A fault met twice is kept once.
    void Report(std::string_view faults);
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    std::vector<std::string> _paths;
    std::vector<std::string> _faults;
};
