/*
 * Prints the visible tree, draws the screen to a file or names an error to expect, handing the
 * command's word on to the driver.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"

namespace {

void PrintTree(Driver& driver, Arguments& arguments) {
    // With a name, the timeout of 0 leaves the object no time to appear.
    fmt::print("{}", arguments.IsEmpty() ? Sight::Tree() : Sight::Tree(driver.Until(arguments.Word(), 0)));
}

void Shoot(Driver& driver, Arguments& arguments) {
    driver.Shot(arguments.Word());
}

void AllowError(Driver& driver, Arguments& arguments) {
    driver.AllowError(arguments.Word());
}

const Command tree("tree [NAME]", "Print what is visible, with its texts", PrintTree);
const Command shot("shot FILE.png", "Draw the screen to a file", Shoot);
const Command allow("allow TEXT", "From here on, expect logged errors that hold this text", AllowError);

} // namespace
