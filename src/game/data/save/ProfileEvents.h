#pragma once

#include "engine/core/Event.h"
#include "game/foundation/analytics/AnalyticParameters.h"

#include <string>
#include <vector>

struct AdWatchedReturn;
struct InventoryItem;
struct StoreItem;

namespace PlayerData {

struct HouseData;

/// Keys of the user data with their new texts, to be stored together.
using UserDataUpdate = std::vector<std::pair<std::string, std::string>>;

/// All that leaves the player's save. A subscriber copies what it needs to keep of an argument.
struct ProfileEvents {
    // News, for menus and the HUD.

    Event<int> CurrencyChangedEvent;
    /// The new balance.
    Event<int> PremiumMoneyChangedEvent;
    /// The new count, and true.
    Event<int, bool> LivesChangedEvent;
    Event<> InfiniteLivesBegan;
    Event<> InventoryUpdatedEvent;
    /// The product's id.
    Event<const std::string&> PurchaseStoreItemWithRealMoneySuccessEvent;
    /// The item, and the currency that it was paid in.
    Event<const StoreItem&, const std::string&> PurchaseStoreItemWithVirtualCurrencySuccessEvent;

    // Writes, for the back end. The save is not told how they end.

    /// A key of the user data and its new text.
    Event<const std::string&, const std::string&> UpdateUserDataEvent;
    Event<const UserDataUpdate&> UpdateMultiUserDataEvent;
    Event<const HouseData&> HouseDataChangedEvent;
    Event<const std::vector<std::string>&> TutorialsDataChangedEvent;

    // Requests, for the back end and the app store, with the callbacks for success and for failure. One that has no
    // subscriber is dropped, and neither is called.

    Event<int, Callback<>, Callback<>> AwardPremiumMoneyEvent;
    Event<int, Callback<>, Callback<>> SubtractPremiumMoneyEvent;
    Event<int, Callback<>, Callback<>> AwardLivesEvent;
    Event<int, Callback<>, Callback<>> SubtractLivesEvent;
    /// An item's id once for each unit.
    Event<const std::vector<std::string>&, Callback<>, Callback<>> AwardItemsEvent;
    /// The item, and how many uses.
    Event<const InventoryItem&, int, Callback<>, Callback<>> ConsumeInventoryItemEvent;
    Event<const StoreItem&, const std::string&, Callback<>, Callback<>> PurchaseStoreItemWithVirtualCurrencyEvent;
    Event<const StoreItem&, Callback<>, Callback<std::string>> PurchaseStoreItemWithRealMoneyEvent;
    /// The ad system's extras, and the callback for the answer.
    Event<const AnalyticParameters&, Callback<const AdWatchedReturn&>> AdWatchedEvent;
    Event<Callback<>, Callback<>> AccountDeletionEvent;
};

} // namespace PlayerData
