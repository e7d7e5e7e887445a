/*
 * Answers questions about one catalogue entry and starts its purchase. Prices are found by
 * currency code, and the real-money one can be overwritten with what the app store reports. Both
 * purchases are handed on to `Profile`, which gets the item itself and the two callbacks.
 */
#include "game/data/store/StoreItem.h"

#include "game/data/config/records/Lookup.h"
#include "game/data/save/Profile.h"

namespace {

// Only a missing entry counts as 1; a stored 0 stays 0.
int AmountOrOne(const std::map<std::string, int>& contents, const std::string& id) {
    const auto found = contents.find(id);
    return found == contents.end() ? 1 : found->second;
}

} // namespace

StoreItemPrice* StoreItem::GetPriceForCurrency(std::string_view currency) {
    return GameConfig::FindBy(Prices, &StoreItemPrice::Currency, currency);
}

const StoreItemPrice* StoreItem::GetPriceForCurrency(std::string_view currency) const {
    return GameConfig::FindBy(Prices, &StoreItemPrice::Currency, currency);
}

// An "itempack" bundle whose `MainItem` is listed with 5 awards 5. A bundle of another class reads
// the amount of `MainCurrency` instead, and anything that is no bundle awards 1.
int StoreItem::GetAmountToAward() const {
    if (!IsBundle) {
        return 1;
    }
    return Class == "itempack" ? AmountOrOne(BundledStoreItems, MainItem)
                               : AmountOrOne(BundledCurrencies, MainCurrency);
}

bool StoreItem::HasTag(std::string_view tag) const {
    return std::ranges::find(Tags, tag) != Tags.end();
}

void StoreItem::PurchaseWithVirtualCurrency(const std::string& currency, Callback<> success, Callback<> failure) const {
    PlayerData::Profile::Instance()->PurchaseStoreItemWithVirtualCurrency(*this, currency, std::move(success),
                                                                          std::move(failure));
}

void StoreItem::PurchaseWithRealMoney(Callback<> success, Callback<std::string> failure) const {
    PlayerData::Profile::Instance()->PurchaseStoreItemWithRealMoney(*this, std::move(success), std::move(failure));
}

// Leaves `PlayFabPrice` alone, so the catalogue's price can still be read afterwards. An item
// without a real-money price does not gain one.
void StoreItem::UpdateWithPlatformStoreInfo(std::uint32_t price, std::string currencyCode, std::string formattedPrice) {
    if (StoreItemPrice* entry = GetPriceForCurrency(Currencies::RealMoney)) {
        entry->Price = price;
        entry->CurrencyCode = std::move(currencyCode);
        entry->FormattedPrice = std::move(formattedPrice);
    }
}
