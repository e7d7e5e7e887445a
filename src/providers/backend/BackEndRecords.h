#pragma once

#include "engine/assets/Json.h"

// The bodies of the back end's requests and answers. Members are named as the JSON keys are.

namespace CurrencyCodes {
inline constexpr const char* ChefHats = "PM";
inline constexpr const char* Lives = "LV";
inline constexpr const char* RealMoney = "RM";
} // namespace CurrencyCodes

/// By currency code.
using CurrencyAmounts = std::map<std::string, int>;

/// The body of a request that needs no fields, or of an answer that is not read.
struct NoFields {
    void Describe(Json::Fields&) {}
};

/// What a login or "GetPlayerCombinedInfo" is to tell about the player.
struct InfoRequest {
    void Describe(Json::Fields& fields);

    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    /// None asks for all keys.
    std::optional<std::vector<std::string>> UserDataKeys;
    bool GetUserReadOnlyData = false;
    bool GetUserInventory = false;
    bool GetUserVirtualCurrency = false;
    bool GetTitleData = false;
};

/// Carries the one credential that its call takes.
struct LoginRequest {
    void Describe(Json::Fields& fields);

    std::optional<std::string> CustomId;
    std::optional<std::string> AccessToken;
    std::optional<std::string> IdentityToken;
    bool CreateAccount = false;
    std::optional<InfoRequest> InfoRequestParameters;
};

struct UserDataRecord {
    void Describe(Json::Fields& fields);

    std::string Value;
};

/// The player's stack of one item.
struct ItemInstance {
    void Describe(Json::Fields& fields);

    std::string ItemId;
    std::string ItemInstanceId;
    std::optional<int> RemainingUses;
};

struct RechargeTime {
    void Describe(Json::Fields& fields);

    /// Until the next unit arrives; 0 while the currency is full.
    int SecondsToRecharge = 0;
    int SecondsPerUnit = 0;
};

struct UserFacebookInfo {
    void Describe(Json::Fields& fields);

    std::string FacebookId;
};

struct UserAppleInfo {
    void Describe(Json::Fields& fields);

    std::string AppleSubjectId;
};

/// The logins that are linked to an account.
struct UserAccountInfo {
    void Describe(Json::Fields& fields);

    std::optional<UserFacebookInfo> FacebookInfo;
    std::optional<UserAppleInfo> AppleAccountInfo;
};

/// The answer to an `InfoRequest`. What was not asked for is empty.
struct PlayerInfo {
    void Describe(Json::Fields& fields);

    std::optional<UserAccountInfo> AccountInfo;
    std::map<std::string, UserDataRecord> UserData;
    std::map<std::string, UserDataRecord> UserReadOnlyData;
    std::vector<ItemInstance> UserInventory;
    CurrencyAmounts UserVirtualCurrency;
    std::map<std::string, RechargeTime> UserVirtualCurrencyRechargeTimes;
    std::map<std::string, std::string> TitleData;
};

struct LoginResult {
    void Describe(Json::Fields& fields);

    std::string PlayFabId;
    std::string SessionTicket;
    PlayerInfo InfoResultPayload;
};

struct CombinedInfoRequest {
    void Describe(Json::Fields& fields);

    InfoRequest InfoRequestParameters;
};

struct CombinedInfoResult {
    void Describe(Json::Fields& fields);

    PlayerInfo InfoResultPayload;
};

struct TimeResult {
    void Describe(Json::Fields& fields);

    DateTime Time;
};

struct UpdateUserDataRequest {
    void Describe(Json::Fields& fields);

    std::map<std::string, std::string> Data;
    std::string Permission = "Private";
};

struct InventoryResult {
    void Describe(Json::Fields& fields);

    std::vector<ItemInstance> Inventory;
    CurrencyAmounts VirtualCurrency;
    std::map<std::string, RechargeTime> VirtualCurrencyRechargeTimes;
};

struct ConsumeItemRequest {
    void Describe(Json::Fields& fields);

    std::string ItemInstanceId;
    int ConsumeCount = 0;
};

struct ConsumeItemResult {
    void Describe(Json::Fields& fields);

    int RemainingUses = 0;
};

struct PurchaseItemRequest {
    void Describe(Json::Fields& fields);

    std::string ItemId;
    int Price = 0;
    std::string VirtualCurrency;
};

struct UnlinkCustomIdRequest {
    void Describe(Json::Fields& fields);

    std::string CustomId;
};

struct CatalogBundle {
    void Describe(Json::Fields& fields);

    /// An id stands here once for each unit.
    std::vector<std::string> BundledItems;
    CurrencyAmounts BundledVirtualCurrencies;
};

struct CatalogItem {
    void Describe(Json::Fields& fields);

    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::vector<std::string> Tags;
    CurrencyAmounts RealCurrencyPrices;
    CurrencyAmounts VirtualCurrencyPrices;
    std::optional<CatalogBundle> Bundle;
    /// JSON, or empty.
    std::string CustomData;
};

struct CatalogResult {
    void Describe(Json::Fields& fields);

    std::vector<CatalogItem> Catalog;
};

struct StoreRequest {
    void Describe(Json::Fields& fields);

    std::string StoreId;
};

/// An item on sale in a store, with the prices that count there in place of the catalogue's.
struct StoreEntry {
    void Describe(Json::Fields& fields);

    std::string ItemId;
    CurrencyAmounts RealCurrencyPrices;
    CurrencyAmounts VirtualCurrencyPrices;
};

struct StoreMarketingData {
    void Describe(Json::Fields& fields);

    Json::Raw Metadata;
};

struct StoreResult {
    void Describe(Json::Fields& fields);

    std::string StoreId;
    std::vector<StoreEntry> Store;
    std::optional<StoreMarketingData> MarketingData;
};

struct CloudScriptRequest {
    void Describe(Json::Fields& fields);

    std::string FunctionName;
    Json::Raw FunctionParameter;
};

struct CloudScriptResult {
    void Describe(Json::Fields& fields);

    Json::Raw FunctionResult;
};

struct SetupNewProfileRequest {
    void Describe(Json::Fields& fields);

    int saveVersion = 0;
};

struct ChangePremiumMoneyRequest {
    void Describe(Json::Fields& fields);

    int Amount = 0;
    std::string Currency;
};

struct ChangePremiumMoneyResult {
    void Describe(Json::Fields& fields);

    int Balance = 0;
    std::string Currency;
};

/// What a watched ad has earned, and the player's balances and whole inventory after it.
struct AdWatchedReturn {
    void Describe(Json::Fields& fields);

    std::string id;
    CurrencyAmounts currencies;
    std::map<std::string, int> rewards;
    std::vector<std::string> items;
    std::vector<ItemInstance> inventory;
    bool success = false;
    std::string error;
    int adsViewed = 0;
    int adsViewedLifetime = 0;
    int adsViewedRV = 0;
    int adsViewedIS = 0;
    std::map<std::string, Json::Raw> extras;
};

/// Moves a social login or a device to the account of the session; `ForceLink` takes it from any other account.
struct LinkFacebookAccountRequest {
    void Describe(Json::Fields& fields);

    std::string AccessToken;
    bool ForceLink = false;
};

struct LinkAppleRequest {
    void Describe(Json::Fields& fields);

    std::string IdentityToken;
    bool ForceLink = false;
};

struct LinkCustomIdRequest {
    void Describe(Json::Fields& fields);

    std::string CustomId;
    bool ForceLink = false;
};

struct FacebookIdsRequest {
    void Describe(Json::Fields& fields);

    std::vector<std::string> FacebookIDs;
};

struct FacebookPlayFabIdPair {
    void Describe(Json::Fields& fields);

    std::string FacebookId;
    std::string PlayFabId;
};

/// Only the ids that have an account.
struct FacebookIdsResult {
    void Describe(Json::Fields& fields);

    std::optional<std::vector<FacebookPlayFabIdPair>> Data;
};

/// What a player sees of an account before choosing which one to keep.
struct ProfileConflictInfo {
    void Describe(Json::Fields& fields);

    int NumChefHats = 0;
    std::string MaxLevelBeat;
    std::string MaxHouseUnlocked;
    std::string DateCreated;
};

struct GetProfileConflictInfoRequest {
    void Describe(Json::Fields& fields);

    std::string CurrentPlayFabId;
    std::string FacebookPlayFabId;
};

struct GetProfileConflictInfoResult {
    void Describe(Json::Fields& fields);

    ProfileConflictInfo CurrentProfileInfo;
    ProfileConflictInfo FacebookProfileInfo;
};

struct AwardFacebookLoginRewardRequest {
    void Describe(Json::Fields& fields);

    std::string OrphanedPlayFabId;
};

struct AwardFacebookLoginRewardResult {
    void Describe(Json::Fields& fields);

    bool Success = false;
    int HatsRewarded = 0;
    int HatBalance = 0;
};

struct GetProfileMigrationInfoRequest {
    void Describe(Json::Fields& fields);

    std::string OldPlayFabId;
};

struct GetMultiProfileMigrationInfoRequest {
    void Describe(Json::Fields& fields);

    std::vector<std::string> OldPlayFabIds;
};

struct GetProfileMigrationInfoResult {
    void Describe(Json::Fields& fields);

    std::string OldPlayFabId;
    std::string OldCustomId;
    std::string Created;
};

struct GetMultiProfileMigrationInfoResult {
    void Describe(Json::Fields& fields);

    std::string OldPlayFabId;
    std::string OldCustomId;
    std::string FirstLogin;
    std::string LastLogin;
};
