#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// Receives every log line for as long as it exists. Lines arrive one at a time, on the thread that logged them.
class LogSink {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    friend class Log;

    Writer _writer;
};

/// The log, open to every thread. While there is no sink, warnings and errors go to the standard error stream.
/// An error means a fault in the game or its content: one that a test does not expect fails that test.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Logs the exception that is being handled as an error, saying what it `ended`.
    static void CaughtException(std::string_view ended);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// The error boundary: runs `work`, and logs an exception from it in place of passing it on.
template <class Work>
void Guarded(std::string_view what, Work&& work) {
    try {
        work();
    } catch (...) {
        Log::CaughtException(what);
    }
}
