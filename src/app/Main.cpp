/*
 * Turns the command line into ApplicationOptions, plays one run of the game and reports the
 * outcome as an exit code. A normal end gives EXIT_SUCCESS, and a command line that cannot be
 * parsed gives 2. An exception from starting or running the game travels up to main, which prints
 * it, shows it in a window and returns EXIT_FAILURE.
 */
#include "app/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int BadCommandLine = 2;

int Play(int argc, char** argv) {
    std::string dataFolder;
    std::string settingsFile;
    std::string openingPush;
    CLI::App commandLine("Cook against the clock, and rescue pets with the stars you win.", "pawvale");
    commandLine.set_version_flag("--version", fmt::format("pawvale {}", Device::AppVersion()));
    commandLine.add_option("--data-dir", dataFolder, "Keep the save, the cache and the log in this folder")
        ->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "Override the shipped settings with those of this JSON file")
        ->type_name("FILE");
    commandLine.add_option("--open-push", openingPush, "Start as when the push notification of this name was tapped")
        ->type_name("NAME");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version. It derives from ParseError, so it has to
        // be caught first; exit prints the text asked for and gives 0.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "pawvale: {} (see --help)\n", error.what());
        return BadCommandLine;
    }

    ApplicationOptions options{.settingsFile = settingsFile, .openingPush = openingPush, .writesLog = true};
    options.engine.platform = PlatformOptions::ForPlayer(dataFolder);
    options.engine.sound = true;
    options.engine.display = {.mode = DisplayMode::Window, .title = "Pawvale"};
    // The desktop session's own bus, where its notification service is found.
    if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        options.notificationBus = bus;
    }
    // The temporary Application lives until the end of this statement, so the game has shut down
    // before the success code is returned.
    Application(options).GetEngine().Run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "pawvale: {}\n", exception.what());
        // A player who started the game from the desktop sees no terminal.
        Window::ShowError("Pawvale", exception.what());
        return EXIT_FAILURE;
    }
}
