/*
 * Handles the player's chef hats, lives, items, purchases and ads. A request to award, subtract or
 * buy is raised as an event with the caller's callbacks, sometimes wrapped so that a report or a
 * saved mark follows the success. Hat and life balances change here only in `SetPremiumMoney` and
 * `SetLives`, not when the request is made. Values that belong to the save, such as the end of
 * infinite lives or the list of purchases, are changed in memory and then written under their
 * keys.
 */
#include "engine/assets/Json.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "providers/settings/Settings.h"

namespace PlayerData {
namespace {

void ReportPurchase(const std::string& itemId, const std::string& currency, int cost) {
    PluginManager::GetPlugin<AnalyticSystem>()->ReportPurchase(itemId, currency, cost, 1);
}

} // namespace

void Profile::SetPremiumMoney(int balance) {
    // Stores the balance first, so listeners that read it see the new value, and stays silent when
    // nothing changed.
    if (std::exchange(_premiumMoney, balance) != balance) {
        PremiumMoneyChangedEvent.Raise(balance);
    }
}

void Profile::AwardPremiumMoney(int amount, Callback<> success, Callback<> failure) {
    Report("CURRENCY.GAINED", {{"currency", Currencies::ChefHats},
                               {"value", std::to_string(amount)},
                               {"maxLevelBeat", MaxLevelBeat()},
                               {"daysActive", std::to_string(DaysActive())}});
    AwardPremiumMoneyEvent.Raise(amount, std::move(success), std::move(failure));
}

void Profile::SubtractPremiumMoney(const std::string& item, int amount, bool reportPurchase, Callback<> success,
                                   Callback<> failure) {
    // Captures by value, because the answer may come after the caller's arguments are gone. The
    // purchase is reported only once the payment has succeeded.
    const auto paid = [=] {
        if (reportPurchase) {
            ReportPurchase(item, Currencies::ChefHats, amount);
        }
        success();
    };
    SubtractPremiumMoneyEvent.Raise(amount, {this, paid}, std::move(failure));
}

int Profile::GetCoinsPerHatForHouse(std::string_view houseId) {
    const GameConfig::House* config = ConfigPlugin::Instance()->GetConfig()->GetHouse(houseId);
    const HouseData* house = GetHouse(houseId);
    // With no open restaurant the position is -1, which is raised to 0 to use the first one's
    // rate. An unknown house or restaurant gives 1, as does a configured rate below 1.
    const GameConfig::Restaurant* restaurant =
        config && house ? config->GetRestaurant(std::max(house->GetLastRestaurantUnlocked(), 0)) : nullptr;
    return restaurant ? std::max(restaurant->HatExchange, 1) : 1;
}

void Profile::SetLives(int lives) {
    if (std::exchange(_lives, lives) != lives) {
        LivesChangedEvent.Raise(lives, true);
    }
}

void Profile::AwardLives(int count, Callback<> success, Callback<> failure) {
    AwardLivesEvent.Raise(count, std::move(success), std::move(failure));
}

void Profile::SubtractLives(int count, Callback<> success, Callback<> failure) {
    if (!AreLivesInfinite()) {
        SubtractLivesEvent.Raise(count, std::move(success), std::move(failure));
    }
}

TimeSpan Profile::LivesInfiniteFor() const {
    // Computed afresh from server time on each call, so infinite lives run out without any step to
    // end them.
    return _saved.infiniteLivesTill - Now();
}

void Profile::MakeLivesInfinite(int minutes) {
    // Read before the end time moves, since afterwards the answer would differ. With 10 minutes
    // left, adding 30 gives 40; once the time has run out, the 30 count from now.
    const bool wereInfinite = AreLivesInfinite();
    _saved.infiniteLivesTill = (wereInfinite ? _saved.infiniteLivesTill : Now()).AddMinutes(minutes);
    Write(SaveKeys::InfiniteLivesTill, Json::ToText(_saved.infiniteLivesTill));
    // Extending a period that is still running does not announce a new beginning.
    if (!wereInfinite) {
        InfiniteLivesBegan.Raise();
    }
}

InventoryItem* Profile::GetInventoryItem(std::string_view id) {
    return GameConfig::FindBy(_inventory, &InventoryItem::Id, id);
}

void Profile::ConsumeInventoryItem(const InventoryItem& item, int uses, Callback<> success, Callback<> failure) {
    ConsumeInventoryItemEvent.Raise(item, uses, std::move(success), std::move(failure));
}

bool Profile::IsBoostUnlocked(std::string_view id) const {
    const StoreItem* boost = StoreItemRepo::Instance()->GetStoreItem(id);
    // An id that the store does not know counts as locked. With a MinLevel of 5, the boost opens
    // when the next level to play is 5.
    return boost && LevelIndex() >= boost->MinLevel;
}

void Profile::AwardItems(const std::vector<std::string>& ids, Callback<> success, Callback<> failure) {
    AwardItemsEvent.Raise(ids, std::move(success), std::move(failure));
}

void Profile::AwardRewardPoolItem(const RewardPoolItem& item, Callback<> success, Callback<> failure) {
    // Two ids are special: for "Unlimited Lives" the amount is minutes, for "Chef Hats" it is
    // hats. Any other id is repeated once per unit, so an amount of 3 lists it three times, and a
    // negative amount gives an empty list instead of a huge size.
    if (item.Id == "Unlimited Lives") {
        MakeLivesInfinite(item.Amount);
        success();
    } else if (item.Id == "Chef Hats") {
        AwardPremiumMoney(item.Amount, std::move(success), std::move(failure));
    } else {
        AwardItems(std::vector(std::max(item.Amount, 0), item.Id), std::move(success), std::move(failure));
    }
}

void Profile::PurchaseStoreItemWithVirtualCurrency(const StoreItem& item, const std::string& currency,
                                                   Callback<> success, Callback<> failure) {
    const StoreItemPrice* price = item.GetPriceForCurrency(currency);
    if (!price) {
        Log::Error("{} has no price in {}.", item.Id, currency);
        failure();
        return;
    }
    // Holds copies of the item and its price, since the caller's item may be gone when the answer
    // comes. The caller's success runs before the event is raised.
    const auto bought = [this, item, currency, cost = static_cast<int>(price->Price), success] {
        ReportPurchase(item.Id, currency, cost);
        success();
        PurchaseStoreItemWithVirtualCurrencySuccessEvent.Raise(item, currency);
    };
    PurchaseStoreItemWithVirtualCurrencyEvent.Raise(item, currency, {this, bought}, std::move(failure));
}

void Profile::PurchaseStoreItemWithRealMoney(const StoreItem& item, Callback<> success, Callback<std::string> failure) {
    PurchaseStoreItemWithRealMoneyEvent.Raise(item, std::move(success), std::move(failure));
}

void Profile::AddIapBought(const std::string& productId) {
    // Has to be checked before the product is added, or the first purchase would never be
    // reported.
    if (_saved.iapsLifetime.empty()) {
        Report("IAP.FIRST_PURCHASE", {{"item", productId},
                                      {"lastLevelPlayed", LastLevelPlayed()},
                                      {"maxLevelBeat", MaxLevelBeat()},
                                      {"daysActive", std::to_string(DaysActive())}});
    }
    _saved.iapsLifetime.push_back(productId);
    Write(SaveKeys::IapsLifetime, Json::ToText(_saved.iapsLifetime));
    PurchaseStoreItemWithRealMoneySuccessEvent.Raise(productId);
}

bool Profile::StarterKitAvailable() const {
    // The offer ends a configured number of hours after the first launch: with 48, it is open for
    // two days unless the pack has been bought.
    const DateTime end = FirstLaunch().AddHours(ConfigPlugin::Instance()->GetConfig()->StarterPackTime);
    return end > Now() && std::ranges::count(_saved.iapsLifetime, Settings::Current().appId + ".starterpack") == 0;
}

void Profile::SetNextIceCreamTruck(DateTime time) {
    if (std::exchange(_saved.nextIceCreamTruck, time) != time) {
        Write(SaveKeys::NextIceCreamTruck, Json::ToText(time));
    }
}

bool Profile::IsIceCreamTruckReady() const {
    // Strictly later: at the very moment of the set time the truck is not ready yet.
    return Now() > _saved.nextIceCreamTruck;
}

void Profile::CollectOpenBetaReward() {
    if (_saved.openBetaRewardCollected || _openBetaRewardUnderWay) {
        return;
    }
    // The reward is marked as collected only when the hats have been paid, so a failed request can
    // be made again.
    const auto paid = [this] {
        _openBetaRewardUnderWay = false;
        _saved.openBetaRewardCollected = true;
        Write(SaveKeys::OpenBetaRewarded, "true");
    };
    const auto failed = [this] { _openBetaRewardUnderWay = false; };
    // A request that nobody hears is never answered.
    _openBetaRewardUnderWay = AwardPremiumMoneyEvent.HasSubscribers();
    // The under-way flag is set before this call, because an answer given during it clears the
    // flag; setting it afterwards would block later attempts.
    AwardPremiumMoney(ConfigPlugin::Instance()->GetConfig()->General.OpenBetaHatsReward, {this, paid}, {this, failed});
}

void Profile::AwardOfferwall(int chefHats, const std::string& transactionId) {
    if (chefHats <= 0 || transactionId == _saved.offerwallLatestTransactionId) {
        return;
    }
    // The transaction is recorded only after the payment succeeds, so one that failed is still
    // accepted when it is offered again.
    const auto paid = [this, transactionId] {
        _saved.offerwallLatestTransactionId = transactionId;
        Write(SaveKeys::OfferwallLatestTransactionId, transactionId);
    };
    AwardPremiumMoney(chefHats, {this, paid});
}

void Profile::AdWatched(const AnalyticParameters& extras, Callback<const AdWatchedReturn&> result) {
    AdWatchedEvent.Raise(extras, std::move(result));
}

void Profile::SetAdViewed(int count, int lifetimeCount) {
    // Changes memory alone; nothing is written from here.
    _saved.adsViewed = count;
    _saved.adsViewedLifetime = lifetimeCount;
}

void Profile::SetLastAdPreRoll(DateTime time) {
    _saved.lastAdPreRoll = time;
    Write(SaveKeys::LastAdPreRoll, Json::ToText(time));
}

} // namespace PlayerData
