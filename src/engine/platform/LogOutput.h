#pragma once

#include "engine/core/Log.h"

#include <filesystem>

/// Writes the log to the terminal and to a file, for as long as it exists. Each run begins a new "pawvale.log" in
/// the folder, and the last few are kept beside it. A file that cannot be written costs only a warning.
class LogOutput {
public:
    explicit LogOutput(const std::filesystem::path& folder);

    /// Adds one line to the newest file of the folder, and to nothing else: for a run that ends before its own log
    /// begins, while another copy of the game may still be writing to that file.
    static void AddToNewestFile(const std::filesystem::path& folder, LogLevel level, std::string_view line);

private:
    LogSink _sink;
};
