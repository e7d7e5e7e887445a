/*
 * Collects log lines through a sink and keeps errors in a second list, from which a test claims
 * those it expected. Whatever is left there at the end becomes a test failure.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

LogWatch::LogWatch()
    : _sink([this](LogLevel level, std::string_view line) {
          const std::scoped_lock lock(_mutex);
          _lines.emplace_back(line);
          // An error goes into both lists, so claiming it does not remove it from the lines.
          if (level == LogLevel::Error) {
              _errors.emplace_back(line);
          }
      }) {}

LogWatch::~LogWatch() {
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
}

bool LogWatch::TakeError(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find_if(
        _errors, [text](const std::string& error) { return error.find(text) != std::string::npos; });
    if (found == _errors.end()) {
        return false;
    }
    // Removes one entry, so an error logged twice must be claimed twice.
    _errors.erase(found);
    return true;
}

std::vector<std::string> LogWatch::Lines(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    // An empty text is found in every line, so the default returns them all.
    std::ranges::copy_if(_lines, std::back_inserter(lines),
                         [text](const std::string& line) { return line.find(text) != std::string::npos; });
    return lines;
}
