/*
 * Keeps the commands by name and runs the lines of scripts. Each command enters itself when it is
 * constructed; RunLine finds it by the line's first word and hands its action the rest.
 */
#include "drive/Command.h"

#include "drive/DriveError.h"

#include <map>

namespace {

/// Filled before `main` and constant from then on.
std::map<std::string, const Command*>& Commands() {
    // Commands in different source files are constructed in no fixed order. A static inside the
    // function exists from the first call, whichever command makes it.
    static std::map<std::string, const Command*> commands;
    return commands;
}

} // namespace

Command::Command(std::string_view usage, std::string_view help, Action action)
    : _usage(usage), _help(help), _action(action) {
    // The map keeps this object's address, so a command must stay where it is.
    Commands().emplace(Arguments(usage).Word(), this);
}

void Command::RunLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.IsEmpty() ? "#" : arguments.Word();
    if (name.starts_with('#')) {
        return;
    }
    const auto found = Commands().find(name);
    if (found == Commands().end()) {
        throw DriveError("There is no command \"{}\"", name);
    }
    found->second->_action(driver, arguments);
    // Checked after the action, so a command with a word too many has already done its work when
    // this throws.
    arguments.ExpectEnd();
}

std::string Command::Help() {
    std::string text;
    for (const auto& [name, command] : Commands()) {
        text += fmt::format("  {:<30} {}\n", command->_usage, command->_help);
    }
    return text;
}
