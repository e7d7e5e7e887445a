/*
 * Checks an address's scheme, then passes it to the replacement handler if there is one, or else
 * to the desktop's opener if that has been enabled. With neither, the address is only logged,
 * without its query.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Statics.h"
#include "engine/core/Strings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <thread>

namespace {

constexpr std::array AllowedSchemes = {"http://", "https://", "mailto:"};

UntilQuit<bool> usesDesktop{false};
UntilQuit<Callback<const std::string&>> replacement;

bool IsAllowed(std::string_view url) {
    const std::string lower = Strings::ToLower(url);
    return std::ranges::any_of(AllowedSchemes, [&](const char* scheme) { return lower.starts_with(scheme); });
}

// Takes its own copy because the argument list needs writable characters. No shell is involved:
// the whole address is one argument, and the null ends the list.
void OpenOnDesktop(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("{} cannot be started: {}", program, std::generic_category().message(error));
        return;
    }
    // It may run for as long as the browser does, and must be waited for even so.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void UrlOpener::Open(const std::string& url) {
    // The query of a support mail holds the device id.
    const std::string withoutQuery = url.substr(0, url.find('?'));
    if (!IsAllowed(url)) {
        Log::Warning("Not opening {}: it is neither a web nor a mail address", withoutQuery);
        return;
    }
    Log::Info("Opening {}", withoutQuery);
    if (*replacement) {
        (*replacement)(url);
    } else if (*usesDesktop) {
        OpenOnDesktop(url);
    }
}

void UrlOpener::UseDesktop() {
    *usesDesktop = true;
}

void UrlOpener::Replace(Callback<const std::string&> handler) {
    *replacement = std::move(handler);
}
