/*
 * Command line front end that plays a script against one driver. The arguments fill the driver's
 * options, then each line is echoed, run as a command and followed by a check of the game's log.
 * The first failure ends the run and travels as an exception up to main, which prints it and sets
 * the exit code.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

// Differs from EXIT_FAILURE, so that a caller can tell wrong arguments from a run that failed.
constexpr int BadCommandLine = 2;

void PrintLogLine(LogLevel level, std::string_view line) {
    const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    fmt::print("  {}{}\n", label, line);
}

// The count is the driver's running total, so the first unexpected error stops the script at the
// line after which it was noticed.
void CheckLog(const Driver& driver) {
    if (const int count = driver.UnexpectedErrorCount(); count > 0) {
        throw DriveError("The game logged {} unexpected error{}", count, count == 1 ? "" : "s");
    }
}

void RunScript(std::istream& script, const DriverOptions& options) {
    // Made before the driver, so that it also hears what is logged during launch, and destroyed
    // after it.
    const LogSink printer(PrintLogLine);
    Driver driver(options);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Echoed before it runs, so that the log lines it causes are printed beneath it.
        fmt::print("[{:.2f}] {}\n", Time::RealNow(), line);
        try {
            Command::RunLine(driver, line);
            CheckLog(driver);
        } catch (const std::exception& failure) {
            // Adds the script's line number, which counts from 1 and includes blank lines.
            throw DriveError("line {}: {}", number, failure.what());
        }
    }
    // The game can still log while it shuts down, so the log is checked once more after quitting.
    // A failure here carries no line number.
    driver.Quit();
    CheckLog(driver);
}

int Drive(int argc, char** argv) {
    DriverOptions options;
    std::string scriptFile;
    // The parser fills a pair, split at the x; it starts from the default size and is copied back
    // into the options after parsing.
    std::pair<int, int> size{options.screenSize.x, options.screenSize.y};
    CLI::App commandLine("Plays the game without a display, from a script of one command a line.", "pawvale-drive");
    commandLine.footer("Commands:\n" + Command::Help());
    commandLine.add_option("script", scriptFile, "The script; by default the standard input")->check(CLI::ExistingFile);
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the player's files here, not in a temporary folder");
    commandLine.add_option("--settings", options.settingsFile, "Override the shipped settings with this JSON file");
    commandLine
        .add_option("--device-id", options.deviceId,
                    "Be another device over the same back end: 32 hexadecimal digits of its own")
        ->check([](const std::string& id) {
            // Only lower-case digits pass. An empty answer means that the value is accepted.
            return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos
                       ? ""
                       : "a device id is 32 hexadecimal digits";
        });
    commandLine.add_option("--seed", options.seed, "Of everything left to chance; by default 1");
    commandLine.add_option("--size", size, "Of the screen; by default 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192).description(""))
        ->type_name("WxH");
    commandLine.add_option("--locale", options.locale, "The device's language, such as es_ES.UTF-8; by default C");
    commandLine.add_option("--scene", options.firstScene, "Start from this scene in place of the game's first");
    // Each use takes one folder, so that a script named right after it is not taken for another
    // folder; repeat the option to mount more.
    commandLine.add_option("--mount", options.contentFolders, "Lay a folder of built content over the game's")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    commandLine.add_flag("--log-writes", options.logsWrites,
                         "Print each write to the back end in full as it is sent, and again once it is answered");
    commandLine.add_option("--looks", options.looksFolder,
                           "Draw each look to DIR/NAME.png and list its faults in DIR/faults.txt, going on past them");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. Its exit code is 0, so it ends as a
        // success, while real mistakes become 2.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : BadCommandLine;
    }
    options.screenSize = {size.first, size.second};

    std::ifstream file(scriptFile);
    // Without a script the stream has failed to open too, so the name is tested first; standard
    // input is read in that case.
    if (!scriptFile.empty() && !file) {
        throw DriveError("Cannot read {}", scriptFile);
    }
    RunScript(scriptFile.empty() ? std::cin : file, options);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // By the line, so that another program can hold a conversation with this one through pipes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Drive(argc, argv);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "pawvale-drive: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
