#pragma once

#include <filesystem>
#include <optional>

/// Where one player's files go.
struct UserFolders {
    /// The game's folders in the XDG base directories.
    static UserFolders Standard();
    /// Everything below one folder.
    static UserFolders Below(const std::filesystem::path& root);

    /// Creates the data folder, and throws when the game could not save there.
    void CheckWritable() const;

    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path logs;
};

/// The folders that the game writes to. Each is created when it is asked for, which throws when that fails. Unless
/// `Use` names some they are temporary ones, so that no test or tool touches a player's files. Main thread only.
class Folders {
public:
    static void Use(const std::optional<UserFolders>& folders);

    /// The game's own files. Deleting the account wipes this folder.
    static std::filesystem::path Persistent();
    /// What must outlive that: the device id, the preferences file and the databases of the local services.
    static std::filesystem::path Data();
    /// What can be fetched again.
    static std::filesystem::path Cache();
    static std::filesystem::path Logs();

    /// Where the running program lies. What ships with it is found from here.
    static std::filesystem::path Program();
};
