#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

/// The platform's record of the player of this device: whether they signed out of the game's services, and how far
/// each achievement has come. One SQLite file of its own, apart from the game's saved game, since the platform
/// keeps it for the player of the device whichever account they play. One thread at a time.
class GameServicesDatabase {
public:
    static constexpr const char* FileName = "gameservices.sqlite";

    struct Achievement {
        int steps = 0;
        bool unlocked = false;
    };

    /// Opens or creates the file in this folder. Throws, with one line for the user, when it cannot.
    explicit GameServicesDatabase(const std::filesystem::path& folder);
    ~GameServicesDatabase();

    bool IsSignedOut();
    void SetSignedOut(bool signedOut);

    /// Only those that have made progress.
    std::map<std::string, Achievement> ReadAchievements();
    void WriteAchievement(const std::string& id, const Achievement& achievement);

private:
    std::unique_ptr<SQLite::Database> _database;
};
