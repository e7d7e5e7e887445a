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
    /// As the constructor, but never throws: a file that is damaged or newer than this game is logged, moved aside to
    /// the same name with ".damaged" added, and begun afresh. Where even that fails, nothing is kept past the run.
    static std::unique_ptr<GameServicesDatabase> OpenOrBeginAfresh(const std::filesystem::path& folder);
    ~GameServicesDatabase();

    bool IsSignedOut();
    void SetSignedOut(bool signedOut);

    /// Only those that have made progress.
    std::map<std::string, Achievement> ReadAchievements();
    void WriteAchievement(const std::string& id, const Achievement& achievement);

private:
    struct InMemory {};
    explicit GameServicesDatabase(InMemory);

    void Prepare(const std::string& file);

    std::unique_ptr<SQLite::Database> _database;
};
