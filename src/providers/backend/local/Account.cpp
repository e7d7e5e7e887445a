/*
 * Applies the rules of the game to one player's wallet, items and data, which it reads and writes
 * through AccountDatabase. The constructor loads the wallet into _wallet and brings its lives up
 * to date with _now; the other methods build on that copy. Award, Subtract, Purchase, Grant and
 * AdWatched change balances through ChangeBalance, which writes the wallet back at once. Methods
 * such as Purchase write in several steps and open no transaction themselves, so a caller that
 * needs all or nothing runs them inside AccountDatabase::InTransaction.
 */
#include "providers/backend/local/Account.h"

#include "engine/core/Strings.h"
#include "providers/backend/local/Refusal.h"

#include <limits>

using enum Refusal::Reason;
using enum AccountDatabase::Access;

namespace {

constexpr TimeSpan LifePeriod = TimeSpan::FromTicks(Account::SecondsPerLife * TimeSpan::TicksPerSecond);
// Bounds each entry of an ad's rewards, and so also how many copies of one item AdWatched lists
// and grants.
constexpr int MaxAdReward = 10'000;

// Award and Subtract differ only in the sign they give the amount, so a negative one would turn
// each into the other; in Consume it would add uses.
void RequireNotNegative(int amount) {
    if (amount < 0) {
        throw Refusal(InvalidParams, fmt::format("The amount {} is negative", amount));
    }
}

// RealMoney is not held in the wallet, so BalanceOf refuses it. A further currency needs a place
// in Balances and ChangeBalance too, where whatever is not Lives is booked as chef hats.
bool IsCurrency(std::string_view key) {
    return key == CurrencyCodes::ChefHats || key == CurrencyCodes::Lives;
}

/// Empty for an extra that is missing or no text.
std::string TextOf(const std::map<std::string, Json::Raw>& extras, const std::string& key) {
    const auto found = extras.find(key);
    const bool isText = found != extras.end() && found->second.text.starts_with('"');
    return isText ? *Json::Parse<std::string>(found->second.text) : "";
}

} // namespace

Account::Account(AccountDatabase& database, const TitleContent& content, std::string player, DateTime now)
    : _database(database), _content(content), _player(std::move(player)), _now(now) {
    const std::optional<Wallet> stored = _database.ReadWallet(_player);
    if (!stored) {
        throw Refusal(NotAuthenticated, "The account has been deleted");
    }
    _wallet = *stored;
    RechargeLives();
    if (_wallet != *stored) {
        _database.WriteWallet(_player, _wallet);
    }
}

void Account::RechargeLives() {
    if (_wallet.lives >= MaxLives) {
        return;
    }
    // A clock that was set back must not make the wait longer than one period.
    _wallet.rechargingSince = std::min(_wallet.rechargingSince, _now);
    // Counts whole periods only: with 1 life and 4000 seconds gone, 4000 / 1800 gives 2, so there
    // are 3 lives and the start moves on by 3600 seconds. The other 400 stay counted towards the
    // next life, which is then 1400 seconds away.
    const std::int64_t periods = (_now - _wallet.rechargingSince).Ticks() / LifePeriod.Ticks();
    _wallet.rechargingSince += TimeSpan::FromTicks(periods * LifePeriod.Ticks());
    SetLives(_wallet.lives + periods);
}

void Account::SetLives(std::int64_t lives) {
    // Looks at the lives before the change. While they are full rechargingSince is stale, so the
    // first life spent must start its period now; otherwise the next RechargeLives could give it
    // back at once. Below full, the running wait is left alone.
    if (_wallet.lives >= MaxLives) {
        _wallet.rechargingSince = _now;
    }
    _wallet.lives = static_cast<int>(std::clamp<std::int64_t>(lives, 0, MaxLives));
}

std::map<std::string, RechargeTime> Account::RechargeTimes() const {
    // Below full this lies above 0 and at most at 1800, because the constructor has already turned
    // whole periods into lives. Rounding up keeps a rest of 0.2 seconds from being told as 0,
    // which means full.
    const double left = (_wallet.rechargingSince + LifePeriod - _now).TotalSeconds();
    const int seconds = _wallet.lives < MaxLives ? static_cast<int>(std::ceil(left)) : 0;
    return {{CurrencyCodes::Lives, {seconds, SecondsPerLife}}};
}

CurrencyAmounts Account::Balances() const {
    return {{CurrencyCodes::ChefHats, _wallet.chefHats}, {CurrencyCodes::Lives, _wallet.lives}};
}

InventoryResult Account::Inventory() const {
    return {_database.ReadInventory(_player), Balances(), RechargeTimes()};
}

PlayerInfo Account::Info(const InfoRequest& request) const {
    PlayerInfo info;
    if (request.GetUserAccountInfo) {
        info.AccountInfo = UserAccountInfo();
    }
    if (request.GetUserData) {
        info.UserData = _database.ReadData(_player, Writable);
        // A list that is present but empty drops every key, unlike a missing list.
        std::erase_if(info.UserData, [&keys = request.UserDataKeys](const auto& entry) {
            return keys && std::ranges::count(*keys, entry.first) == 0;
        });
    }
    if (request.GetUserReadOnlyData) {
        info.UserReadOnlyData = _database.ReadData(_player, ReadOnly);
    }
    if (request.GetUserInventory) {
        info.UserInventory = _database.ReadInventory(_player);
    }
    if (request.GetUserVirtualCurrency) {
        info.UserVirtualCurrency = Balances();
        info.UserVirtualCurrencyRechargeTimes = RechargeTimes();
    }
    if (request.GetTitleData) {
        info.TitleData = _content.titleData;
    }
    return info;
}

void Account::UpdateUserData(const std::map<std::string, std::string>& data) {
    for (const auto& [key, value] : data) {
        _database.WriteData(_player, Writable, key, value);
    }
}

void Account::SetupNewProfile(int saveVersion) {
    if (!_database.ReadData(_player, Writable).contains("firstLaunch")) {
        _database.WriteData(_player, Writable, "firstLaunch", Json::ToText(_now));
    }
    _database.WriteData(_player, ReadOnly, "saveVersion", std::to_string(saveVersion));
}

int Account::Award(const std::string& currency, int amount) {
    RequireNotNegative(amount);
    return ChangeBalance(currency, amount);
}

int Account::Subtract(const std::string& currency, int amount) {
    RequireNotNegative(amount);
    return ChangeBalance(currency, -amount);
}

int Account::BalanceOf(const std::string& currency) const {
    if (!IsCurrency(currency)) {
        throw Refusal(WrongVirtualCurrency, fmt::format("There is no currency \"{}\"", currency));
    }
    return Balances().at(currency);
}

// Adds in 64 bits, so that a sum past the int range is seen and refused. SetLives cuts lives to
// their limits: 4 plus 3 gives 5, and 1 minus 2 gives 0. Chef hats are refused before _wallet is
// touched, so a refusal leaves the copy and the stored row as they were.
int Account::ChangeBalance(const std::string& currency, std::int64_t change) {
    const std::int64_t balance = BalanceOf(currency) + change;
    if (currency == CurrencyCodes::Lives) {
        SetLives(balance);
    } else if (balance < 0) {
        throw Refusal(InsufficientFunds, "The player has too few chef hats");
    } else if (balance > std::numeric_limits<int>::max()) {
        throw Refusal(InvalidParams, "The player cannot hold that many chef hats");
    } else {
        _wallet.chefHats = static_cast<int>(balance);
    }
    _database.WriteWallet(_player, _wallet);
    return BalanceOf(currency);
}

const CatalogItem& Account::RequireItem(const std::string& itemId) const {
    const CatalogItem* item = _content.FindItem(itemId);
    if (!item) {
        throw Refusal(ItemNotFound, fmt::format("The catalogue has no item \"{}\"", itemId));
    }
    return *item;
}

void Account::Grant(const std::string& itemId) {
    const std::optional<CatalogBundle>& bundle = RequireItem(itemId).Bundle;
    if (!bundle) {
        _database.AddUses(_player, itemId, 1);
        return;
    }
    // Each listed id is granted by a call of its own, which unpacks it in turn if it is a bundle.
    for (const std::string& held : bundle->BundledItems) {
        Grant(held);
    }
    for (const auto& [currency, amount] : bundle->BundledVirtualCurrencies) {
        Award(currency, amount);
    }
}

void Account::Purchase(const PurchaseItemRequest& request) {
    if (!_content.Sells(RequireItem(request.ItemId), request.VirtualCurrency, request.Price)) {
        throw Refusal(WrongPrice,
                      fmt::format("{} is not sold for {} {}", request.ItemId, request.Price, request.VirtualCurrency));
    }
    // Needed for lives above all: Subtract would cut 2 lives minus a price of 3 to 0, and the
    // purchase would go through.
    if (BalanceOf(request.VirtualCurrency) < request.Price) {
        throw Refusal(InsufficientFunds, fmt::format("The player cannot pay for {}", request.ItemId));
    }
    Subtract(request.VirtualCurrency, request.Price);
    Grant(request.ItemId);
}

int Account::Consume(const ConsumeItemRequest& request) {
    RequireNotNegative(request.ConsumeCount);
    const std::vector<ItemInstance> stacks = _database.ReadInventory(_player);
    const auto stack = std::ranges::find(stacks, request.ItemInstanceId, &ItemInstance::ItemInstanceId);
    if (stack == stacks.end()) {
        throw Refusal(ItemNotFound, "The player has no such item");
    }
    // RemainingUses is optional in the record, but ReadInventory fills it for each stack.
    const int left = *stack->RemainingUses - request.ConsumeCount;
    if (left < 0) {
        throw Refusal(NoRemainingUses,
                      fmt::format("The player has only {} of {}", *stack->RemainingUses, stack->ItemId));
    }
    // A stack that is used up stays in the table with 0 uses and keeps its instance id for units
    // added later.
    _database.AddUses(_player, stack->ItemId, -request.ConsumeCount);
    return left;
}

AdWatchedReturn Account::AdWatched(const std::map<std::string, Json::Raw>& extras) {
    AdWatchedReturn result{.id = TextOf(extras, "campaign_id"), .extras = extras};
    try {
        // The whole list is checked before anything is paid, so one bad entry leaves rewards empty
        // and the ad uncounted.
        result.rewards = ReadAdRewards(TextOf(extras, "rewards"));
        result.success = true;
    } catch (const std::runtime_error& fault) {
        result.error = fault.what();
    }
    for (const auto& [key, amount] : result.rewards) {
        if (IsCurrency(key)) {
            Award(key, amount);
        } else {
            result.items.insert(result.items.end(), amount, key);
        }
    }
    for (const std::string& itemId : result.items) {
        Grant(itemId);
    }

    const bool isInterstitial = TextOf(extras, "type") == "interstitial";
    // The bool counts as 1 or 0; with 0 the counter is only read, so a failed ad still answers the
    // current counts.
    result.adsViewed = AddToCounter("adsViewed", result.success);
    result.adsViewedLifetime = AddToCounter("adsViewedLifetime", result.success);
    result.adsViewedRV = AddToCounter("adsViewedRV", result.success && !isInterstitial);
    result.adsViewedIS = AddToCounter("adsViewedIS", result.success && isInterstitial);
    result.currencies = Balances();
    result.inventory = _database.ReadInventory(_player);
    return result;
}

std::map<std::string, int> Account::ReadAdRewards(const std::string& text) const {
    using Amounts = std::map<std::string, double>;
    std::map<std::string, int> rewards;
    // Text that does not parse gives no rewards and no error, so such an ad still succeeds and is
    // counted.
    for (const auto& [key, amount] : Json::Parse<Amounts>(text).value_or(Amounts())) {
        // The negated range also refuses a NaN, for which both comparisons are false. It has to
        // precede the cast, which is undefined for a double beyond the int range; the cast drops
        // fractions, so 2.7 pays 2.
        if (!(amount >= 0 && amount <= MaxAdReward)) {
            throw Refusal(InvalidParams, fmt::format("No ad pays {} {}", amount, key));
        }
        rewards[IsCurrency(key) ? key : RequireItem(key).ItemId] = static_cast<int>(amount);
    }
    return rewards;
}

int Account::AddToCounter(const std::string& key, int amount) {
    // ReadData answers a map of its own, so [] on a missing key adds an empty record to that copy
    // alone, and the count starts from 0.
    const int count = Strings::TryParseInt(_database.ReadData(_player, ReadOnly)[key].Value).value_or(0) + amount;
    if (amount != 0) {
        _database.WriteData(_player, ReadOnly, key, std::to_string(count));
    }
    return count;
}

void Account::UnlinkDevice(const std::string& deviceId) {
    if (!_database.UnlinkDevice(_player, deviceId)) {
        throw Refusal(AccountNotLinked, "The device is not linked to this account");
    }
}

void Account::Delete() {
    _database.DeletePlayer(_player);
}
