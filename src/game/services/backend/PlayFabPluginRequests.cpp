// What the save asks of the back end once it is loaded: its writes, the two currencies, items, ads and deletion.

#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/store/BundlePurchasePopUp.h"

#include <filesystem>

namespace {

// The id that HandleConsumeInventoryItemEvent compares with, so that this item's count is left
// alone after a use.
constexpr const char* IceCreamBoost = "Boost_IceCream";
/// The HUD asks for the lives every frame while they are due, so a failed fetch must not be retried at once.
constexpr float LivesRetryDelaySeconds = 5;

// The visitor serialises whichever type the variant holds at the moment, so a number and a text
// each take their own JSON form.
Json::Raw ToJson(const AnalyticValue& value) {
    return {std::visit([](const auto& held) { return Json::ToText(held); }, value.value)};
}

// Entries are stored by name; if a name came twice, the later value would replace the earlier one.
std::map<std::string, Json::Raw> ToJson(const AnalyticParameters& extras) {
    std::map<std::string, Json::Raw> object;
    for (const auto& [name, value] : extras.Entries()) {
        object[name] = ToJson(value);
    }
    return object;
}

/// What a script's answer that cannot be read counts as, so that it goes the way of a failed call.
BackEndError UnreadableScriptAnswer(std::string_view script) {
    constexpr int UnreadableAnswerCode = 3;
    constexpr int BadGatewayStatus = 502;
    return {UnreadableAnswerCode, "JsonParseError", BadGatewayStatus, "/Client/ExecuteCloudScript",
            fmt::format("The answer of {} could not be read", script)};
}

} // namespace

// UnregisterEvents dereferences the profile without a check, so it may run only when there is one.
void PlayFabPlugin::OnDestroy() {
    if (_profile) {
        UnregisterEvents();
    }
}

// Needs a profile. Each subscription is held under `this`, and UnregisterEvents drops the same
// events one by one. An event added here must be added there too, or the profile would go on
// calling a plugin that has been destroyed.
void PlayFabPlugin::RegisterEvents() {
    PlayerData::Profile& save = *_profile;
    save.HouseDataChangedEvent.Subscribe(this, &PlayFabPlugin::HandleHouseDataChangedEvent);
    save.TutorialsDataChangedEvent.Subscribe(this, &PlayFabPlugin::HandleTutorialsDataChangedEvent);
    save.ConsumeInventoryItemEvent.Subscribe(this, &PlayFabPlugin::HandleConsumeInventoryItemEvent);
    save.UpdateUserDataEvent.Subscribe(this, &PlayFabPlugin::HandleUpdateUserData);
    save.UpdateMultiUserDataEvent.Subscribe(this, &PlayFabPlugin::HandleUpdateMultipleUserData);
    save.PurchaseStoreItemWithVirtualCurrencyEvent.Subscribe(
        this, &PlayFabPlugin::HandlePurchaseStoreItemWithVirtualCurrencyEvent);
    save.AwardPremiumMoneyEvent.Subscribe(this, &PlayFabPlugin::HandleAwardPremiumMoneyEvent);
    save.SubtractPremiumMoneyEvent.Subscribe(this, &PlayFabPlugin::HandleSubtractPremiumMoneyEvent);
    save.AwardLivesEvent.Subscribe(this, &PlayFabPlugin::HandleAwardLivesEvent);
    save.SubtractLivesEvent.Subscribe(this, &PlayFabPlugin::HandleSubtractLivesEvent);
    save.AwardItemsEvent.Subscribe(this, &PlayFabPlugin::HandleAwardItemsEvent);
    save.AdWatchedEvent.Subscribe(this, &PlayFabPlugin::HandleAdWatchedEvent);
    save.AccountDeletionEvent.Subscribe(this, &PlayFabPlugin::HandleAccountDeletionEvent);
}

void PlayFabPlugin::UnregisterEvents() {
    PlayerData::Profile& save = *_profile;
    save.HouseDataChangedEvent.Unsubscribe(this);
    save.TutorialsDataChangedEvent.Unsubscribe(this);
    save.ConsumeInventoryItemEvent.Unsubscribe(this);
    save.UpdateUserDataEvent.Unsubscribe(this);
    save.UpdateMultiUserDataEvent.Unsubscribe(this);
    save.PurchaseStoreItemWithVirtualCurrencyEvent.Unsubscribe(this);
    save.AwardPremiumMoneyEvent.Unsubscribe(this);
    save.SubtractPremiumMoneyEvent.Unsubscribe(this);
    save.AwardLivesEvent.Unsubscribe(this);
    save.SubtractLivesEvent.Unsubscribe(this);
    save.AwardItemsEvent.Unsubscribe(this);
    save.AdWatchedEvent.Unsubscribe(this);
    save.AccountDeletionEvent.Unsubscribe(this);
}

// User data

void PlayFabPlugin::HandleHouseDataChangedEvent(const PlayerData::HouseData& house) {
    // The record is written as it stands when the request leaves, which may be after a login.
    std::string name = house.Name;
    // Only a copy of the name is captured, since the reference may not outlive the wait for a
    // login. The house is looked up again when the action runs, and if the save no longer has it,
    // nothing is written.
    EnsureLoggedIn([this, name] {
        if (const PlayerData::HouseData* record = _profile->GetHouse(name)) {
            WriteUserData({{name, Json::ToText(*record, Json::DateForm::Milliseconds)}});
        }
    });
}

// The list handed over is ignored. The save's own list is read when the request leaves, so a
// change that had to wait for a login still sends the latest state.
void PlayFabPlugin::HandleTutorialsDataChangedEvent(const std::vector<std::string>& /*tutorials*/) {
    EnsureLoggedIn([this] { WriteUserData({{"Tutorials", Json::ToText(_profile->CompleteTutorials())}}); });
}

// Unlike a house or the tutorials, the text is copied at the time of the event, and that copy is
// what is sent even if a login comes first.
void PlayFabPlugin::HandleUpdateUserData(const std::string& key, const std::string& text) {
    std::map<std::string, std::string> data{{key, text}};
    EnsureLoggedIn([this, data] { WriteUserData(data); });
}

// Gathers all pairs into one map, so the whole update goes out as a single request.
void PlayFabPlugin::HandleUpdateMultipleUserData(const PlayerData::UserDataUpdate& update) {
    std::map<std::string, std::string> data;
    for (const auto& [key, text] : update) {
        data[key] = text;
    }
    EnsureLoggedIn([this, data] { WriteUserData(data); });
}

// Does not log in by itself, so its callers wrap it in EnsureLoggedIn. Success is reported to
// nobody; an error goes to HandleServerError alone.
void PlayFabPlugin::WriteUserData(std::map<std::string, std::string> data) {
    _client.Call("UpdateUserData", UpdateUserDataRequest{std::move(data)}, {},
                 {this, &PlayFabPlugin::HandleServerError});
}

// Currencies

std::function<void(const BackEndError&)> PlayFabPlugin::FailWith(Callback<> failure) {
    // The waiting caller hears of the failure first and the general handling comes second, because
    // that handling can end in a reset of the game.
    return [this, failure](const BackEndError& error) {
        failure();
        HandleServerError(error);
    };
}

// The amount is passed on with its sign unchanged. Whether it is added or taken away depends on
// the script's name, not on the number.
void PlayFabPlugin::HandleAwardPremiumMoneyEvent(int amount, Callback<> success, Callback<> failure) {
    ChangeCurrency("AwardPremiumCurrency", CurrencyCodes::ChefHats, amount, std::move(success), std::move(failure));
}

void PlayFabPlugin::HandleSubtractPremiumMoneyEvent(int amount, Callback<> success, Callback<> failure) {
    ChangeCurrency("SubtractPremiumCurrency", CurrencyCodes::ChefHats, amount, std::move(success), std::move(failure));
}

// Lives go through the same two scripts as the premium money; only the currency code in the
// request tells them apart.
void PlayFabPlugin::HandleAwardLivesEvent(int amount, Callback<> success, Callback<> failure) {
    ChangeCurrency("AwardPremiumCurrency", CurrencyCodes::Lives, amount, std::move(success), std::move(failure));
}

void PlayFabPlugin::HandleSubtractLivesEvent(int amount, Callback<> success, Callback<> failure) {
    ChangeCurrency("SubtractPremiumCurrency", CurrencyCodes::Lives, amount, std::move(success), std::move(failure));
}

// Runs the script and copies the balance it answers with into the save. The balance replaces the
// old one: with 3 lives and an award of 1, an answer of 4 is stored as 4, not added. Everything
// the answer needs is captured by value, since it arrives after this method has returned.
void PlayFabPlugin::ChangeCurrency(const std::string& script, const std::string& currency, int amount,
                                   Callback<> success, Callback<> failure) {
    const auto apply = [this, script, currency, success, failure](const CloudScriptResult& answer) {
        const std::optional<ChangePremiumMoneyResult> result = ReadCloudScriptResult<ChangePremiumMoneyResult>(answer);
        // The call itself went through here, so the client will not report a failure; the caller
        // is told by way of FailWith instead.
        if (!result) {
            FailWith(failure)(UnreadableScriptAnswer(script));
            return;
        }
        // A balance is stored only under the currency that was asked for. An answer for another
        // one leaves the save as it is, yet still counts as success.
        if (result->Currency == currency) {
            if (currency == CurrencyCodes::ChefHats) {
                _profile->SetPremiumMoney(result->Balance);
            } else {
                _profile->SetLives(result->Balance);
            }
        }
        // Comes after the save is updated, so the caller can already read the new balance.
        success();
    };
    EnsureLoggedIn([this, script, request = ChangePremiumMoneyRequest{amount, currency}, apply, failure] {
        _client.ExecuteCloudScript(script, request, {this, apply}, {this, FailWith(failure)});
    });
}

// Items

void PlayFabPlugin::HandleAwardItemsEvent(const std::vector<std::string>& ids, Callback<> success, Callback<> failure) {
    // The script's answer is not read; the items come in with a separate inventory request.
    // Success does not wait for that request, unlike in a purchase, so the new items may not be in
    // the save yet when it runs.
    const auto awarded = [this, success] {
        RefreshInventory();
        success();
    };
    EnsureLoggedIn([this, ids, awarded, failure] {
        _client.ExecuteCloudScript("AwardItems", ids, {this, awarded}, {this, FailWith(failure)});
    });
}

void PlayFabPlugin::HandleConsumeInventoryItemEvent(const InventoryItem& item, int uses, Callback<> success,
                                                    Callback<> failure) {
    // The id is copied and the item looked up again when the answer comes, as it may have left the
    // save by then. The request names the instance, while the save is searched by item id.
    const auto consumed = [this, id = item.Id, success](const ConsumeItemResult& result) {
        InventoryItem* held = _profile->GetInventoryItem(id);
        // Its count is the save's own, however many the back end holds.
        if (held && id != IceCreamBoost) {
            // Takes the back end's count instead of subtracting the uses. With 5 held and 2 used,
            // an answer of 3 is stored as it is, which also evens out any earlier difference.
            held->Quantity = result.RemainingUses;
        }
        success();
    };
    EnsureLoggedIn([this, request = ConsumeItemRequest{item.ItemInstanceId, uses}, consumed, failure] {
        _client.Call<ConsumeItemResult>("ConsumeItem", request, {this, consumed}, {this, FailWith(failure)});
    });
}

void PlayFabPlugin::HandlePurchaseStoreItemWithVirtualCurrencyEvent(const StoreItem& item, const std::string& currency,
                                                                    Callback<> success, Callback<> failure) {
    const StoreItemPrice* price = item.GetPriceForCurrency(currency);
    // An item without a price in this currency fails at once, and no request is sent.
    if (!price) {
        failure();
        return;
    }
    // Built before any login, so the request carries the price that held when the purchase was
    // asked for.
    const PurchaseItemRequest request{item.Id, static_cast<int>(price->Price), price->Currency};
    // The purchase is done when the new balances and items are in the save. Without them it counts as failed, so that
    // whoever waits for it is freed; the bought item comes in with the next inventory.
    const auto bought = [this, success, failure] {
        RefreshInventory([success] { success(); }, [failure] { failure(); });
    };
    EnsureLoggedIn([this, request, bought, failure] {
        _client.Call("PurchaseItem", request, {this, bought}, {this, FailWith(failure)});
    });
}

// Called without actions, it just refreshes the save. Otherwise the pair joins a shared list, and
// the first answer to arrive serves everyone on it: if two callers wait and two requests are out,
// the first answer finishes both and the second finds the list empty.
void PlayFabPlugin::RefreshInventory(std::function<void()> done, std::function<void()> failed) {
    EnsureLoggedIn([this, done = std::move(done), failed = std::move(failed)] {
        if (done || failed) {
            _getUserInventoryCallbacks.push_back({done, failed});
        }
        _client.Call<InventoryResult>("GetUserInventory", NoFields(), {this, &PlayFabPlugin::ApplyInventory},
                                      {this, [this](const BackEndError& error) {
                                           // The list is emptied before any action runs. An action
                                           // that asks for the inventory again then joins a new
                                           // list; growing the one being walked would invalidate
                                           // the loop's iterators.
                                           for (const InventoryWaiter& waiter :
                                                std::exchange(_getUserInventoryCallbacks, {})) {
                                               // Either half of a pair may be empty, and calling an
                                               // empty std::function throws.
                                               if (waiter.failed) {
                                                   Guarded("an action that waited for the inventory", waiter.failed);
                                               }
                                           }
                                           if (BundlePurchasePopUp::IsShown()) {
                                               BundlePurchasePopUp::Exit();
                                           }
                                           HandleServerError(error);
                                       }});
    });
}

// Balances, the next life and the items are all stored before the waiting actions run, so these
// find the save complete. The pop-up closes after them, as it also does when the request fails.
void PlayFabPlugin::ApplyInventory(const InventoryResult& result) {
    SetBalances(result.VirtualCurrency);
    SetNextLife(result.VirtualCurrencyRechargeTimes);
    _profile->SetInventoryFromList(ConvertPFUserInventoryToList(result.Inventory));
    for (const InventoryWaiter& waiter : std::exchange(_getUserInventoryCallbacks, {})) {
        if (waiter.done) {
            Guarded("an action that waited for the inventory", waiter.done);
        }
    }
    if (BundlePurchasePopUp::IsShown()) {
        BundlePurchasePopUp::Exit();
    }
}

// Asks for the whole inventory but takes only the lives and their recharge time from it; the items
// stay untouched.
void PlayFabPlugin::FetchLives() {
    const auto fetched = [this](const InventoryResult& result) {
        SetLives(result.VirtualCurrency);
        SetNextLife(result.VirtualCurrencyRechargeTimes);
        _fetchingLives = false;
    };
    const auto failed = [this](const BackEndError& error) {
        HandleServerError(error);
        // Any other failure ends in a reset, after which the lives are asked for anew.
        if (error.httpStatus == BackEndError::InternalErrorStatus) {
            // The flag stays set for the length of the delay: after a failure at second 10, it is
            // cleared at second 15.
            Routines::CallAfter(LivesRetryDelaySeconds, {this, [this] { _fetchingLives = false; }});
        }
    };
    EnsureLoggedIn([this, fetched, failed] {
        _fetchingLives = true;
        _client.Call<InventoryResult>("GetUserInventory", NoFields(), {this, fetched}, {this, failed});
    });
}

// Ads and the account

void PlayFabPlugin::HandleAdWatchedEvent(const AnalyticParameters& extras, Callback<const AdWatchedReturn&> result) {
    const auto watched = [this, result](const CloudScriptResult& answer) {
        const std::optional<AdWatchedReturn> record = ReadCloudScriptResult<AdWatchedReturn>(answer);
        if (!record) {
            HandleServerError(UnreadableScriptAnswer("AdWatched"));
            return;
        }
        // One answer brings balances, items and ad counts, so no inventory request follows. The
        // result is handed over last, when the save already matches it.
        SetBalances(record->currencies);
        _profile->SetInventoryFromList(ConvertPFUserInventoryToList(record->inventory));
        _profile->SetAdViewed(record->adsViewed, record->adsViewedLifetime);
        result(*record);
    };
    const auto failed = [this, result](const BackEndError& error) {
        HandleServerError(error);
        // No alert resets the game after this one, so whoever waits for the ad must hear that it paid nothing.
        if (error.httpStatus == BackEndError::InternalErrorStatus) {
            result(AdWatchedReturn{.success = false, .error = error.name});
        }
    };
    // The extras are turned into JSON now, so the action does not depend on the caller's reference
    // after a login.
    EnsureLoggedIn([this, parameter = ToJson(extras), watched, failed] {
        _client.ExecuteCloudScript("AdWatched", parameter, {this, watched}, {this, failed});
    });
}

void PlayFabPlugin::HandleAccountDeletionEvent(Callback<> success, Callback<> failure) {
    // The unlinking requests leave first and their answers are ignored; DeletePlayer leaves last
    // and alone decides the outcome. The local data is wiped before that script is sent, so it is
    // gone whichever callback runs. Failure is also reported when the login does not succeed.
    EnsureLoggedIn(
        [this, success, failure] {
            if (const Ref<FacebookPlugin> facebook = PluginManager::GetPlugin<FacebookPlugin>();
                facebook && facebook->IsLoggedIn()) {
                facebook->LogOut();
                _client.Call("UnlinkFacebookAccount", NoFields(), {}, {});
            }
            _client.Call("UnlinkCustomID", UnlinkCustomIdRequest{Device::UniqueId()}, {}, {});
            CleanUpForDeleteAccount();
            _client.ExecuteCloudScript("DeletePlayer", NoFields(), {this, [success] { success(); }},
                                       {this, FailWith(failure)});
        },
        false, [failure] { failure(); });
}

// Empties the persistent folder but keeps the folder itself, then clears the preferences. The
// error_code overloads report instead of throwing, so one entry that cannot be removed does not
// stop the rest.
void PlayFabPlugin::CleanUpForDeleteAccount() {
    namespace fs = std::filesystem;
    const fs::path folder = Folders::Persistent();
    std::error_code error;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    // Paths are collected first, because it is unspecified whether a directory iterator notices
    // entries removed during its walk.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        (entry.is_directory() ? folders : files).push_back(entry.path());
    }
    for (const fs::path& file : files) {
        fs::remove(file, error);
    }
    // Folders need remove_all, as remove deletes a directory only when it is empty.
    for (const fs::path& inner : folders) {
        fs::remove_all(inner, error);
    }
    Preferences::DeleteAll();
    Preferences::Save();
}
