#pragma once

#include "providers/backend/BackEndRecords.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

struct Wallet {
    bool operator==(const Wallet&) const = default;

    int chefHats = 0;
    int lives = 0;
    /// When the wait for the next life began. Means nothing while the lives are full.
    DateTime rechargingSince;
};

/// The local back end's tables, in one SQLite file that it holds alone for as long as it is open. It stores and
/// fetches; the rules are `Account`'s. One thread at a time.
class AccountDatabase {
public:
    static constexpr const char* FileName = "accounts.sqlite";

    /// The player writes the one; only the back end's scripts write the other.
    enum class Access { Writable, ReadOnly };

    /// Opens or creates the file in this folder. Throws, with one line for the user, when another copy of the game
    /// has it open or when it is damaged or newer than this game, and then leaves it as it is.
    explicit AccountDatabase(const std::filesystem::path& folder);
    ~AccountDatabase();

    /// Whether the file was made, or brought up to the social logins, as it opened.
    bool IsNew() const { return _isNew; }

    /// Everything that `work` writes is on the disk when this returns, and nothing of it when this throws. A fault of
    /// the storage is thrown as a `Refusal`.
    void InTransaction(const std::function<void()>& work);

    /// The player who logs in with this device; none when there is none.
    std::optional<std::string> FindPlayerOfDevice(const std::string& deviceId);
    /// Answers the new player's id.
    std::string CreatePlayer(const std::string& deviceId, const Wallet& wallet);
    /// A player whom no device leads to yet.
    std::string CreatePlayer(const Wallet& wallet);
    void AddPlayer(const std::string& player, const Wallet& wallet);
    bool PlayerExists(const std::string& player);
    /// Takes the device from any other player.
    void LinkDevice(const std::string& player, const std::string& deviceId);

    /// A social login is a network's name and the identity's id in it. None when no player has it.
    std::optional<std::string> FindPlayerOfSocialLogin(const std::string& network, const std::string& userId);
    /// The identity of that network that leads to the player; none when there is none.
    std::optional<std::string> FindSocialLogin(const std::string& player, const std::string& network);
    /// Takes the login from any other player, and replaces the player's own login of that network.
    void LinkSocialLogin(const std::string& player, const std::string& network, const std::string& userId);
    /// False when the player had none of that network.
    bool UnlinkSocialLogin(const std::string& player, const std::string& network);
    /// False when the device was not the player's.
    bool UnlinkDevice(const std::string& player, const std::string& deviceId);
    /// With the player's devices, social logins, data and items.
    void DeletePlayer(const std::string& player);

    /// None when there is no such player.
    std::optional<Wallet> ReadWallet(const std::string& player);
    void WriteWallet(const std::string& player, const Wallet& wallet);

    std::map<std::string, UserDataRecord> ReadData(const std::string& player, Access access);
    void WriteData(const std::string& player, Access access, const std::string& key, const std::string& value);

    /// In the order in which the stacks were begun. One that is used up stays, so that its instance id does.
    std::vector<ItemInstance> ReadInventory(const std::string& player);
    void AddUses(const std::string& player, const std::string& itemId, int uses);

    /// Lets the file grow by no more than this many pages, as a disk about to fill up would.
    void LimitGrowthTo(int pages);

private:
    void RefuseUnlessSound();
    void CreateTables();

    std::unique_ptr<SQLite::Database> _database;
    bool _isNew = false;
};
