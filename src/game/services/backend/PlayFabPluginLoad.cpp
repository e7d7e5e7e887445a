// The load that follows Play: the save, the catalogue and stores, the clock, and the player's combined info.

#include "engine/core/Strings.h"
#include "game/ads/AdCampaignDefinition.h"
#include "game/ads/TASPlugin.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/store/InventoryItemInfoRepo.h"
#include "game/data/store/StoreItemInfoRepo.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/services/backend/PlayFabPlugin.h"

namespace {

// Must stay the key that `LoginInfo` asks for, or `CreateProfile` would not find it in the login's
// payload.
constexpr const char* FirstLaunchKey = "firstLaunch";
// One request goes out for each of these, and the load goes on when their answers have been
// counted.
constexpr std::array StoreIds{"IAP", "Boosters", "Bundle"};

DateTime ServerNow() {
    // Means something only once `GetServerTime` has set the clock, which is why the combined info,
    // with its recharge times, is fetched after that.
    return TimeManager::Instance()->GetServerUTC();
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    // Only a parse error becomes none; any other exception passes through to the caller.
    try {
        return Json::Parse<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void AddPrices(StoreItem& item, const CurrencyAmounts& prices) {
    for (const auto& [currency, price] : prices) {
        // Prices are unsigned in the item, so a negative one is raised to 0 first; -1 would
        // otherwise turn into 4294967295.
        const auto amount = static_cast<std::uint32_t>(std::max(price, 0));
        // The amount goes in twice. `SetStorePrices` later changes `Price` and its text only, so
        // for an item at 100 that a store sells for 80, the 100 is still there beside the 80.
        item.Prices.push_back({currency, amount, amount, "", std::to_string(amount)});
    }
}

/// Written in the marketing data as an object, or as the text of one.
std::optional<PlayFabPlugin::StoreCustomData> ReadStoreCustomData(const Json::Raw& metadata) {
    using Record = PlayFabPlugin::StoreCustomData;
    // The object form is tried first. If the data is a quoted string, this fails, and the string's
    // content is parsed as the record below. Empty text, or text that holds no such object, gives
    // none.
    if (std::optional<Record> record = TryParse<Record>(metadata.text)) {
        return record;
    }
    const std::optional<std::string> text = TryParse<std::string>(metadata.text);
    return text && !text->empty() ? TryParse<Record>(*text) : std::nullopt;
}

void SetStorePrices(StoreItem& item, const CurrencyAmounts& prices, const std::string& storeId) {
    for (const auto& [currency, price] : prices) {
        StoreItemPrice* own = item.GetPriceForCurrency(currency);
        // A store can only change a price that the catalogue has. A new currency is logged and
        // skipped, and the item's other prices are still applied.
        if (!own) {
            Log::Warning("The store {} sells {} for {}, which the catalogue does not price it in", storeId, item.Id,
                         currency);
            continue;
        }
        own->Price = static_cast<std::uint32_t>(std::max(price, 0));
        own->FormattedPrice = std::to_string(own->Price);
    }
}

} // namespace

void PlayFabPlugin::StoreCustomData::Describe(Json::Fields& fields) {
    fields("OriginalStoreId", OriginalStoreId);
}

void PlayFabPlugin::StoreItemCustomData::Describe(Json::Fields& fields) {
    fields("MinLevel", MinLevel);
    fields("MainItem", MainItem);
    fields("MainCurrency", MainCurrency);
    fields("SaleDiscount", SaleDiscount);
    fields("InfiniteLivesMinutes", InfiniteLivesMinutes);
    fields("MainItemAmount", MainItemAmount);
    fields("BundleOdds", BundleOdds);
    fields("BundleShowForHours", BundleShowForHours);
}

bool PlayFabPlugin::IsPlayerOfSave(const std::string& playerId) const {
    return _profile && _profile->PFID() == playerId;
}

// Starts the chain of the load: set-up if needed, catalogue, stores, clock, combined info. Each
// step is started from the success of the one before, and the failure of a request ends in
// `FailStartUp`.
void PlayFabPlugin::CreateProfile(const LoginResult& login) {
    // From here on `IsSessionOfSave` compares the session with this player, so the requests below
    // go out only in that player's name.
    _profile = std::make_unique<PlayerData::Profile>(login.PlayFabId);
    RegisterEvents();
    if (login.InfoResultPayload.UserData.contains(FirstLaunchKey)) {
        GetCatalog();
        return;
    }
    // The catalogue is fetched only after the script has succeeded, so the later steps do not read
    // an account that is still being set up.
    EnsureLoggedIn([this] {
        const SetupNewProfileRequest request{ConfigPlugin::Current()->SaveVersion};
        _client.ExecuteCloudScript("SetupNewProfile", request, {this, &PlayFabPlugin::GetCatalog},
                                   {this, &PlayFabPlugin::FailStartUp});
    });
}

void PlayFabPlugin::GetCatalog() {
    const auto convert = [this](const CatalogResult& catalog) {
        // The repository must be filled before the stores are fetched, because
        // `OnGetStoreItemsSuccess` looks up each of their entries in it.
        StoreItemRepo::Instance()->SetStoreItemsFromList(ConvertPFCatalogItemsToList(catalog));
        GetStores();
    };
    EnsureLoggedIn([this, convert] {
        _client.Call<CatalogResult>("GetCatalogItems", NoFields(), {this, convert},
                                    {this, &PlayFabPlugin::FailStartUp});
    });
}

std::vector<StoreItem> PlayFabPlugin::ConvertPFCatalogItemsToList(const CatalogResult& catalog) {
    std::vector<StoreItem> items;
    for (const CatalogItem& entry : catalog.Catalog) {
        if (entry.ItemClass == "ad") {
            TASPlugin::AddTASAdCampaign(AdCampaignDefinition(entry));
            continue;
        }
        StoreItem& item = items.emplace_back();
        item.Id = entry.ItemId;
        item.Class = entry.ItemClass;
        // An item without info, or without the whole repository, stays in the list and merely
        // lacks its name, description and sprite. The inventory's conversion, by contrast, leaves
        // such items out.
        if (const Ref<StoreItemInfo> info = StoreItemInfoRepo::IsNotNull()
                                                ? StoreItemInfoRepo::Instance()->GetStoreItemInfo(entry.ItemId)
                                                : nullptr) {
            item.Name = info->Name();
            item.Description = info->Description();
            item.Sprite = info->ItemSprite();
        }
        item.Tags = entry.Tags;
        AddPrices(item, entry.RealCurrencyPrices);
        AddPrices(item, entry.VirtualCurrencyPrices);
        if (entry.Bundle) {
            item.IsBundle = true;
            for (const std::string& id : entry.Bundle->BundledItems) {
                // Counts repeated ids: a bundle that lists A, A and B gets two of A and one of B.
                ++item.BundledStoreItems[id];
            }
            for (const auto& [currency, amount] : entry.Bundle->BundledVirtualCurrencies) {
                item.BundledCurrencies[currency] = amount;
            }
        }
        // The item is in the list already, so leaving the loop's body here, or below when the data
        // cannot be read, keeps it with the default values of these fields.
        if (entry.CustomData.empty()) {
            continue;
        }
        const std::optional<StoreItemCustomData> custom = TryParse<StoreItemCustomData>(entry.CustomData);
        if (!custom) {
            Log::Warning("The catalogue's data of {} cannot be read and is ignored", entry.ItemId);
            continue;
        }
        item.MinLevel = custom->MinLevel;
        item.MainItem = custom->MainItem;
        item.MainCurrency = custom->MainCurrency;
        item.SaleDiscount = custom->SaleDiscount;
        item.InfiniteLivesMinutes = custom->InfiniteLivesMinutes;
        item.MainItemAmount = custom->MainItemAmount;
        item.BundleOdds = custom->BundleOdds;
        item.BundleShowForHours = custom->BundleShowForHours;
    }
    return items;
}

void PlayFabPlugin::GetStores() {
    for (const char* storeId : StoreIds) {
        EnsureLoggedIn([this, storeId] {
            // Counted when the request is sent and not when it is queued. With all three sent, the
            // answers take the counter from 3 to 0, and the last one moves the load on. A failed
            // request does not lower it, so the load then stops and `FailStartUp` reports it.
            ++_numStoresBeingRetrieved;
            _client.Call<StoreResult>("GetStoreItems", StoreRequest{storeId},
                                      {this, &PlayFabPlugin::OnGetStoreItemsSuccess},
                                      {this, &PlayFabPlugin::FailStartUp});
        });
    }
}

void PlayFabPlugin::OnGetStoreItemsSuccess(const StoreResult& store) {
    Log::Info("GotStoreItems: {}", Json::ToText(store));
    // The store is filed under the id it answers with, unless its marketing data names another. A
    // store "Boosters2" whose `OriginalStoreId` is "Boosters" would thus be found by the menus as
    // "Boosters".
    std::string filingId = store.StoreId;
    if (store.MarketingData) {
        const std::optional<StoreCustomData> custom = ReadStoreCustomData(store.MarketingData->Metadata);
        if (custom && custom->OriginalStoreId) {
            filingId = *custom->OriginalStoreId;
        }
    }
    StoreItemRepo& repo = *StoreItemRepo::Instance();
    std::vector<std::string> ids;
    for (const StoreEntry& entry : store.Store) {
        StoreItem* item = repo.GetStoreItem(entry.ItemId);
        if (!item) {
            Log::Error("This should not happen. Somehow an item ({}) exists in the store ({}) that doesn't exist in "
                       "the catalog!",
                       entry.ItemId, store.StoreId);
            // The unknown item is left out of the store's list, and the rest of the store is still
            // usable.
            continue;
        }
        ids.push_back(item->Id);
        SetStorePrices(*item, entry.RealCurrencyPrices, store.StoreId);
        SetStorePrices(*item, entry.VirtualCurrencyPrices, store.StoreId);
    }
    repo.SetStoreItemsFromList(filingId, std::move(ids));
    // If an answer came before the next store's request had been sent, 0 could be reached more
    // than once. `_firstTimeGot` then keeps the combined info from being fetched twice.
    if (--_numStoresBeingRetrieved <= 0) {
        GetServerTime();
    }
}

void PlayFabPlugin::GetServerTime() {
    const auto setClock = [this](const TimeResult& time) {
        TimeManager::Instance()->SetServerTime(time.Time);
        // `exchange` gives the old value, so only the first answer goes on with the load; any
        // later one just sets the clock.
        if (!std::exchange(_firstTimeGot, true)) {
            GetCombinedInfo();
        }
    };
    EnsureLoggedIn(
        [this, setClock] {
            _client.Call<TimeResult>("GetTime", NoFields(), {this, setClock}, {this, &PlayFabPlugin::FailStartUp});
        },
        true);
}

void PlayFabPlugin::GetCombinedInfo() {
    // Each part asked for here is read in `ApplyCombinedInfo`. Without `GetUserInventory`, for
    // instance, the save would be given an empty inventory.
    const CombinedInfoRequest request{{.GetUserData = true,
                                       .GetUserReadOnlyData = true,
                                       .GetUserInventory = true,
                                       .GetUserVirtualCurrency = true,
                                       .GetTitleData = true}};
    const auto apply = [this](const CombinedInfoResult& result) { ApplyCombinedInfo(result.InfoResultPayload); };
    EnsureLoggedIn([this, request, apply] {
        _client.Call<CombinedInfoResult>("GetPlayerCombinedInfo", request, {this, apply},
                                         {this, &PlayFabPlugin::FailStartUp});
    });
}

std::optional<int> PlayFabPlugin::BalanceIn(const CurrencyAmounts& balances, const char* currency) {
    const auto found = balances.find(currency);
    // A balance of 0 is a real answer, so a missing currency must be told apart from it. The
    // callers then leave the save's value as it is.
    if (found == balances.end()) {
        Log::Error("The back end's answer holds no \"{}\"", currency);
        return std::nullopt;
    }
    return found->second;
}

void PlayFabPlugin::SetBalances(const CurrencyAmounts& balances) {
    if (const std::optional<int> chefHats = BalanceIn(balances, CurrencyCodes::ChefHats)) {
        _profile->SetPremiumMoney(*chefHats);
    }
    SetLives(balances);
}

void PlayFabPlugin::SetLives(const CurrencyAmounts& balances) {
    if (const std::optional<int> lives = BalanceIn(balances, CurrencyCodes::Lives)) {
        _profile->SetLives(*lives);
    }
}

RechargeTime PlayFabPlugin::SetNextLife(const std::map<std::string, RechargeTime>& rechargeTimes) {
    const auto lives = rechargeTimes.find(CurrencyCodes::Lives);
    if (lives == rechargeTimes.end()) {
        Log::Error("The back end's answer holds no recharge time of \"{}\"", CurrencyCodes::Lives);
        // The save's next life is left as it was, and the caller gets a default record.
        return {};
    }
    // The back end sends the seconds that are left, and the save keeps a moment in server time:
    // 600 seconds at 12:00:00 give 12:10:00.
    _profile->SetNextLife(ServerNow().AddSeconds(lives->second.SecondsToRecharge));
    return lives->second;
}

void PlayFabPlugin::ApplyCombinedInfo(const PlayerInfo& info) {
    SetBalances(info.UserVirtualCurrency);
    // The whole period, which is what the readers multiply by the lives that are missing.
    _profile->SetLivesRechargeTime(SetNextLife(info.UserVirtualCurrencyRechargeTimes).SecondsPerUnit);
    PlayerData::UserData data;
    for (const auto& [key, record] : info.UserData) {
        data[key] = record.Value;
    }
    // What only the back end may write outranks what the player wrote.
    for (const auto& [key, record] : info.UserReadOnlyData) {
        data[key] = record.Value;
    }
    // A result that is not empty means that some of the data could not be taken over. The player
    // is told, but the load goes on with the rest.
    if (!_profile->SetUserDataFromDictionary(data).empty()) {
        ShowDamagedSaveNotice();
    }
    _profile->SetInventoryFromList(ConvertPFUserInventoryToList(info.UserInventory));
    ConfigPlugin::Current()->SetGameDataFromServer(info.TitleData);
    // Comes last, because whoever waits for the start-up may read the balances, the user data, the
    // inventory and the configuration as soon as it is reported.
    NotifyInitComplete(State::Success);
}

void PlayFabPlugin::ShowDamagedSaveNotice() {
    AlertPop::ShowAlert("DamagedSave", Utils::Localize("Error_GeneralHeader"), Utils::Localize("Error_DamagedSave"));
}

std::vector<InventoryItem> PlayFabPlugin::ConvertPFUserInventoryToList(const std::vector<ItemInstance>& instances) {
    std::vector<InventoryItem> items;
    for (const ItemInstance& instance : instances) {
        const Ref<InventoryItemInfo> info = InventoryItemInfoRepo::Instance()->GetInventoryItemInfo(instance.ItemId);
        if (!info) {
            Log::Warning("Could not find InventoryItemInfo for item id: {}", instance.ItemId);
            continue;
        }
        // An instance without a count of uses gets the quantity -1, which keeps it apart from one
        // that has 0 uses left.
        items.push_back({.Id = instance.ItemId,
                         .ItemInstanceId = instance.ItemInstanceId,
                         .Name = info->Name(),
                         .Description = info->Description(),
                         .Quantity = instance.RemainingUses.value_or(-1),
                         .Sprite = info->ItemSprite()});
    }
    return items;
}
