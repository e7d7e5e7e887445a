/*
 * Reads the title's catalogue, stores, title data and seeded accounts from JSON files, and answers
 * what is on sale and at which price. The files hold some values as structured JSON where the back
 * end wants text, so `Load` reads them into helper types first and moves the text across. The
 * finished content then goes through `Audit`, which gathers every fault before `Load` throws them
 * as one error. The lookups return pointers into the content, which stay good only while its lists
 * are unchanged.
 */
#include "providers/backend/local/TitleContent.h"

#include "engine/core/Strings.h"
#include "providers/EditedJson.h"
#include "providers/social/SocialSignIn.h"

namespace {

constexpr std::string_view CatalogFile = "backend/catalog.json";
constexpr std::string_view StoresFile = "backend/stores.json";
constexpr std::string_view TitleDataFile = "backend/title-data.json";
constexpr std::string_view SeededAccountsFile = "backend/seeded-accounts.json";

/// A seeded account as the file has it, with its data written out.
struct EditedAccount {
    void Describe(Json::Fields& fields) {
        fields("id", account.id);
        fields("chefHats", account.chefHats);
        fields("lives", account.lives);
        fields("socialLogins", account.socialLogins);
        // These two go into this struct's own maps, not into those of `account`, which stay empty
        // until `Load` fills them.
        fields("data", data);
        fields("readOnlyData", readOnlyData);
    }

    SeededAccount account;
    std::map<std::string, EditedJson::Text> data;
    std::map<std::string, EditedJson::Text> readOnlyData;
};

std::map<std::string, std::string> Written(const std::map<std::string, EditedJson::Text>& data) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : data) {
        texts[key] = value.text;
    }
    return texts;
}

/// A catalogue item as the file has it, with its custom data written out.
struct EditedItem {
    void Describe(Json::Fields& fields) {
        fields("CustomData", customData);
        fields("ItemId", item.ItemId);
        fields("ItemClass", item.ItemClass);
        fields("DisplayName", item.DisplayName);
        fields("Tags", item.Tags);
        fields("RealCurrencyPrices", item.RealCurrencyPrices);
        fields("VirtualCurrencyPrices", item.VirtualCurrencyPrices);
        fields("Bundle", item.Bundle);
    }

    CatalogItem item;
    EditedJson::Text customData;
};

/// Finds what would make the back end refuse an honest request, or never finish one.
class Audit {
public:
    // All the checks run here, and `faults` is the result; empty means that the content passed.
    // The content is held by reference and must outlive the audit.
    explicit Audit(const TitleContent& content) : _content(content) {
        for (const CatalogItem& item : content.catalog) {
            CheckItem(item);
        }
        for (const StoreResult& store : content.stores) {
            CheckStore(store);
        }
        for (const SeededAccount& account : content.seededAccounts) {
            CheckAccount(account);
        }
    }

    std::vector<std::string> faults;

private:
    void CheckItem(const CatalogItem& item) {
        // Set before the first check, because `Require` puts it in front of each fault.
        _subject = fmt::format("{}: {}", CatalogFile, item.ItemId);
        // `FindItem` returns the first item with an id, so comparing addresses finds duplicates:
        // of two items with the same id, the first passes and the second is reported. This works
        // only on the content's own items, not on copies.
        Require(!item.ItemId.empty() && _content.FindItem(item.ItemId) == &item, "it needs an id of its own");
        CheckAmounts(item.RealCurrencyPrices, {CurrencyCodes::RealMoney});
        CheckAmounts(item.VirtualCurrencyPrices, {CurrencyCodes::ChefHats, CurrencyCodes::Lives});
        if (!item.Bundle) {
            return;
        }
        CheckAmounts(item.Bundle->BundledVirtualCurrencies, {CurrencyCodes::ChefHats, CurrencyCodes::Lives});
        for (const std::string& id : item.Bundle->BundledItems) {
            Require(_content.FindItem(id), fmt::format("it holds the unknown item {}", id));
        }
        std::vector<const CatalogItem*> seen;
        // Only an item that lies on the circle itself is reported. If A holds B and B holds B, the
        // fault is B's alone.
        Require(!Holds(item, item, seen), "it holds itself");
    }

    void CheckStore(const StoreResult& store) {
        _subject = fmt::format("{}: {}", StoresFile, store.StoreId);
        Require(_content.FindStore(store.StoreId) == &store, "it needs an id of its own");
        for (const StoreEntry& entry : store.Store) {
            Require(_content.FindItem(entry.ItemId), fmt::format("it sells the unknown item {}", entry.ItemId));
            CheckAmounts(entry.RealCurrencyPrices, {CurrencyCodes::RealMoney});
            CheckAmounts(entry.VirtualCurrencyPrices, {CurrencyCodes::ChefHats, CurrencyCodes::Lives});
        }
    }

    void CheckAccount(const SeededAccount& account) {
        _subject = fmt::format("{}: {}", SeededAccountsFile, account.id);
        // Counting reports each account that shares an id, not just the later ones.
        Require(!account.id.empty() && std::ranges::count(_content.seededAccounts, account.id, &SeededAccount::id) == 1,
                "it needs an id of its own");
        Require(account.chefHats >= 0 && account.lives >= 0, "a balance cannot be negative");
        for (const SeededAccount::SocialLogin& login : account.socialLogins) {
            Require(ParseEnum<SocialNetwork>(login.network) && !login.userId.empty(),
                    fmt::format("the login {} {} cannot be", login.network, login.userId));
        }
    }

    // Zero is allowed, a negative amount is not. A currency outside the given list is a fault
    // whatever its amount.
    void CheckAmounts(const CurrencyAmounts& amounts, std::initializer_list<std::string_view> currencies) {
        for (const auto& [currency, amount] : amounts) {
            Require(amount >= 0 && std::ranges::count(currencies, currency) > 0,
                    fmt::format("{} {} cannot stand here", amount, currency));
        }
    }

    // Searches the nested bundles depth first. `seen` ends the search at a bundle already visited,
    // without which a circle would recurse forever. `held` is compared with `wanted` before going
    // deeper, since `wanted` is itself in `seen` by then. Unknown ids are passed over, as
    // `CheckItem` reports them.
    bool Holds(const CatalogItem& bundle, const CatalogItem& wanted, std::vector<const CatalogItem*>& seen) const {
        if (!bundle.Bundle || std::ranges::count(seen, &bundle) > 0) {
            return false;
        }
        seen.push_back(&bundle);
        return std::ranges::any_of(bundle.Bundle->BundledItems, [&](const std::string& id) {
            const CatalogItem* held = _content.FindItem(id);
            return held && (held == &wanted || Holds(*held, wanted, seen));
        });
    }

    void Require(bool holds, std::string_view fault) {
        if (!holds) {
            faults.push_back(fmt::format("{}: {}", _subject, fault));
        }
    }

    const TitleContent& _content;
    std::string _subject;
};

// The price must match exactly; a currency that is not listed is never a match, not even for a
// price of 0.
bool Asks(const CurrencyAmounts& prices, const std::string& currency, int price) {
    const auto found = prices.find(currency);
    return found != prices.end() && found->second == price;
}

} // namespace

TitleContent TitleContent::Load() {
    TitleContent content;
    for (EditedItem& edited : EditedJson::Load<std::vector<EditedItem>>(CatalogFile)) {
        // The text has to be moved in before the item itself is moved away on the next line.
        edited.item.CustomData = std::move(edited.customData.text);
        content.catalog.push_back(std::move(edited.item));
    }
    content.stores = EditedJson::Load<std::vector<StoreResult>>(StoresFile);
    for (auto& [key, value] : EditedJson::Load<std::map<std::string, EditedJson::Text>>(TitleDataFile)) {
        content.titleData[key] = std::move(value.text);
    }
    // Seeded accounts are optional, so a title without this file simply has none.
    if (Files::Exists(SeededAccountsFile)) {
        for (EditedAccount& edited : EditedJson::Load<std::vector<EditedAccount>>(SeededAccountsFile)) {
            edited.account.data = Written(edited.data);
            edited.account.readOnlyData = Written(edited.readOnlyData);
            content.seededAccounts.push_back(std::move(edited.account));
        }
    }
    // The audit waits until everything is loaded, because stores and bundles refer to items by id.
    // The error lists one fault per line, so that all can be mended in one go.
    if (const Audit audit(content); !audit.faults.empty()) {
        throw ContentError(Strings::Join(audit.faults, "\n"));
    }
    return content;
}

// Null when there is no such item. Among duplicates the first wins, which `Audit` relies on.
const CatalogItem* TitleContent::FindItem(std::string_view itemId) const {
    const auto found = std::ranges::find(catalog, itemId, &CatalogItem::ItemId);
    return found == catalog.end() ? nullptr : &*found;
}

const StoreResult* TitleContent::FindStore(std::string_view storeId) const {
    const auto found = std::ranges::find(stores, storeId, &StoreResult::StoreId);
    return found == stores.end() ? nullptr : &*found;
}

// An item can be sold at its own price or at that of any store. If it costs 100 and one store
// offers it for 80, then 100 and 80 both pass, but 90 does not.
bool TitleContent::Sells(const CatalogItem& item, const std::string& currency, int price) const {
    const auto isOffer = [&](const StoreEntry& entry) {
        return entry.ItemId == item.ItemId && Asks(entry.VirtualCurrencyPrices, currency, price);
    };
    return Asks(item.VirtualCurrencyPrices, currency, price) ||
           std::ranges::any_of(stores,
                               [&](const StoreResult& store) { return std::ranges::any_of(store.Store, isOffer); });
}

// Here both data maps are text already, unlike the fields of the same name in `EditedAccount`.
void SeededAccount::Describe(Json::Fields& fields) {
    fields("id", id);
    fields("chefHats", chefHats);
    fields("lives", lives);
    fields("socialLogins", socialLogins);
    fields("data", data);
    fields("readOnlyData", readOnlyData);
}

void SeededAccount::SocialLogin::Describe(Json::Fields& fields) {
    fields("network", network);
    fields("userId", userId);
}
