#pragma once

#include "engine/core/Log.h"

#include <filesystem>

/// Writes the log to the terminal and to a file, for as long as it exists. Each run begins a new "pawvale.log" in
/// the folder, and the last few are kept beside it. A file that cannot be written costs only a warning.
class LogOutput {
public:
    explicit LogOutput(const std::filesystem::path& folder);

private:
    LogSink _sink;
};
