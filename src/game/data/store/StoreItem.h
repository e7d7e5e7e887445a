#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "game/data/store/Currencies.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Sprite;

/// What an item costs in one currency.
struct StoreItemPrice {
    /// One of `Currencies`.
    std::string Currency;
    /// Real money counts in hundredths.
    std::uint32_t Price = 0;
    /// The catalogue's own price, whatever a store or the app store asks.
    std::uint32_t PlayFabPrice = 0;
    /// The app store's currency for a real-money price; empty until it is known.
    std::string CurrencyCode;
    std::string FormattedPrice;
};

/// One entry of the back end's catalogue. A text that the catalogue does not give is empty.
struct StoreItem {
    /// Null when the item is not sold for that currency.
    StoreItemPrice* GetPriceForCurrency(std::string_view currency);
    const StoreItemPrice* GetPriceForCurrency(std::string_view currency) const;
    /// How much of its main item or currency one purchase gives.
    int GetAmountToAward() const;
    bool HasTag(std::string_view tag) const;

    void PurchaseWithVirtualCurrency(const std::string& currency, Callback<> success, Callback<> failure) const;
    void PurchaseWithRealMoney(Callback<> success, Callback<std::string> failure) const;
    /// Replaces the real-money price, if there is one.
    void UpdateWithPlatformStoreInfo(std::uint32_t price, std::string currencyCode, std::string formattedPrice);

    std::string Id;
    /// "iap" for a real-money product, "itempack" for several of one item.
    std::string Class;
    std::string Name;
    std::string Description;
    Asset<::Sprite> Sprite;
    std::vector<StoreItemPrice> Prices;
    std::vector<std::string> Tags;
    bool IsBundle = false;
    /// Counts by item id, and amounts by currency code.
    std::map<std::string, int> BundledStoreItems;
    std::map<std::string, int> BundledCurrencies;
    /// The global level index from which a boost is unlocked.
    int MinLevel = 0;
    /// What a pack, or another bundle, is bought for.
    std::string MainItem;
    std::string MainCurrency;
    int SaleDiscount = 0;
    int InfiniteLivesMinutes = 0;
    int MainItemAmount = 0;
    /// Its weight in the bundle page's draw, and how long it is offered once drawn.
    int BundleOdds = 0;
    int BundleShowForHours = 0;
};
