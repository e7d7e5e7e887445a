#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

/// Records the log, and when it goes fails the test for each error that the test did not claim.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Claims the oldest unclaimed error that holds this text, and says whether there was one.
    [[nodiscard]] bool TakeError(std::string_view text);
    /// Every line so far that holds this text, of any level.
    std::vector<std::string> Lines(std::string_view text = {}) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    LogSink _sink;
};
