#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"

#include <fmt/format.h>

#include <fstream>

namespace {

/// Every text on the screen, in order.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
        texts.push_back(label->Text());
    }
    return texts;
}

/// Waits until no text has changed for a while, so that a line being typed out is seen whole; a clock that ticks once a
/// second leaves time enough between its ticks.
void AwaitStillTexts(Driver& driver) {
    constexpr float Still = 0.5f;
    constexpr float Longest = 20;
    const Time::Ticks start = Time::NowTicks();
    Time::Ticks stillSince = start;
    std::vector<std::string> texts = Texts();
    while (Time::Since(stillSince) < Time::ToTicks(Still) && Time::Since(start) < Time::ToTicks(Longest)) {
        driver.Step();
        if (std::vector<std::string> now = Texts(); now != texts) {
            texts = std::move(now);
            stillSince = Time::NowTicks();
        }
    }
}

/// Checks the screen as a player would see it, once its texts have stopped changing. With a looks folder it is drawn
/// there and its faults are listed and passed over, so that one run shows them all; without one, a fault fails the
/// script.
void Look(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    AwaitStillTexts(driver);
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
         "Once no text has changed for half a second, check the screen for text out of its box and buttons off the "
         "screen; with --looks, draw it as NAME.png too",
         Look);

} // namespace
