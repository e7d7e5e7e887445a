/*
 * Lets a script wait for a time, for an object to show or for one to go, and also move the
 * device's clock or restart the game. Waiting lets the game run on, while the clock command shifts
 * the device's time by a given number of minutes.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"

namespace {

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Number());
}

void WaitUntilVisible(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    // The second word replaces the default timeout for this one wait.
    driver.Until(name, arguments.NumberOr(Driver::DefaultTimeout));
}

void WaitUntilGone(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    driver.UntilGone(name, arguments.NumberOr(Driver::DefaultTimeout));
}

void MoveClock(Driver& driver, Arguments& arguments) {
    // The sign is required, so that "clock 5" is not taken to set the clock to five.
    const std::string minutes = arguments.Word();
    if (!minutes.starts_with('+') && !minutes.starts_with('-')) {
        throw DriveError("clock takes +MINUTES or -MINUTES, not {}", minutes);
    }
    // The word is parsed again as a number with its sign kept, so "+90" moves the clock an hour
    // and a half forward and "-30" half an hour back.
    driver.AdvanceClock(TimeSpan::FromMinutes(Arguments(minutes).Number()));
}

void Relaunch(Driver& driver, Arguments&) {
    driver.Relaunch();
}

const Command waitSeconds("wait SECONDS", "Let game time pass", Wait);
const Command until("until NAME [SECONDS]", "Wait until an object is visible, by default for 30 s", WaitUntilVisible);
const Command gone("gone NAME [SECONDS]", "Wait until no object of that name is visible", WaitUntilGone);
const Command moveClock("clock +MINUTES", "Set the device's clock forward, or back with -MINUTES", MoveClock);
const Command relaunch("relaunch", "Quit the game and start it again", Relaunch);

} // namespace
