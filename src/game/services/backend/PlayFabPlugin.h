#pragma once

#include "game/data/save/Profile.h"
#include "game/data/store/StoreItem.h"
#include "game/foundation/plugins/BasePlugin.h"
#include "game/services/social/AppleSignInPlugin.h"
#include "game/services/social/FacebookPlugin.h"
#include "providers/backend/BackEndClient.h"

/// The game's only way to its back end. It logs the player in, makes and loads the save once Play has been tapped, and
/// from then on turns the save's events into requests. Its start-up is complete when the save has been loaded.
class PlayFabPlugin final : public BasePlugin {
public:
    /// Logs in silently, if the device has an account.
    void Init() override;
    void OnDestroy() override;
    void ResetProfile() { Init(); }

    bool IsLoggedIn() const { return _client.IsLoggedIn(); }
    /// Forgets the session and the initial login. The next request logs in again.
    void LogOut();
    /// Logs out, and logs the save's player in again at once when requests of the save wait for that.
    void LogOutAndResumeTheSave();
    /// Whether the session, if any, belongs to the loaded save's player. While it does not, the save's requests wait
    /// for a login that brings that player back, and a reset drops them. True while no save is loaded.
    bool IsSessionOfSave() const;
    /// Empty while logged out.
    const std::string& SessionPlayFabId() const { return _client.SessionPlayerId(); }

    /// Of the last initial login that succeeded. The id is empty when there is none.
    const std::optional<LoginResult>& InitialLoginResult() const { return _initialLoginResult; }
    std::string InitialPlayFabId() const { return _initialLoginResult ? _initialLoginResult->PlayFabId : ""; }

    /// An initial login chooses the account that `Login` will load. A failure is neither shown nor an error.
    void InitialLoginWithDeviceId();
    void InitialLoginWithDeviceId(bool forceCreateAccount, Callback<bool> onAnswer);
    void InitialLoginWithFacebookAccessToken(std::string facebookAccessToken, bool forceCreateAccount,
                                             Callback<bool> onAnswer);
    /// The error is the login's, and empty on success.
    void InitialLoginWithAppleIdentityToken(std::string identityToken, bool forceCreateAccount,
                                            Callback<bool, const BackEndError&> onAnswer);

    /// Play: creates the account when there is none, and loads the save.
    void Login();

    /// The title screen's and the options menu's social logins: the network's login flow, and for Facebook the
    /// reward that follows a login that did not fail.
    void HandleLoginWithFacebookButton(Callback<FacebookPlugin::LoginHandlerResult> onResult);
    void HandleLoginWithAppleButton(Callback<AppleSignInPlugin::LoginHandlerResult> onResult);

    // The linking calls go out with whatever session there is, past the login guard. Each link answers whether it
    // worked, and else the error's text for the player.

    /// Answers the id of the account that the Facebook user id logs in to, and "" when none. A failure is shown and
    /// resets the game; only an internal error, which shows nothing, calls `onFailure`, so that the flow can end.
    void GetPlayFabIdFromFacebookId(const std::string& facebookId, Callback<const std::string&> onAnswer,
                                    Callback<> onFailure);
    /// Answers none when the back end could not tell.
    void GetProfileConflictInfo(const std::string& currentPlayFabId, const std::string& facebookPlayFabId,
                                Callback<const std::optional<GetProfileConflictInfoResult>&> onAnswer);
    /// The links take the login from any other account that holds it.
    void LinkFacebookAccount(const std::string& accessToken, Callback<bool, const std::string&> onAnswer);
    void UnlinkFacebookAccount(Callback<bool, const std::string&> onAnswer);
    void LinkApple(const std::string& identityToken, Callback<bool, const std::string&> onAnswer);
    /// Links this device.
    void LinkCustomId(Callback<bool, const std::string&> onAnswer);

    /// Leaves the clock and the error to the caller.
    void VerifyServerTime(Callback<const TimeResult&> onSuccess, BackEndClient::ErrorCallback onFailure);

    /// Brings the balances and the inventory up to date; then runs `done`, and whatever earlier refreshes left.
    /// When the refresh fails, each of those hears of it through its `failed` instead.
    void RefreshInventory(std::function<void()> done = {}, std::function<void()> failed = {});
    /// Asks for the lives, unless that is already under way.
    void FetchLives();
    /// A lives request is under way.
    bool FetchingLives() const { return _fetchingLives; }

    /// The catalogue as the store menus know it. "ad" items go to the ad system instead.
    static std::vector<StoreItem> ConvertPFCatalogItemsToList(const CatalogResult& catalog);
    /// Items that the game has no info for are left out.
    static std::vector<InventoryItem> ConvertPFUserInventoryToList(const std::vector<ItemInstance>& instances);
    /// Wipes the player's files and preferences, but neither the back end's database nor the device's id.
    static void CleanUpForDeleteAccount();

    /// Raised when the silent login has been answered, either way.
    Event<> ShowLoginOptionsEvent;

    /// The record of a store's marketing data that says where the game files the store.
    struct StoreCustomData {
        void Describe(Json::Fields& fields);
        std::optional<std::string> OriginalStoreId;
    };

    /// The game's own part of a catalogue item.
    struct StoreItemCustomData {
        void Describe(Json::Fields& fields);
        int MinLevel = 0;
        std::string MainItem;
        std::string MainCurrency;
        int SaleDiscount = 0;
        int InfiniteLivesMinutes = 0;
        int MainItemAmount = 0;
        int BundleOdds = 0;
        int BundleShowForHours = 0;
    };

private:
    struct Credential {
        std::string call;
        LoginRequest request;
    };

    /// None, with an error in the log, for an answer that is no object of that shape.
    template <class Record>
    static std::optional<Record> ReadCloudScriptResult(const CloudScriptResult& answer) {
        try {
            if (answer.FunctionResult.text.starts_with('{')) {
                return Json::Parse<Record>(answer.FunctionResult.text);
            }
        } catch (const JsonError&) {
            Log::Error("Couldn't decipher cloud script response");
            return std::nullopt;
        }
        Log::Error("Couldn't decipher cloud script response");
        return std::nullopt;
    }

    /// `judge` turns the call's error into the answer.
    void SendLink(const std::string& call, const std::string& body, Callback<bool, const std::string&> onAnswer,
                  std::function<std::pair<bool, std::string>(const BackEndError&)> judge);
    /// Shows what the login earned, and then runs `then`.
    void AwardFacebookLoginReward(const std::string& orphanedPlayFabId, std::function<void()> then);

    Credential DeviceCredential() const;
    /// The social login's while it is logged in, and else the device's.
    Credential PresentCredential() const;
    void SendLogin(const Credential& credential, Callback<const LoginResult&> onSuccess,
                   BackEndClient::ErrorCallback onFailure);
    void InitialLogin(Credential credential, bool createAccount, Callback<bool> onAnswer);
    void InitialLogin(Credential credential, bool createAccount, Callback<bool, const BackEndError&> onAnswer);
    /// Runs the action now or, in the order of the calls, once the save's player is logged in again. The clock may
    /// be asked of any player's session. `loginFailed` runs instead when that login fails with an internal error,
    /// which nothing else ends.
    void EnsureLoggedIn(std::function<void()> action, bool forAnyPlayer = false,
                        std::function<void()> loginFailed = {});
    /// Logs the save's player in again, unless a login is under way or a session is still held.
    void LogInAgain();
    void SendRelogin(const Credential& credential);
    /// Neither the present login nor the device's leads to the save's player.
    void FailRelogin(const BackEndError& error);
    void RunReloginActions();
    bool IsPlayerOfSave(const std::string& playerId) const;

    void HandleServerError(const BackEndError& error);
    /// Tells the player, who may start again from the title.
    static void ShowServerError(const BackEndError& error);
    /// Whatever went wrong, the player is told and may try again: the game cannot go on without the back end.
    void FailStartUp(const BackEndError& error);

    void CreateProfile(const LoginResult& login);
    void GetCatalog();
    void GetStores();
    void OnGetStoreItemsSuccess(const StoreResult& store);
    void GetServerTime();
    void GetCombinedInfo();
    void ApplyCombinedInfo(const PlayerInfo& info);
    /// None, with an error in the log, when the answer lacks the currency.
    static std::optional<int> BalanceIn(const CurrencyAmounts& balances, const char* currency);
    /// Chef hats and lives; a currency that the answer lacks keeps its balance.
    void SetBalances(const CurrencyAmounts& balances);
    void SetLives(const CurrencyAmounts& balances);
    /// Answers the lives' recharge time.
    RechargeTime SetNextLife(const std::map<std::string, RechargeTime>& rechargeTimes);
    void ShowDamagedSaveNotice();

    void RegisterEvents();
    void UnregisterEvents();
    void HandleHouseDataChangedEvent(const PlayerData::HouseData& house);
    void HandleTutorialsDataChangedEvent(const std::vector<std::string>& tutorials);
    void HandleUpdateUserData(const std::string& key, const std::string& text);
    void HandleUpdateMultipleUserData(const PlayerData::UserDataUpdate& update);
    void WriteUserData(std::map<std::string, std::string> data);
    void ApplyInventory(const InventoryResult& result);
    void HandleAwardPremiumMoneyEvent(int amount, Callback<> success, Callback<> failure);
    void HandleSubtractPremiumMoneyEvent(int amount, Callback<> success, Callback<> failure);
    void HandleAwardLivesEvent(int amount, Callback<> success, Callback<> failure);
    void HandleSubtractLivesEvent(int amount, Callback<> success, Callback<> failure);
    void ChangeCurrency(const std::string& script, const std::string& currency, int amount, Callback<> success,
                        Callback<> failure);
    void HandleAwardItemsEvent(const std::vector<std::string>& ids, Callback<> success, Callback<> failure);
    void HandleConsumeInventoryItemEvent(const InventoryItem& item, int uses, Callback<> success, Callback<> failure);
    void HandlePurchaseStoreItemWithVirtualCurrencyEvent(const StoreItem& item, const std::string& currency,
                                                         Callback<> success, Callback<> failure);
    void HandleAdWatchedEvent(const AnalyticParameters& extras, Callback<const AdWatchedReturn&> result);
    void HandleAccountDeletionEvent(Callback<> success, Callback<> failure);
    /// Runs the failure action, and then the common handling.
    std::function<void(const BackEndError&)> FailWith(Callback<> failure);

    BackEndClient _client;
    std::string _deviceId;
    std::optional<LoginResult> _initialLoginResult;
    std::unique_ptr<PlayerData::Profile> _profile;
    int _numStoresBeingRetrieved = 0;
    bool _loginInProgress = false;
    bool _firstTimeGot = false;
    bool _fetchingLives = false;
    /// What waits for the save's player to be logged in again, and what to do instead if that fails internally.
    struct ReloginAction {
        std::function<void()> action;
        std::function<void()> loginFailed;
    };
    std::vector<ReloginAction> _reloginActions;
    /// Set once the save's player can't be logged in again: the alert then resets the game, and until then nothing
    /// tries again.
    bool _saveOutOfReach = false;
    /// What waits for the next inventory: what to do with it, and what to do if it can't be had.
    struct InventoryWaiter {
        std::function<void()> done;
        std::function<void()> failed;
    };
    std::vector<InventoryWaiter> _getUserInventoryCallbacks;
};
