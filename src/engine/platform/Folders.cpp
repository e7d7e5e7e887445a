/*
 * Works out where files go and creates each folder at the moment it is asked for. The choice is
 * kept in shared state: either the folders handed to `Use`, or a temporary set made on first need.
 * The folder getters read that choice through `Current` and pass the path through `Created`, so a
 * path they return exists.
 */
#include "engine/platform/Folders.h"

#include "engine/core/Statics.h"
#include "engine/platform/TemporaryFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view GameFolder = "pawvale";

struct ChosenFolders {
    std::optional<UserFolders> folders;
    std::optional<TemporaryFolder> temporary;
};

UntilQuit<ChosenFolders> chosen;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path BaseDirectory(const char* variable, std::string_view belowHome) {
    // An unset variable gives an empty path, which is not absolute. It and a relative value both
    // fall back to the place below the home folder.
    if (fs::path base = FromEnvironment(variable); base.is_absolute()) {
        return base;
    }
    const fs::path home = FromEnvironment("HOME");
    if (home.empty()) {
        throw std::runtime_error("There is no home folder to keep the player's files in");
    }
    return home / belowHome;
}

const UserFolders& Current() {
    if (!chosen->folders) {
        // The temporary folder is held beside the paths that point into it. Choosing none later
        // makes the next call replace it with a new one.
        chosen->folders = UserFolders::Below(chosen->temporary.emplace().Path());
    }
    return *chosen->folders;
}

fs::path Created(const fs::path& folder) {
    std::error_code error;
    // A folder that is already there is no error.
    fs::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "The folder " + folder.string() + " cannot be created");
    }
    return folder;
}

} // namespace

UserFolders UserFolders::Standard() {
    return {
        .data = BaseDirectory("XDG_DATA_HOME", ".local/share") / GameFolder,
        .cache = BaseDirectory("XDG_CACHE_HOME", ".cache") / GameFolder,
        .logs = BaseDirectory("XDG_STATE_HOME", ".local/state") / GameFolder,
    };
}

UserFolders UserFolders::Below(const fs::path& root) {
    // Made absolute at once, so that a later change of the working directory does not move the
    // folders.
    const fs::path data = fs::absolute(root);
    return {.data = data, .cache = data / "cache", .logs = data / "logs"};
}

void UserFolders::CheckWritable() const {
    // Creating a file in a folder takes both the right to write to it and the right to enter it.
    if (access(Created(data).c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("The folder " + data.string() + " cannot be written to");
    }
}

void Folders::Use(const std::optional<UserFolders>& folders) {
    chosen->folders = folders;
}

fs::path Folders::Persistent() {
    return Created(Current().data / "persistent");
}

fs::path Folders::Data() {
    return Created(Current().data);
}

fs::path Folders::Cache() {
    return Created(Current().cache);
}

fs::path Folders::Logs() {
    return Created(Current().logs);
}

fs::path Folders::Program() {
    // The system keeps this link to the running executable, so the answer does not depend on the
    // working directory or on how the program was started.
    return fs::read_symlink("/proc/self/exe").parent_path();
}
