/*
 * Builds an spdlog logger with a terminal sink and, if the file can be opened, a file sink, and
 * wraps it in the writer that the log sink calls for each line. Adding a line to an existing file
 * goes past all that, through a logger that lives only for the call.
 */
#include "engine/platform/LogOutput.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

constexpr const char* FileName = "pawvale.log";
// Pads the level to seven characters, the length of "warning", so that the messages line up. Only
// the level is coloured.
constexpr const char* LinePattern = "%Y-%m-%d %H:%M:%S.%e %^%-7l%$ %v";
// 5 MiB. A run that writes more moves on to a new file midway, which also pushes out the oldest
// one.
constexpr std::size_t LargestFile = 5 << 20;
constexpr std::size_t OlderFilesKept = 2;
constexpr bool NewFileEachRun = true;

spdlog::level::level_enum ToLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
    }
    // Errors end up here, as would a value outside the enum.
    return spdlog::level::err;
}

// The single-threaded sinks will do, since the log hands over one line at a time.
LogSink::Writer MakeWriter(const std::filesystem::path& folder) {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    try {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
            folder / FileName, LargestFile, OlderFilesKept, NewFileEachRun));
    } catch (const spdlog::spdlog_ex& exception) {
        Log::Warning("There will be no log file: {}", exception.what());
    }
    // Set once the sinks are in the list, since it reaches only those that the logger already has.
    logger->set_pattern(LinePattern);
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
    // The writer shares ownership of the logger, which keeps the file open for as long as the
    // writer exists.
    return [logger](LogLevel level, std::string_view line) { logger->log(ToLevel(level), line); };
}

} // namespace

LogOutput::LogOutput(const std::filesystem::path& folder) : _sink(MakeWriter(folder)) {}

void LogOutput::AddToNewestFile(const std::filesystem::path& folder, LogLevel level, std::string_view line) {
    try {
        // This sink appends and does not rotate, so the lines already in the file stay. The file
        // is closed when the logger goes at the end of the block.
        spdlog::logger logger("", std::make_shared<spdlog::sinks::basic_file_sink_st>(folder / FileName));
        logger.set_pattern(LinePattern);
        logger.log(ToLevel(level), line);
    } catch (const spdlog::spdlog_ex& exception) {
        Log::Warning("The log file was not written: {}", exception.what());
    }
}
