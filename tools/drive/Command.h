#pragma once

#include "drive/Arguments.h"

#include <string_view>

class Driver;

/// One verb of the driver's scripts. Defining one, in any source file of the driver, makes it known:
///
///     const Command wait("wait SECONDS", "Lets game time pass.",
///                        [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); });
///
/// It fails by throwing, usually a `DriveError`.
class Command {
public:
    using Action = void (*)(Driver&, Arguments&);

    /// The first word of `usage` is the command's name.
    Command(std::string_view usage, std::string_view help, Action action);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    /// Carries out one line. A blank one and one that begins with '#' do nothing.
    static void RunLine(Driver& driver, std::string_view line);
    /// The usage and help of every command, by name.
    static std::string Help();

private:
    std::string_view _usage;
    std::string_view _help;
    Action _action;
};
