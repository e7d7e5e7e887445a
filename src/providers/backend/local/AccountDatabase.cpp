/*
 * Keeps the accounts in one SQLite file that is locked for as long as it is open. The constructor
 * checks the file before it switches on the write-ahead log and foreign keys and creates missing
 * tables; a failure there ends in a std::runtime_error with a readable reason. The other methods
 * are short queries built by Query, and they let SQLite::Exception through. InTransaction groups
 * such calls and turns that exception into a Refusal, so work that changes several things belongs
 * inside it. Devices are stored and looked up by Tokens::Fingerprint, not by their plain id.
 */
#include "providers/backend/local/AccountDatabase.h"

#include "engine/core/Strings.h"
#include "providers/backend/local/Refusal.h"
#include "providers/backend/local/Tokens.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

namespace {

// Written into the file at each opening. A file with a higher number is refused, so that tables
// this code does not know are left alone.
constexpr int SchemaVersion = 2;
constexpr int IdBytes = 8;

// Runs only on a file without players, so a change here does not reach files that already exist.
// The keys give a player one stack per item, and let the same data key stand once as read-only and
// once as writable.
constexpr const char* Tables = R"(
    CREATE TABLE players (
        id TEXT PRIMARY KEY,
        chef_hats INTEGER NOT NULL CHECK (chef_hats >= 0),
        lives INTEGER NOT NULL CHECK (lives >= 0),
        recharging_since INTEGER NOT NULL);
    CREATE TABLE devices (
        fingerprint TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
    CREATE TABLE user_data (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        read_only INTEGER NOT NULL,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player, read_only, key));
    CREATE TABLE stacks (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        item TEXT NOT NULL,
        instance TEXT NOT NULL,
        uses INTEGER NOT NULL CHECK (uses >= 0),
        PRIMARY KEY (player, item));
)";

/// Added in the second version; an older file gains it as it opens.
constexpr const char* SocialTable = R"(
    CREATE TABLE social_logins (
        network TEXT NOT NULL,
        user_id TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (network, user_id));
    CREATE INDEX social_logins_of_player ON social_logins (player, network);
)";

// Binds the values to the question marks in order. SQLiteCpp copies bound strings, so a temporary
// such as the result of Tokens::Fingerprint may be gone by the time the statement runs.
template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

// Ends the sentence that the constructor and InTransaction begin with "Cannot use the saved game".
std::string Explain(const SQLite::Exception& fault) {
    switch (fault.getErrorCode()) {
    case SQLITE_BUSY: return "another copy of the game is using it";
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "it is damaged";
    default: return fault.what();
    }
}

} // namespace

AccountDatabase::AccountDatabase(const std::filesystem::path& folder) {
    const std::string file = folder / FileName;
    const auto fail = [&file](std::string_view why) {
        throw std::runtime_error(fmt::format("Cannot use the saved game {}: {}. It was left as it is.", file, why));
    };
    try {
        _database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Closing would otherwise fold the write-ahead log into a file that has just been refused.
        sqlite3_db_config(_database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // In this mode locks are kept once taken, so a second copy of the game fails with
        // SQLITE_BUSY.
        _database->exec("PRAGMA locking_mode = EXCLUSIVE");
        RefuseUnlessSound();
        sqlite3_db_config(_database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Has to come before CreateTables, since SQLite cannot change to WAL and ignores
        // foreign_keys while a transaction is open. Without foreign_keys the cascades that
        // DeletePlayer relies on may not run, and rows of a deleted player would remain.
        _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        CreateTables();
    } catch (const SQLite::Exception& fault) {
        // SQLite::Exception is itself a std::runtime_error, so this handler has to stand first for
        // the error codes to be explained.
        fail(Explain(fault));
    } catch (const std::runtime_error& fault) {
        fail(fault.what());
    }
}

AccountDatabase::~AccountDatabase() = default;

void AccountDatabase::RefuseUnlessSound() {
    const int version = _database->execAndGet("PRAGMA user_version").getInt();
    if (version > SchemaVersion) {
        throw std::runtime_error("it was written by a newer version of the game");
    }
    const bool isEmpty = _database->execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    // A new file has version 0 and no tables, while one written here has at least version 1.
    // Tables at version 0, for example, belong to some other database.
    const bool isKnown = isEmpty ? version == 0 : version >= 1;
    if (!isKnown || _database->execAndGet("PRAGMA quick_check").getString() != "ok") {
        // Carries SQLITE_CORRUPT so that Explain reports the file as damaged.
        throw SQLite::Exception("The check failed", SQLITE_CORRUPT);
    }
}

void AccountDatabase::CreateTables() {
    // Exclusive even when there is nothing to create: the lock that it takes is kept until the file is closed.
    SQLite::Transaction transaction(*_database, SQLite::TransactionBehavior::EXCLUSIVE);
    if (!_database->tableExists("players")) {
        _database->exec(Tables);
    }
    if (!_database->tableExists("social_logins")) {
        _database->exec(SocialTable);
        _isNew = true;
    }
    // Committed together with the tables: a file left with tables but at version 0 would be
    // refused at the next opening.
    _database->exec(fmt::format("PRAGMA user_version = {}", SchemaVersion));
    transaction.commit();
}

// If work throws, the transaction is destroyed uncommitted and so rolls back. Only SQLite errors
// are translated; other exceptions pass as they are. Work must not call this again, since SQLite
// refuses a BEGIN inside a transaction. Objects in memory, such as the wallet copy in an Account,
// are not rolled back.
void AccountDatabase::InTransaction(const std::function<void()>& work) {
    try {
        SQLite::Transaction transaction(*_database);
        work();
        transaction.commit();
    } catch (const SQLite::Exception& fault) {
        throw Refusal(fault.getErrorCode() == SQLITE_FULL ? Refusal::Reason::DiskFull : Refusal::Reason::StorageFailure,
                      fmt::format("Cannot use the saved game {}: {}", _database->getFilename(), Explain(fault)));
    }
}

std::optional<std::string> AccountDatabase::FindPlayerOfDevice(const std::string& deviceId) {
    auto row = Query(*_database, "SELECT player FROM devices WHERE fingerprint = ?", Tokens::Fingerprint(deviceId));
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

std::string AccountDatabase::CreatePlayer(const std::string& deviceId, const Wallet& wallet) {
    const std::string player = CreatePlayer(wallet);
    LinkDevice(player, deviceId);
    return player;
}

std::string AccountDatabase::CreatePlayer(const Wallet& wallet) {
    const std::string player = Strings::ToUpper(Tokens::Draw(IdBytes));
    AddPlayer(player, wallet);
    return player;
}

void AccountDatabase::AddPlayer(const std::string& player, const Wallet& wallet) {
    // The zeros only satisfy the NOT NULL and CHECK rules until WriteWallet fills in the real
    // values. An id that is already taken fails on the primary key.
    Query(*_database, "INSERT INTO players VALUES (?, 0, 0, 0)", player).exec();
    WriteWallet(player, wallet);
}

void AccountDatabase::LinkDevice(const std::string& player, const std::string& deviceId) {
    // The fingerprint is the key, so REPLACE moves a device from its former player to this one,
    // while a player may have several devices.
    Query(*_database, "INSERT OR REPLACE INTO devices VALUES (?, ?)", Tokens::Fingerprint(deviceId), player).exec();
}

std::optional<std::string> AccountDatabase::FindPlayerOfSocialLogin(const std::string& network,
                                                                    const std::string& userId) {
    auto row = Query(*_database, "SELECT player FROM social_logins WHERE network = ? AND user_id = ?", network, userId);
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

std::optional<std::string> AccountDatabase::FindSocialLogin(const std::string& player, const std::string& network) {
    auto row = Query(*_database, "SELECT user_id FROM social_logins WHERE player = ? AND network = ?", player, network);
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

// If A holds login 1 and B holds login 2, linking A to 2 first deletes A's login 1, then takes 2
// from B, who is left with none. The index on player and network is not unique, so the DELETE is
// what keeps an account to one login.
void AccountDatabase::LinkSocialLogin(const std::string& player, const std::string& network,
                                      const std::string& userId) {
    // An account holds one login of each network, and a login leads to one account.
    Query(*_database, "DELETE FROM social_logins WHERE player = ? AND network = ?", player, network).exec();
    Query(*_database, "INSERT OR REPLACE INTO social_logins VALUES (?, ?, ?)", network, userId, player).exec();
}

bool AccountDatabase::UnlinkSocialLogin(const std::string& player, const std::string& network) {
    return Query(*_database, "DELETE FROM social_logins WHERE player = ? AND network = ?", player, network).exec() > 0;
}

bool AccountDatabase::PlayerExists(const std::string& player) {
    return Query(*_database, "SELECT 1 FROM players WHERE id = ?", player).executeStep();
}

// Both columns must match, so a device of another player stays linked and the answer is false.
bool AccountDatabase::UnlinkDevice(const std::string& player, const std::string& deviceId) {
    const char* sql = "DELETE FROM devices WHERE player = ? AND fingerprint = ?";
    return Query(*_database, sql, player, Tokens::Fingerprint(deviceId)).exec() > 0;
}

void AccountDatabase::DeletePlayer(const std::string& player) {
    Query(*_database, "DELETE FROM players WHERE id = ?", player).exec();
}

std::optional<Wallet> AccountDatabase::ReadWallet(const std::string& player) {
    auto row = Query(*_database, "SELECT chef_hats, lives, recharging_since FROM players WHERE id = ?", player);
    if (!row.executeStep()) {
        return std::nullopt;
    }
    return Wallet{row.getColumn(0).getInt(), row.getColumn(1).getInt(),
                  DateTime::FromTicks(row.getColumn(2).getInt64(), DateTimeKind::Utc)};
}

void AccountDatabase::WriteWallet(const std::string& player, const Wallet& wallet) {
    const char* sql = "UPDATE players SET chef_hats = ?, lives = ?, recharging_since = ? WHERE id = ?";
    Query(*_database, sql, wallet.chefHats, wallet.lives, wallet.rechargingSince.Ticks(), player).exec();
}

// The number behind Access is what the read_only column stores, so renumbering the enum would
// misread existing files.
std::map<std::string, UserDataRecord> AccountDatabase::ReadData(const std::string& player, Access access) {
    std::map<std::string, UserDataRecord> data;
    const char* sql = "SELECT key, value FROM user_data WHERE player = ? AND read_only = ?";
    for (auto row = Query(*_database, sql, player, static_cast<int>(access)); row.executeStep();) {
        data[row.getColumn(0).getString()].Value = row.getColumn(1).getString();
    }
    return data;
}

void AccountDatabase::WriteData(const std::string& player, Access access, const std::string& key,
                                const std::string& value) {
    const char* sql = "INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?)";
    Query(*_database, sql, player, static_cast<int>(access), key, value).exec();
}

std::vector<ItemInstance> AccountDatabase::ReadInventory(const std::string& player) {
    std::vector<ItemInstance> stacks;
    // A new row gets a higher rowid than those present, so stacks come in the order in which the
    // player first got each item.
    const char* sql = "SELECT item, instance, uses FROM stacks WHERE player = ? ORDER BY rowid";
    for (auto row = Query(*_database, sql, player); row.executeStep();) {
        stacks.push_back({row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getInt()});
    }
    return stacks;
}

// Inserts only if the update met no row, so an existing stack keeps its instance id and its place
// in the inventory; a REPLACE would give it new ones. Negative uses take away, and the CHECK on
// the column fails the statement if the result would fall below 0.
void AccountDatabase::AddUses(const std::string& player, const std::string& itemId, int uses) {
    const char* sql = "UPDATE stacks SET uses = uses + ? WHERE player = ? AND item = ?";
    if (Query(*_database, sql, uses, player, itemId).exec() == 0) {
        Query(*_database, "INSERT INTO stacks VALUES (?, ?, ?, ?)", player, itemId, Tokens::Draw(IdBytes), uses).exec();
    }
}

// Counts from the present size: at 20 pages, a call with 5 sets the limit to 25. A write that
// needs more fails with SQLITE_FULL, which InTransaction answers as DiskFull.
void AccountDatabase::LimitGrowthTo(int pages) {
    const int used = _database->execAndGet("PRAGMA page_count").getInt();
    _database->exec(fmt::format("PRAGMA max_page_count = {}", used + pages));
}
