#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"

#include <fmt/format.h>

#include <fstream>

namespace {

/// Checks the screen as a player would see it. With a looks folder it is drawn there and its faults are listed and
/// passed over, so that one run shows them all; without one, a fault fails the script.
void Look(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::vector<std::string> faults = Sight::Faults();
    const std::filesystem::path& folder = driver.LooksFolder();
    if (folder.empty()) {
        if (!faults.empty()) {
            throw DriveError("{}: {}", name, fmt::join(faults, "; "));
        }
        return;
    }
    std::filesystem::create_directories(folder);
    driver.Shot(folder / (name + ".png"));
    std::ofstream list(folder / "faults.txt", std::ios::app);
    for (const std::string& fault : faults) {
        fmt::print("  Looks: {}: {}\n", name, fault);
        list << name << ": " << fault << '\n';
    }
}

const Command
    look("look NAME",
         "Check the screen for text out of its box and buttons off the screen; with --looks, draw it as NAME.png too",
         Look);

} // namespace
