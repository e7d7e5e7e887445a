#pragma once

#include "providers/backend/local/AccountDatabase.h"
#include "providers/backend/local/TitleContent.h"

/// One player's account for the length of one request, and the rules of what may happen to it. What the rules forbid
/// throws `Refusal`.
class Account {
public:
    static constexpr int MaxLives = 5;
    static constexpr int SecondsPerLife = 1800;
    static constexpr Wallet StartingWallet{.chefHats = 100, .lives = MaxLives};

    /// Adds the lives that have come back since the last request.
    Account(AccountDatabase& database, const TitleContent& content, std::string player, DateTime now);

    PlayerInfo Info(const InfoRequest& request) const;
    InventoryResult Inventory() const;
    CurrencyAmounts Balances() const;

    void UpdateUserData(const std::map<std::string, std::string>& data);
    /// Keeps the first launch of an account that has had one.
    void SetupNewProfile(int saveVersion);

    /// Both answer the new balance. Lives stop at none and at full; chef hats cannot be overdrawn.
    int Award(const std::string& currency, int amount);
    int Subtract(const std::string& currency, int amount);

    /// A bundle is unpacked, down to the bundles in it, and is not kept itself.
    void Grant(const std::string& itemId);
    void Purchase(const PurchaseItemRequest& request);
    /// Answers the uses that are left.
    int Consume(const ConsumeItemRequest& request);

    /// Pays the "rewards" among the extras and counts the ad. Rewards that cannot be paid are answered, not thrown.
    AdWatchedReturn AdWatched(const std::map<std::string, Json::Raw>& extras);

    void UnlinkDevice(const std::string& deviceId);
    void Delete();

private:
    void RechargeLives();
    void SetLives(std::int64_t lives);
    std::map<std::string, RechargeTime> RechargeTimes() const;
    int BalanceOf(const std::string& currency) const;
    int ChangeBalance(const std::string& currency, std::int64_t change);
    const CatalogItem& RequireItem(const std::string& itemId) const;
    std::map<std::string, int> ReadAdRewards(const std::string& text) const;
    int AddToCounter(const std::string& key, int amount);

    AccountDatabase& _database;
    const TitleContent& _content;
    std::string _player;
    DateTime _now;
    Wallet _wallet;
};
