/*
 * Passes each log line to the registered sinks under one lock, which also guards their joining and
 * leaving.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// Sinks enter and leave by themselves, so there is nothing here for a reset or a quit to clear.
std::recursive_mutex sinksMutex;
std::vector<const LogSink*> sinks;

} // namespace

LogSink::LogSink(Writer writer) : _writer(std::move(writer)) {
    const std::scoped_lock lock(sinksMutex);
    sinks.push_back(this);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(sinksMutex);
    std::erase(sinks, this);
}

void Log::Write(LogLevel level, std::string_view line) {
    // Held while the writers run, so a sink being destroyed on another thread waits until the line
    // is delivered. Being recursive, it lets a writer log on the same thread without deadlock.
    const std::scoped_lock lock(sinksMutex);
    for (const LogSink* sink : sinks) {
        sink->_writer(level, line);
    }
    if (sinks.empty() && level != LogLevel::Info) {
        fmt::print(stderr, "{}\n", line);
    }
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::CaughtException(std::string_view ended) {
    try {
        // Rethrows the current exception to learn its type. Outside a handler this would terminate
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception in {}: {}", ended, exception.what());
    } catch (...) {
        Error("Unknown exception in {}", ended);
    }
}
