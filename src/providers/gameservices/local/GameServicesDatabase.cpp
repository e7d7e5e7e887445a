/*
 * Keeps the sign-out flag and the achievements' progress in SQLite. Opening sorts failures into
 * two kinds: after damage the file is moved aside and a new one is made, while after anything else
 * the file stays in place and a database in memory serves the run. Both constructors go through
 * Prepare, so the tables stand before the first read or write.
 */
#include "providers/gameservices/local/GameServicesDatabase.h"

#include "engine/core/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

namespace {

constexpr int SchemaVersion = 1;

// Run at each successful opening, so every statement must do nothing when its work is already
// done. The one player row, held to id 1, keeps its stored flag, and IsSignedOut has a row to read
// from the start.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS player (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        signed_out INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS achievements (
        id TEXT PRIMARY KEY,
        steps INTEGER NOT NULL CHECK (steps >= 0),
        unlocked INTEGER NOT NULL);
    INSERT OR IGNORE INTO player VALUES (1, 0);
)";

/// A file that is no sound database: nothing in it can be read back, so it may be set aside.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// SQLite's extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, which is SQLITE_CORRUPT.
bool IsDamage(const SQLite::Exception& fault) {
    constexpr int PrimaryCode = 0xff;
    const int code = fault.getErrorCode() & PrimaryCode;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// Moves the file and its journals aside under names that keep them together, in place of an older copy.
void SetAside(const std::filesystem::path& folder, const std::string& name) {
    // Errors are passed over because a journal may well not exist. A damaged file that cannot be
    // moved is met again by the second opening, which then falls back to memory.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        std::filesystem::rename(folder / (name + suffix), folder / (name + ".damaged" + suffix), error);
    }
}

} // namespace

GameServicesDatabase::GameServicesDatabase(const std::filesystem::path& folder) {
    Prepare(folder / FileName);
}

GameServicesDatabase::GameServicesDatabase(InMemory) {
    Prepare(":memory:");
}

std::unique_ptr<GameServicesDatabase> GameServicesDatabase::OpenOrBeginAfresh(const std::filesystem::path& folder) {
    // Uses new because the constructor for memory is private and make_unique could not reach it.
    const auto forTheRun = [] { return std::unique_ptr<GameServicesDatabase>(new GameServicesDatabase(InMemory())); };
    try {
        return std::make_unique<GameServicesDatabase>(folder);
    } catch (const DamagedFile& fault) {
        // This handler must come before the next, since DamagedFile is a std::exception too. The
        // failed constructor has already destroyed its connection, so the file can be renamed
        // below.
        Log::Error("{}; it is moved aside and begun afresh", fault.what());
    } catch (const std::exception& fault) {
        // A sound file that cannot be used now (busy, a full disk, a newer game's) keeps what it holds.
        Log::Error("{}; it is left as it is, and the achievements are kept only until the game ends", fault.what());
        return forTheRun();
    }
    // The journals go too, or the new file would take in the old one's pages.
    SetAside(folder, FileName);
    try {
        return std::make_unique<GameServicesDatabase>(folder);
    } catch (const std::exception& fault) {
        Log::Error("{}; the achievements are kept only until the game ends", fault.what());
    }
    return forTheRun();
}

void GameServicesDatabase::Prepare(const std::string& file) {
    try {
        _database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Must stay outside the transaction: SQLite refuses to enter WAL mode or change the
        // synchronous level within one.
        _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        // A new file reads as 0 and passes; a higher version is turned away before the tables are
        // touched.
        if (_database->execAndGet("PRAGMA user_version").getInt() > SchemaVersion) {
            throw std::runtime_error("it was written by a newer version of the game");
        }
        // The tables and the version number are committed together; an exception before the commit
        // rolls both back.
        SQLite::Transaction transaction(*_database);
        _database->exec(Tables);
        _database->exec(fmt::format("PRAGMA user_version = {}", SchemaVersion));
        transaction.commit();
    } catch (const SQLite::Exception& fault) {
        const std::string why = fmt::format("Cannot use the achievements in {}: {}", file, fault.what());
        // An exception thrown from a handler is not caught by the one beside it, so the type
        // DamagedFile reaches OpenOrBeginAfresh intact.
        if (IsDamage(fault)) {
            throw DamagedFile(why);
        }
        throw std::runtime_error(why);
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("Cannot use the achievements in {}: {}", file, fault.what()));
    }
}

// Defined here because unique_ptr needs the complete SQLite::Database to delete it, and the header
// only declares that class.
GameServicesDatabase::~GameServicesDatabase() = default;

bool GameServicesDatabase::IsSignedOut() {
    return _database->execAndGet("SELECT signed_out FROM player").getInt() != 0;
}

void GameServicesDatabase::SetSignedOut(bool signedOut) {
    SQLite::Statement update(*_database, "UPDATE player SET signed_out = ?");
    SQLite::bind(update, signedOut ? 1 : 0);
    update.exec();
}

std::map<std::string, GameServicesDatabase::Achievement> GameServicesDatabase::ReadAchievements() {
    std::map<std::string, Achievement> all;
    SQLite::Statement rows(*_database, "SELECT id, steps, unlocked FROM achievements");
    while (rows.executeStep()) {
        all[rows.getColumn(0).getString()] = {rows.getColumn(1).getInt(), rows.getColumn(2).getInt() != 0};
    }
    return all;
}

// Replaces the whole row, so the caller must pass the full state and not just what changed.
void GameServicesDatabase::WriteAchievement(const std::string& id, const Achievement& achievement) {
    SQLite::Statement write(*_database, "INSERT OR REPLACE INTO achievements VALUES (?, ?, ?)");
    SQLite::bind(write, id, achievement.steps, achievement.unlocked ? 1 : 0);
    write.exec();
}
